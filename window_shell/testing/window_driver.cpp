/*
 * Test helpers for a TForm1 window. They include a gtest environment that makes one QApplication
 * for the test program, the expected log texts written out again, a catcher of FailureLog
 * messages, and WindowDriver, which presses buttons and answers the dialogs they open. Every
 * dialog answer is armed before the click, because exec() blocks until a DialogAnswer's timer
 * accepts or rejects the dialog. Outline and Namespaces reduce an XML file to short text for
 * comparison.
 */
#include "window_shell/testing/window_driver.h"

#include "window_shell/testing/dialog_answer.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QXmlStreamReader>

namespace window_shell::fixture {

namespace {

// One application for the whole test program, made before the first test runs.
class QtEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    // QApplication keeps references to argc and argv, so static storage keeps them valid for its
    // whole life.
    static int argc = 1;
    static char name[] = "window_tests";
    static char* argv[] = {name, nullptr};
    app_ = std::make_unique<QApplication>(argc, argv);
  }
  void TearDown() override { app_.reset(); }

 private:
  std::unique_ptr<QApplication> app_;
};

// Registering during static initialisation lets gtest run SetUp before the first test. gtest owns
// and deletes the environment.
[[maybe_unused]] ::testing::Environment* const kQt =
    ::testing::AddGlobalTestEnvironment(new QtEnvironment);

}  // namespace

QString NewSucceeded(const QString& title) {
  return QStringLiteral(" - ") + title +
         QStringLiteral(
             " Gerado com Sucesso! Clique em \"Salvar\" para gerar o arquivo XML "
             "referente ao ") +
         title + QStringLiteral(" criado");
}
QString NewFailed(const QString& title) {
  return QStringLiteral(" - Erro ao tentar gerar ") + title + QStringLiteral("!");
}
QString OpenSucceeded(const QString& title) {
  return QStringLiteral(" - Arquivo de ") + title + QStringLiteral(" carregado com sucesso!");
}
QString OpenFailed(const QString& title) {
  return QStringLiteral(" - Erro ao tentar carregar arquivo de ") + title +
         QStringLiteral("! Selecione a opção \"Validar\" para mais informações");
}
QString SaveSucceeded(const QString& path) {
  return QStringLiteral(" - Arquivo de Nota Fiscal Eletronica (") + path +
         QStringLiteral(") salvo com sucesso!");
}
const QString kSaveFailed = QStringLiteral(" - Erro ao tentar Salvar Nota Fiscal Eletronica!");

// Unlike messages::SignSucceeded, this takes the day already formatted as it should appear.
QString SignSucceeded(const QString& path, const QString& signer, const QString& day) {
  return QStringLiteral(" - Arquivo (%1) assinado por %2; certificado válido até %3")
      .arg(path, signer, day);
}

QString SignFailed(const QString& reason) {
  return QStringLiteral(" - Erro ao tentar assinar o arquivo: ") + reason;
}
// It appends the service-layout mark, the way every action under that layout ends its line.
QString UnderService(const QString& message) {
  return message + QStringLiteral(" [layout do serviço]");
}
const QString kFileInSpecifiedLayout = UnderService(QStringLiteral(
    " - O arquivo está no layout especificado; desmarque \"Layout do serviço\" para abri-lo"));

// WindowDriver gives this fixed clock to each form, so every log line's time stamp is known in
// advance.
QDateTime FixedNow() { return QDateTime(QDate(2015, 2, 4), QTime(14, 30, 5)); }

namespace {
FailureReasons* catching = nullptr;  // the innermost catcher alive
}  // namespace

// The outermost catcher installs the handler and keeps the one it replaced; inner ones (a test
// may drive a second window) only take its place until they go.
FailureReasons::FailureReasons()
    : previous_(catching != nullptr ? catching->previous_
                                    : qInstallMessageHandler(&FailureReasons::Catch)),
      outer_(catching) {
  catching = this;
}

FailureReasons::~FailureReasons() {
  catching = outer_;
  if (outer_ == nullptr) qInstallMessageHandler(previous_);
}

// Messages in the FailureLog category go to the innermost catcher. Any other message goes to the
// handler that was in place before the outermost catcher, if there was one. Inner catchers copy
// that handler, so forwarding never passes through them.
void FailureReasons::Catch(QtMsgType type, const QMessageLogContext& context,
                           const QString& message) {
  if (qstrcmp(context.category, FailureLog().categoryName()) == 0) {
    catching->told_.append(message);
  } else if (catching->previous_ != nullptr) {
    catching->previous_(type, context, message);
  }
}

WindowDriver::WindowDriver(const std::function<std::unique_ptr<QWidget>()>& make)
    : window_(make()) {
  // `make` must return a TForm1: the cast gives null otherwise, and the next line uses the result.
  form_ = qobject_cast<TForm1*>(window_.get());
  form_->SetClock(FixedNow);
}

QString WindowDriver::Path(const QString& name) const {
  // Joining as UTF-16 keeps non-ASCII names intact on every platform.
  return QString::fromStdU16String((dir_ / name.toStdU16String()).u16string());
}

QString WindowDriver::Write(const QString& name, const QByteArray& content) const {
  const auto file = dir_.Write(name.toStdU16String(), content.toStdString());
  return QString::fromStdU16String(file.u16string());
}

QByteArray WindowDriver::Read(const QString& path) const {
  return QByteArray::fromStdString(test_support::ReadBytes(path.toStdU16String()));
}

