// The frames of the handlers: dialogs, tabs, the one failure guard, the preview and the log.

#include <QAbstractItemView>
#include <QAction>
#include <QCompleter>
#include <QDir>
#include <QFileDialog>
#include <QRegularExpression>
#include <QTabWidget>

#include <exception>

#include "window_shell/form.h"
#include "window_shell/schema_folder.h"

using namespace window_shell;

// With QtWarningMsg as the default threshold, warnings and worse are printed, while debug and info
// messages stay off.
Q_LOGGING_CATEGORY(window_shell::FailureLog, "nfse.handlers", QtWarningMsg)

std::filesystem::path window_shell::FilePath(const QString& path) {
  // Converted through UTF-16, so names with non-ASCII characters keep them.
  return std::filesystem::path(path.toStdU16String());
}

void TForm1::SelectTab(int index) { pages_->setCurrentIndex(index); }

// Gives nothing when the dialog is cancelled or accepted with no selection; otherwise the first
// selection with native separators, e.g. "C:/a/b.xml" becomes "C:\a\b.xml" on Windows.
std::optional<QString> TForm1::Ask(QFileDialog& dialog) {
  const int answer = dialog.exec();
  // Enter accepts the dialog while the file name's completer may still list a match. That list
  // is a popup window of its own: left open, it would stay over the form and take the next click.
  for (const QCompleter* completer : dialog.findChildren<QCompleter*>()) completer->popup()->hide();
  if (answer != QDialog::Accepted) return std::nullopt;
  const QStringList files = dialog.selectedFiles();
  if (files.isEmpty()) return std::nullopt;
  return QDir::toNativeSeparators(files.first());
}

TValueListEditor& TForm1::GridOf(Grid grid) const {
  // Any grid value other than Upper is taken as the lower grid.
  return grid == Grid::Upper ? *upperGrid_ : *lowerGrid_;
}

QStringList TForm1::FieldValues() const {
  QStringList values;
  // One value per field, in the order of fields_, whichever grid each field is in.
  for (const GridField& field : fields_) values.append(GridOf(field.grid).Value(field.key));
  return values;
}

void TForm1::ShowFieldValues(const std::vector<std::string>& values) {
  // Values and fields are paired by position; surplus entries on either side are ignored, so 3
  // values for 5 fields set only the first 3.
  for (std::size_t i = 0; i < values.size() && i < fields_.size(); ++i) {
    GridOf(fields_[i].grid).SetValue(fields_[i].key, QString::fromStdString(values[i]));
  }
}

void TForm1::ShowOpenedFile(const QString& path) {
  // Kept for later use; then the opened file is shown in the preview.
  lastOpenedPath_ = path;
  preview_->Navigate(path);
}

void TForm1::LogMessage(const QString& message) { log_->AddLine(LogLine(Now(), message)); }

namespace window_shell {
void RefuseFileInSpecifiedLayout() { throw ShownFailure(messages::FileInSpecifiedLayout()); }
}  // namespace window_shell

bool TForm1::ServiceLayoutChosen() const { return serviceLayout_->isChecked(); }

QString TForm1::LayoutMark() const {
  // An empty mark when the service layout is not chosen, so the log lines end without it.
  return ServiceLayoutChosen() ? messages::ServiceLayoutMark() : QString();
}

