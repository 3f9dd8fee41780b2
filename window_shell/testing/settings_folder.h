#pragma once

// Settings of a test's own, so no window test reads or changes the user's settings, or another
// test's: where the platform keeps a program's settings (SettingsFile, window_shell/platform.h)
// is moved to an empty place of the fixture's own while it lives.

#include <QByteArray>
#include <QString>
#include <memory>

namespace window_shell::fixture {

// While it lives, the windows made read and keep their settings (the layout choice) in an empty
// place of its own, and back where they were when it goes: on POSIX systems a folder that
// XDG_CONFIG_HOME points to, on Windows a registry key that HKEY_CURRENT_USER is redirected to
// in this process. A window keeps the settings place it found when it was made.
class SettingsFolder {
 public:
  SettingsFolder();
  ~SettingsFolder();
  SettingsFolder(const SettingsFolder&) = delete;
  SettingsFolder& operator=(const SettingsFolder&) = delete;

  // The text `program`'s settings hold under `key`, read where the platform keeps them (the
  // "nfse-tools/<program>.conf" file; on Windows the registry key of the program below
  // HKEY_CURRENT_USER\Software\nfse-tools); empty when they hold none.
  QString Stored(const QString& program, const QString& key) const;
  // Puts `text` under `key` in `program`'s settings as bytes, past QSettings, the way another
  // program or a damaged store would leave them.
  void Store(const QString& program, const QString& key, const QByteArray& text) const;

 private:
  struct Place;
  std::unique_ptr<Place> place_;
};

}  // namespace window_shell::fixture
