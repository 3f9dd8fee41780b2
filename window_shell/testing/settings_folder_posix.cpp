/*
 * While the fixture lives, XDG_CONFIG_HOME points to a temporary folder; afterwards the old value,
 * or its absence, is restored. Stored reads the same .conf file the windows use through QSettings'
 * INI reader. Store writes raw bytes there.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QSettings>
#include <QtGlobal>
#include <filesystem>
#include <optional>

#include "test_support/temp_folder.h"
#include "window_shell/testing/settings_folder.h"

namespace window_shell::fixture {

namespace {
const char* const kConfigHome = "XDG_CONFIG_HOME";
}  // namespace

struct SettingsFolder::Place {
  test_support::TempFolder dir;
  std::optional<QByteArray> previous;

  QString File(const QString& program) const {
    return QString::fromStdString((dir / "nfse-tools").string()) + QLatin1Char('/') + program +
           QStringLiteral(".conf");
  }
};

SettingsFolder::SettingsFolder() : place_(std::make_unique<Place>()) {
  // Only a variable that was set is put back later; an unset one is unset again.
  if (qEnvironmentVariableIsSet(kConfigHome)) place_->previous = qgetenv(kConfigHome);
  qputenv(kConfigHome, QByteArray::fromStdString(place_->dir.path().string()));
}

SettingsFolder::~SettingsFolder() {
  if (place_->previous) {
    qputenv(kConfigHome, *place_->previous);
  } else {
    qunsetenv(kConfigHome);
  }
}

QString SettingsFolder::Stored(const QString& program, const QString& key) const {
  return QSettings(place_->File(program), QSettings::IniFormat).value(key).toString();
}

void SettingsFolder::Store(const QString& program, const QString& key,
                           const QByteArray& text) const {
  // The folder does not exist until something has written settings, so it is created here.
  std::filesystem::create_directories(place_->dir / "nfse-tools");
  QFile file(place_->File(program));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // This replaces the whole file with one [General] entry. For key serviceLayout and text yes, the
  // file holds "serviceLayout=yes".
  file.write("[General]\n" + key.toUtf8() + '=' + text + '\n');
}

}  // namespace window_shell::fixture