namespace {

// The failure being handled: its reason, as its error tells it, the message it shows the user,
// if it is a ShownFailure, and where it happened, as far as known.
struct Failure {
  QString reason;
  std::optional<QString> shown;
  errors::Context where;
};

// Must run inside a catch block: the bare throw rethrows the exception being handled, and with
// none active it calls std::terminate. ShownFailure is tried first so its message to the user is
// kept.
Failure CurrentFailure() {
  try {
    throw;
  } catch (const ShownFailure& e) {
    return {QString::fromUtf8(e.what()), e.message(), e.Where()};
  } catch (const errors::Error& e) {
    return {QString::fromUtf8(e.what()), std::nullopt, e.Where()};
  } catch (const std::exception& e) {
    return {QString::fromUtf8(e.what()), std::nullopt, {}};
  } catch (...) {
    return {QStringLiteral("a failure that gives no reason"), std::nullopt, {}};
  }
}

// The failure for the debug output: its reason, then where it happened.
QString Debugged(const Failure& failure) {
  // E.g. reason "bad value" with a described place "x" gives "bad value (x)"; with no description,
  // just the reason.
  const std::string where = errors::Described(failure.where);
  return where.empty()
             ? failure.reason
             : failure.reason + QStringLiteral(" (%1)").arg(QString::fromStdString(where));
}

// The failure as Validar tells it in the log: on one line, with the element and line it
// happened at.
QString Told(const Failure& failure) {
  if (failure.shown) return failure.shown->mid(3);  // without its " - "
  QStringList lines =
      failure.reason.split(QRegularExpression(QStringLiteral("[\\r\\n]+")), Qt::SkipEmptyParts);
  QStringList where;
  if (!failure.where.path.empty())
    where << QStringLiteral("em ") + QString::fromStdString(failure.where.path);
  if (failure.where.line > 0) where << QStringLiteral("linha %1").arg(failure.where.line);
  const QString text = lines.join(QStringLiteral("; "));
  return where.isEmpty() ? text
                         : text + QStringLiteral(" (%1)").arg(where.join(QStringLiteral(", ")));
}

}  // namespace

// A Cancelled exception is treated like success: nothing logged, nothing returned. Any other
// exception is logged for debugging, then logged for the user, with the shown message on its own
// line if it has one. The told reason is returned so the caller can store it for Validar.
std::optional<QString> TForm1::Guarded(const char* handler, const QString& failedMessage,
                                       const QString& mark, const std::function<void()>& steps,
                                       bool withReason) {
  try {
    steps();
    return std::nullopt;
  } catch (const Cancelled&) {
    return std::nullopt;
  } catch (...) {
    const Failure failure = CurrentFailure();
    qCWarning(FailureLog).noquote() << handler << "failed:" << Debugged(failure);
    LogMessage(failedMessage + (withReason ? QStringLiteral(": ") + Told(failure) : QString()) +
               mark);
    if (failure.shown) LogMessage(*failure.shown + mark);
    return Told(failure);
  }
}

TForm1::TabFile& TForm1::Record(const QString& path, const QString& action) {
  // lastTab_ lets Validar find this file when some other tab is in front. The tab's entry is
  // overwritten, which drops any earlier failure.
  lastTab_ = actionTab_;
  TabFile& file = tabFiles_[static_cast<std::size_t>(actionTab_)];
  file = {path, action, std::nullopt};
  return file;
}

// Each frame takes the layout mark once, when its action starts (after its dialog): the steps
// ask for the choice at that same moment.
void TForm1::NewRequest(const std::function<void()>& build) {
  const QString mark = LayoutMark();
  Guarded("New", messages::NewFailed(title_), mark, [&] {
    build();
    LogMessage(messages::NewSucceeded(title_) + mark);
  });
}

void TForm1::OpenFile(const std::function<void(const QString& path)>& read) {
  // A cancelled dialog returns before Record, so the tab keeps its previous file and failure.
  const std::optional<QString> path = Ask(OpenDialog());
  if (!path) return;
  SelectTab(kInformationTab);
  const QString mark = LayoutMark();
  // Recorded before the read, so a failed open still leaves its path and reason for Validar.
  TabFile& file = Record(*path, QStringLiteral("Abrir"));
  file.failure = Guarded("Open", messages::OpenFailed(title_), mark, [&] {
    read(*path);
    ShowOpenedFile(*path);
    LogMessage(messages::OpenSucceeded(title_) + mark);
  });
}

