#include "window_shell/platform.h"

QString window_shell::InitialSaveFolder() { return QStringLiteral("c:\\"); }

// The registry, where Windows programs keep their settings, per user.
QString window_shell::SettingsFile(const QString& program) {
  return QStringLiteral("HKEY_CURRENT_USER\\Software\\nfse-tools\\") + program;
}
