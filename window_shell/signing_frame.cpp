// "Assinar": the certificate chosen once and remembered, its password asked and forgotten, and
// the program's signing step run under the handler's guard.

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QSettings>

#include "window_shell/form.h"
#include "window_shell/platform.h"

using namespace window_shell;

namespace {

const char* const kCertificateKey = "certificate";

// Overwrites text that held a password, in a way the compiler keeps.
void Wipe(void* data, std::size_t size) {
  // The bytes are written one at a time through a volatile pointer, so the stores are not dropped
  // even though the buffer is freed soon after.
  auto* bytes = static_cast<volatile unsigned char*>(data);
  for (std::size_t i = 0; i < size; ++i) bytes[i] = 0;
}

}  // namespace

// The dialog is made on first use and kept as a child of the form, so later calls reuse the same
// one. Its object name is what tests look it up by.
QFileDialog& TForm1::CertificateDialog() {
  if (certificateDialog_ != nullptr) return *certificateDialog_;
  certificateDialog_ = new QFileDialog(this, QStringLiteral("Certificado para assinar"));
  certificateDialog_->setObjectName(QStringLiteral("CertificateDialog"));
  certificateDialog_->setOption(QFileDialog::DontUseNativeDialog);
  certificateDialog_->setAcceptMode(QFileDialog::AcceptOpen);
  certificateDialog_->setFileMode(QFileDialog::ExistingFile);
  certificateDialog_->setNameFilters({QStringLiteral("Certificados A1 (*.pfx *.p12 *.pem)"),
                                      QStringLiteral("Todos os arquivos (*)")});
  return *certificateDialog_;
}

// This uses the same lazy, reused pattern as CertificateDialog. Password echo hides the typed
// characters.
QInputDialog& TForm1::PasswordDialog() {
  if (passwordDialog_ != nullptr) return *passwordDialog_;
  passwordDialog_ = new QInputDialog(this);
  passwordDialog_->setObjectName(QStringLiteral("PasswordDialog"));
  passwordDialog_->setWindowTitle(QStringLiteral("Assinar"));
  passwordDialog_->setLabelText(QStringLiteral("Senha do certificado:"));
  passwordDialog_->setInputMode(QInputDialog::TextInput);
  passwordDialog_->setTextEchoMode(QLineEdit::Password);
  return *passwordDialog_;
}

void TForm1::AskPassword(const std::function<void(std::string_view typed)>& take) {
  QInputDialog& dialog = PasswordDialog();
  // The text is cleared before exec() so no earlier answer shows, and again right after, so the
  // dialog keeps no copy.
  dialog.setTextValue(QString());
  const int answer = dialog.exec();
  QString typed = dialog.textValue();
  dialog.setTextValue(QString());
  if (answer != QDialog::Accepted) {
    // The QString holds two bytes per QChar, so an 8-character password means 16 bytes are wiped.
    // A cancel throws Cancelled only after the wipe.
    Wipe(typed.data(), static_cast<std::size_t>(typed.size()) * sizeof(QChar));
    throw Cancelled();
  }
  QByteArray utf8 = typed.toUtf8();
  Wipe(typed.data(), static_cast<std::size_t>(typed.size()) * sizeof(QChar));
  try {
    // `take` gets a view, not a copy. It must not keep the view past its return, because the bytes
    // are wiped right after.
    take(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
  } catch (...) {
    Wipe(utf8.data(), static_cast<std::size_t>(utf8.size()));
    throw;
  }
  Wipe(utf8.data(), static_cast<std::size_t>(utf8.size()));
}

// The remembered path is used only while it still names an existing file. Otherwise the dialog
// asks, and the answer is stored with forward slashes. It returns nothing when the dialog gives no
// choice; a failed write is only logged.
std::optional<QString> TForm1::ChosenCertificate() {
  QSettings settings(settingsFile_, kSettingsFormat);
  const QString remembered = settings.value(QLatin1String(kCertificateKey)).toString();
  if (!remembered.isEmpty() && QFileInfo(remembered).isFile()) return remembered;
  const std::optional<QString> chosen = Ask(CertificateDialog());
  if (!chosen) return std::nullopt;
  settings.setValue(QLatin1String(kCertificateKey), QDir::fromNativeSeparators(*chosen));
  settings.sync();
  if (settings.status() != QSettings::NoError) {
    qCWarning(FailureLog).noquote()
        << "The certificate's path could not be kept in" << settingsFile_;
  }
  return chosen;
}

// Nothing to sign fails at once, before any dialog asks for what would not be used.
void TForm1::SignRequestFile(const SignStep& sign) {
  // An empty path means nothing was saved or opened on the request tab. In that case no
  // certificate is asked for.
  const QString file = tabFiles_[kRequestTab].path;
  std::optional<QString> certificate;
  if (!file.isEmpty()) {
    certificate = ChosenCertificate();
    if (!certificate) return;
  }
  // The information tab is shown before the guarded step, so its log is visible whatever the
  // outcome.
  SelectTab(kInformationTab);
  Guarded(
      "Sign", messages::SignFailed(), QString(),
      [&] {
        // This is thrown inside the guard so that the empty case is logged as SignFailed with this
        // reason, like any other failure.
        if (file.isEmpty()) throw std::runtime_error(messages::NothingToSign().toStdString());
        // The password dialog appears only if `sign` calls the callback it is handed, and it
        // appears on each such call.
        const SignedBy signedBy =
            sign(FilePath(file), FilePath(*certificate),
                 [this](const std::function<void(std::string_view)>& take) { AskPassword(take); });
        preview_->Navigate(file);
        LogMessage(messages::SignSucceeded(file, QString::fromStdString(signedBy.signer),
                                           QString::fromStdString(signedBy.lastValidDay)));
      },
      /*withReason=*/true);
}