void TForm1::SaveRequest(const QString& name,
                         const std::function<void(const std::filesystem::path& file)>& save) {
  // Suggests the caller's file name each time, replacing whatever the shared dialog last held.
  SaveDialog().selectFile(name);
  const std::optional<QString> path = Ask(SaveDialog());
  if (!path) return;
  SelectTab(kInformationTab);
  const QString mark = LayoutMark();
  TabFile& file = Record(*path, QStringLiteral("2.Salvar"));
  file.failure = Guarded("Save", messages::SaveFailed(), mark, [&] {
    save(FilePath(*path));
    preview_->Navigate(*path);
    LogMessage(messages::SaveSucceeded(*path) + mark);
  });
}

void TForm1::ValidateFile(const std::function<Verdict(const std::filesystem::path& file)>& check) {
  const int front = pages_->currentIndex();
  // Uses the file of the tab in front if that is the request or response tab; otherwise the tab of
  // the last action. For example, after a save the information tab is in front, so the saved file
  // is used.
  const TabFile& file = tabFiles_[static_cast<std::size_t>(
      front == kRequestTab || front == kResponseTab ? front : lastTab_)];
  if (file.path.isEmpty()) {
    LogMessage(messages::NothingToValidate());
    return;
  }
  // The reason the earlier action failed is logged before the check, so the verdict reads in
  // context.
  if (file.failure) LogMessage(messages::ActionFailedBecause(file.action, *file.failure));
  try {
    const Verdict verdict = check(FilePath(file.path));
    QStringList lines;
    for (const std::string& finding : verdict.findings)
      lines << LogLine(Now(), QStringLiteral(" - ") + QString::fromStdString(finding));
    // All findings are added in one call, each stamped with the time and prefixed " - ".
    log_->AddLines(lines);
    LogMessage(messages::ValidationVerdict(title_, file.path, verdict.valid));
  } catch (...) {
    const Failure failure = CurrentFailure();
    // A failing check is logged and absorbed; it never leaves this method.
    qCWarning(FailureLog).noquote() << "Validate failed:" << Debugged(failure);
    LogMessage(messages::ValidationFailed(Told(failure)));
  }
}

std::optional<std::filesystem::path> TForm1::SchemaFolder() const {
  return RememberedSchemaFolder(settingsFile_);
}

void TForm1::ChooseSchemaFolder() {
  // Built once; a cancelled choice leaves the remembered folder unchanged.
  if (!schemaFolderDialog_) {
    schemaFolderDialog_ = new QFileDialog(this, QStringLiteral("Pasta dos esquemas da plataforma"));
    schemaFolderDialog_->setObjectName(QStringLiteral("SchemaFolderDialog"));
    schemaFolderDialog_->setOption(QFileDialog::DontUseNativeDialog);
    schemaFolderDialog_->setOption(QFileDialog::ShowDirsOnly);
    schemaFolderDialog_->setFileMode(QFileDialog::Directory);
  }
  const std::optional<QString> folder = Ask(*schemaFolderDialog_);
  if (!folder) return;
  RememberSchemaFolder(settingsFile_, FilePath(*folder));
  LogMessage(messages::SchemaFolderChosen(*folder));
}

void TForm1::UseBuiltInSchemas() {
  // Passing no folder to RememberSchemaFolder is how the built-in schemas are chosen.
  RememberSchemaFolder(settingsFile_, std::nullopt);
  LogMessage(messages::BuiltInSchemasChosen());
}

void TForm1::OnClear() {
  SelectTab(kRequestTab);
  // findChildren searches recursively, so grids nested inside tabs are reached too. Row 0 is
  // skipped; every other row is set to "0". The recorded files and the log are left unchanged.
  for (TValueListEditor* grid : findChildren<TValueListEditor*>()) {
    for (int row = 1; row < grid->RowCount(); ++row) {
      grid->SetValue(grid->KeyAt(row), QStringLiteral("0"));
    }
  }
}
