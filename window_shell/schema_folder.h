#pragma once

#include <QString>
#include <filesystem>
#include <optional>

class QAction;
class QWidget;

// The folder of the platform's own schema files that Validar checks against, when the user chose
// one; the schemas built into the programs otherwise. Kept in the program's settings file beside
// the layout choice (key schemaFolder), so it stays chosen between runs.
namespace window_shell {

std::optional<std::filesystem::path> RememberedSchemaFolder(const QString& settingsFile);
// Remembers `folder`, or forgets the choice when there is none.
void RememberSchemaFolder(const QString& settingsFile,
                          const std::optional<std::filesystem::path>& folder);

}  // namespace window_shell