void WindowDriver::Click(const char* button) {
  auto* control = form_->findChild<QPushButton*>(QLatin1String(button));
  // ASSERT returns from this function, so a missing button fails the test without a click.
  ASSERT_NE(control, nullptr) << button;
  control->click();
}

void WindowDriver::ChooseServiceLayout(bool on) { form_->ServiceLayout().setChecked(on); }

QString WindowDriver::Save(const QString& name) {
  const QString path = Path(name);
  ClickAnswering("Button11", "SaveDialog1", path);
  return path;
}

void WindowDriver::OpenRequest(const QString& path) {
  ClickAnswering("Button12", "OpenDialog1", path);
}

void WindowDriver::OpenResponse(const QString& path) {
  form_->SelectTab(kResponseTab);
  ClickAnswering("Button3", "OpenDialog1", path);
}

// Both answers are armed before the trigger. shown() then tells which dialogs the action really
// opened; for example, the certificate dialog shows false when a remembered file still exists.
WindowDriver::SignDialogs WindowDriver::Sign(const QString& certificate, const QString& password) {
  const DialogAnswer certificateAnswer(*form_, "CertificateDialog", certificate);
  const DialogAnswer passwordAnswer(*form_, "PasswordDialog", password);
  form_->Sign().trigger();
  return {certificateAnswer.shown(), passwordAnswer.shown()};
}

// It returns the file name the dialog proposed, which lets tests check a Save's suggested name.
QString WindowDriver::ClickAnswering(const char* button, const char* dialog, const QString& file) {
  const DialogAnswer answer(*form_, dialog, file);
  Click(button);
  EXPECT_TRUE(answer.shown()) << dialog << " was not shown by " << button;
  return answer.proposed();
}

QStringList WindowDriver::LogMessages() const {
  QStringList messages;
  for (const QString& line : Lines(form_->Log())) {
    // LogLine with an empty message gives the prefix that every line should start with at the
    // fixed time. Cutting it off leaves the message from " - " on.
    const QString stamp = LogLine(FixedNow(), {});
    EXPECT_TRUE(line.startsWith(stamp)) << line.toStdString();
    messages.append(line.mid(stamp.size()));
  }
  return messages;
}

QStringList WindowDriver::Lines(const TMemo& memo) const {
  // Splitting an empty text would give one empty line, so an empty memo returns no lines instead.
  if (memo.LineCount() == 0) return {};
  return memo.toPlainText().split(QLatin1Char('\n'));
}

bool WindowDriver::Previews(const QString& text) const {
  return !form_->Preview().Tree().findItems(text, Qt::MatchContains | Qt::MatchRecursive).isEmpty();
}

int WindowDriver::Tab() const { return form_->Pages().currentIndex(); }

// Each element becomes its name plus [attr=value] for each attribute. A leaf with text becomes
// name=text, and children go in braces separated by spaces. For example, <a><b>1</b><c x="2"/></a>
// gives "a{b=1 c[x=2]}".
QString Outline(const QString& path) {
  QFile file(path);
  // A file that cannot be opened gives a fixed marker, so the comparison fails with readable text.
  if (!file.open(QIODevice::ReadOnly)) return QStringLiteral("<no file>");
  QXmlStreamReader xml(&file);
  QString out;
  QList<bool> hasChildren;  // per open element
  QString text;
  while (!xml.atEnd()) {
    switch (xml.readNext()) {
      case QXmlStreamReader::StartElement:
        if (!hasChildren.isEmpty()) {
          // The first child opens the brace; later siblings are separated by a space.
          out += hasChildren.back() ? QStringLiteral(" ") : QStringLiteral("{");
          hasChildren.back() = true;
        }
        out += xml.name().toString();
        for (const QXmlStreamAttribute& attribute : xml.attributes()) {
          out += QStringLiteral("[%1=%2]").arg(attribute.name(), attribute.value());
        }
        hasChildren.append(false);
        text.clear();
        break;
      case QXmlStreamReader::Characters:
        text += xml.text();
        break;
      case QXmlStreamReader::EndElement:
        if (hasChildren.back()) {
          out += QStringLiteral("}");
        } else if (!text.isEmpty()) {
          out += QStringLiteral("=") + text;
        }
        hasChildren.removeLast();
        text.clear();
        break;
      default:
        break;
    }
  }
  // A parse error is appended, so a broken file still gives text to compare.
  if (xml.hasError()) out += QStringLiteral(" <error: %1>").arg(xml.errorString());
  return out;
}

// Each element is listed as name:alias, where the alias is looked up by namespace URI. An unknown
// URI gives "?", and no namespace leaves nothing after the colon. With {"urn:x": "x"}, <a
// xmlns="urn:x"><b xmlns=""/></a> gives "a:x b:".
QString Namespaces(const QString& path, const QMap<QString, QString>& aliases) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return QStringLiteral("<no file>");
  QXmlStreamReader xml(&file);
  QStringList elements;
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    const QString uri = xml.namespaceUri().toString();
    elements.append(xml.name().toString() + QLatin1Char(':') +
                    (uri.isEmpty() ? QString() : aliases.value(uri, QStringLiteral("?"))));
  }
  if (xml.hasError()) elements.append(QStringLiteral("<error: %1>").arg(xml.errorString()));
  return elements.join(QLatin1Char(' '));
}

}  // namespace window_shell::fixture
