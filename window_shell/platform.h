#pragma once

#include <QSettings>
#include <QString>

// What the windows do differently per platform, one file each: platform_posix.cpp and
// platform_windows.cpp.
namespace window_shell {

// The folder the save dialog starts in: "c:\" on Windows, the user's home folder elsewhere.
QString InitialSaveFolder();

// Where a program's settings are kept, read and written as QSettings(SettingsFile(program),
// kSettingsFormat): on Windows the registry key HKEY_CURRENT_USER\Software\nfse-tools\<program>;
// elsewhere the file "nfse-tools/<program>.conf" in the user's configuration folder
// ($XDG_CONFIG_HOME, else ~/.config). Looked up anew on every call: QSettings' own default paths
// are fixed the first time any QSettings is made in a process.
QString SettingsFile(const QString& program);
inline constexpr QSettings::Format kSettingsFormat = QSettings::NativeFormat;

}  // namespace window_shell
