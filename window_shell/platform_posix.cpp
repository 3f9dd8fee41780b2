/*
 * POSIX versions: saving starts in the home folder, and settings go to nfse-tools/<program>.conf
 * under the generic configuration folder.
 */
#include <QDir>
#include <QStandardPaths>

#include "window_shell/platform.h"

QString window_shell::InitialSaveFolder() { return QDir::homePath(); }

QString window_shell::SettingsFile(const QString& program) {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         QStringLiteral("/nfse-tools/") + program + QStringLiteral(".conf");
}
