/*
 * For each fixture, HKEY_CURRENT_USER is redirected in this process to a new key below the real
 * one, so the windows' registry settings land there. When the fixture goes, that key is deleted
 * and the previous redirection is restored. Fixtures made while another lives chain through
 * `redirected`.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <QSettings>
#include <atomic>
#include <string>

#include "window_shell/testing/settings_folder.h"

namespace window_shell::fixture {

namespace {

// The key HKEY_CURRENT_USER is redirected to now, so a fixture made while another lives hands
// the redirection back to it.
HKEY redirected = nullptr;

const QString kSettingsKey = QStringLiteral("HKEY_CURRENT_USER\\Software\\nfse-tools\\");

}  // namespace

struct SettingsFolder::Place {
  std::wstring name;  // below the user's real HKEY_CURRENT_USER
  HKEY key = nullptr;
  HKEY previous = nullptr;
};

SettingsFolder::SettingsFolder() : place_(std::make_unique<Place>()) {
  // The process id plus a counter gives every fixture its own key name, for example "1234-1" and
  // then "1234-2".
  static std::atomic<int> made = 0;
  place_->name = L"Software\\nfse-tools-tests\\" + std::to_wstring(GetCurrentProcessId()) + L"-" +
                 std::to_wstring(++made);
  place_->previous = redirected;
  // Any redirection is lifted first, so the new key is created under the user's real hive and not
  // inside an outer fixture's key.
  RegOverridePredefKey(HKEY_CURRENT_USER, nullptr);
  const LSTATUS made_key = RegCreateKeyExW(HKEY_CURRENT_USER, place_->name.c_str(), 0, nullptr, 0,
                                           KEY_ALL_ACCESS, nullptr, &place_->key, nullptr);
  EXPECT_EQ(made_key, ERROR_SUCCESS);
  EXPECT_EQ(RegOverridePredefKey(HKEY_CURRENT_USER, place_->key), ERROR_SUCCESS);
  redirected = place_->key;
}

SettingsFolder::~SettingsFolder() {
  // The redirection is lifted before deleting, so the key's name resolves in the real hive where
  // it was made.
  RegOverridePredefKey(HKEY_CURRENT_USER, nullptr);
  RegCloseKey(place_->key);
  RegDeleteTreeW(HKEY_CURRENT_USER, place_->name.c_str());
  // An outer fixture's redirection is put back. With none, the real HKEY_CURRENT_USER stays in
  // effect.
  if (place_->previous != nullptr) RegOverridePredefKey(HKEY_CURRENT_USER, place_->previous);
  redirected = place_->previous;
}

QString SettingsFolder::Stored(const QString& program, const QString& key) const {
  // The read goes through the redirected HKEY_CURRENT_USER, so it sees this fixture's key.
  return QSettings(kSettingsKey + program, QSettings::NativeFormat).value(key).toString();
}

void SettingsFolder::Store(const QString& program, const QString& key,
                           const QByteArray& text) const {
  HKEY settings = nullptr;
  const std::wstring path = (QStringLiteral("Software\\nfse-tools\\") + program).toStdWString();
  ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr,
                            &settings, nullptr),
            ERROR_SUCCESS);
  // The size counts the terminating zero, which QByteArray's constData() always provides.
  RegSetValueExA(settings, key.toLocal8Bit().constData(), 0, REG_SZ,
                 reinterpret_cast<const BYTE*>(text.constData()),
                 static_cast<DWORD>(text.size() + 1));
  RegCloseKey(settings);
}

}  // namespace window_shell::fixture
