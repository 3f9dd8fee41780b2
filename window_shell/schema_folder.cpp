/*
 * Keeps the chosen schema folder as a single string key in the program's settings, opening a fresh
 * QSettings on every call.
 */
#include "window_shell/schema_folder.h"

#include <QSettings>

#include "window_shell/form.h"
#include "window_shell/platform.h"

namespace window_shell {

namespace {

const char* const kSchemaFolderKey = "schemaFolder";

}  // namespace

std::optional<std::filesystem::path> RememberedSchemaFolder(const QString& settingsFile) {
  const QSettings settings(settingsFile, kSettingsFormat);
  const QString folder = settings.value(QLatin1String(kSchemaFolderKey)).toString();
  // An empty or absent value means no folder was chosen, so the built-in schemas apply.
  if (folder.isEmpty()) return std::nullopt;
  return FilePath(folder);
}

void RememberSchemaFolder(const QString& settingsFile,
                          const std::optional<std::filesystem::path>& folder) {
  QSettings settings(settingsFile, kSettingsFormat);
  // Having no folder removes the key instead of storing an empty string; both read back as no
  // choice.
  if (folder)
    settings.setValue(QLatin1String(kSchemaFolderKey),
                      QString::fromStdU16String(folder->u16string()));
  else
    settings.remove(QLatin1String(kSchemaFolderKey));
  // sync() writes now, so status() reflects this write. A failure is only logged; the caller is
  // not told.
  settings.sync();
  if (settings.status() != QSettings::NoError)
    qCWarning(FailureLog).noquote() << "The schema folder could not be kept in" << settingsFile;
}

}  // namespace window_shell
