// Tarvel's "Validar": the file of the tab in front against the service's schemas.

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QTabWidget>

#include "cancel_tool/tests/tarvel_test.h"
#include "checks/schemas.h"
#include "checks/tests/samples.h"
#include "window_shell/testing/dialog_answer.h"

namespace cancel_tool {
namespace {

using namespace fixture;

// Exercises Validar, which checks the file of the tab in front against the schemas and logs one
// line per finding, then a verdict line that names the file and says whether it is valid.
// Validated triggers the action and returns only the lines it added, by counting the log lines
// beforehand. The tests build files from the checks sample, sometimes edited with Replaced, open
// them through the fixture and compare the lines. When an Open fails, Validar logs its reason
// ahead of the verdict. A schema folder chosen from the menu is held by the window and is also
// read by a newly made window.
class ValidateTest : public TarvelTest, public ::testing::Test {
 protected:
  QStringList Validated() {
    const qsizetype before = LogMessages().size();
    form().Validate().trigger();
    return LogMessages().mid(before);
  }
};

// Replaces only the first occurrence; `from` must occur in `text`, since if find returns npos,
// replace throws std::out_of_range.
QByteArray Replaced(std::string text, const std::string& from, const std::string& to) {
  text.replace(text.find(from), from.size(), to);
  return QByteArray::fromStdString(text);
}

// As one response the service sent: an empty CodigoCancelamento and an "id" for "Id".
TEST_F(ValidateTest, AResponseBreakingTheSchemasIsToldWhyAndInvalid) {
  // The service layout is chosen first so that the sample opens and is checked against the
  // service's schemas.
  ChooseServiceLayout(true);
  const QString path =
      Write(QStringLiteral("resposta.xml"),
            Replaced(Replaced(checks::testing::CancelResponse(), ">2</tipos:CodigoCancelamento>",
                              "></tipos:CodigoCancelamento>")
                         .toStdString(),
                     "<tipos:Confirmacao Id=", "<tipos:Confirmacao id="));
  OpenResponse(path);
  const QStringList lines = Validated();
  // One finding for each of the two edits, then the verdict line.
  ASSERT_EQ(lines.size(), 3) << lines.join(QLatin1Char('\n')).toStdString();
  // A finding gives the line number and an element path, with the attribute after "@", before the
  // schema's message.
  EXPECT_EQ(lines[0], QStringLiteral(" - linha 4: Cancelamento/Confirmacao/@id: Confirmacao: o "
                                     "atributo id não é permitido"));
  // Only the end is compared; the line number and the full path at the start are left unchecked.
  EXPECT_TRUE(lines[1].endsWith(QStringLiteral(
      "/CodigoCancelamento: CodigoCancelamento: deve ter ao menos 1 caractere; tem 0")))
      << lines[1].toStdString();
  EXPECT_EQ(lines[2], QStringLiteral(" - Validação do arquivo de Cancelamento de NFS-e (") + path +
                          QStringLiteral("): inválido"));
}

// Under the specified choice a service file does not open; Validar tells why, and that the
// service would take it.
TEST_F(ValidateTest, AfterAFailedOpenTheReasonIsLoggedAndTheFileChecked) {
  // Without ChooseServiceLayout the specified layout is in use, so Open fails converting Numero in
  // the service's sample.
  const QString path = Write(QStringLiteral("resposta.xml"),
                             QByteArray::fromStdString(checks::testing::CancelResponse()));
  OpenResponse(path);
  ASSERT_EQ(LogMessages().last(), OpenFailed(kTitle));
  const QStringList lines = Validated();
  ASSERT_EQ(lines.size(), 2) << lines.join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(lines[0].startsWith(QStringLiteral(" - \"Abrir\" falhou: Could not convert")))
      << lines[0].toStdString();
  EXPECT_TRUE(
      lines[0].endsWith(QStringLiteral("(em Cancelamento/Confirmacao/Pedido/"
                                       "InfPedidoCancelamento/IdentificacaoNfse/Numero)")))
      << lines[0].toStdString();
  // The file itself still checks as valid: the Open failure and the schema verdict are separate
  // lines.
  EXPECT_TRUE(lines[1].endsWith(QStringLiteral("): válido"))) << lines[1].toStdString();
}

TEST_F(ValidateTest, ChecksTheFileOfTheTabInFront) {
  // Before anything is saved or opened there is nothing to validate, and a single line says so.
  EXPECT_EQ(Validated(), QStringList{QStringLiteral(
                             " - Nenhum arquivo para validar: salve ou abra um arquivo nesta aba "
                             "antes")});
  Click("Button10");
  const QString request = Save(QStringLiteral("pedido.xml"));
  const QString response = Write(QStringLiteral("resposta.xml"), "<nada/>");
  OpenResponse(response);
  // On the information tab, the last file; on a tab of its own, that tab's.
  EXPECT_TRUE(Validated().last().contains(response));
  // With the request tab in front, Validar switches to the request that was saved.
  form().Pages().setCurrentIndex(window_shell::kRequestTab);
  const QStringList lines = Validated();
  EXPECT_TRUE(lines.last().contains(request)) << lines.last().toStdString();
  EXPECT_TRUE(lines.last().endsWith(QStringLiteral(": inválido")));  // the specified layout
  // The first line names the layout in use.
  EXPECT_TRUE(lines.first().contains(QStringLiteral("layout especificado")))
      << lines.first().toStdString();
}

// The platform's own folder, chosen from the Validar button's menu and remembered; one that
// cannot be used is told, and the built-in schemas come back when asked for.
TEST_F(ValidateTest, ASchemaFolderOfTheUsersOwnIsRememberedAndUsed) {
  // The folder gets copies of every built-in schema, so it validates exactly as the built-in set
  // does.
  const QString folder = Path(QStringLiteral("esquemas"));
  QDir().mkpath(folder);
  for (const checks::SchemaFile& file : checks::BuiltInSchemaFiles()) {
    Write(QStringLiteral("esquemas/") + QString::fromUtf8(file.name.data(), file.name.size()),
          QByteArray(file.text.data(), static_cast<qsizetype>(file.text.size())));
  }
  {
    // DialogAnswer answers SchemaFolderDialog with the folder while it lives; the block ends it
    // before the checks.
    const DialogAnswer answer(form(), "SchemaFolderDialog", folder);
    form().findChild<QAction*>(QStringLiteral("SchemaFolder"))->trigger();
    ASSERT_TRUE(answer.shown());
  }
  EXPECT_EQ(window_shell::FilePath(folder), form().SchemaFolder());
  // A newly made window reads the same folder, so the choice outlives the window that made it.
  const auto later = MakeTarvelWindow();
  EXPECT_EQ(static_cast<TForm1&>(*later).SchemaFolder(), form().SchemaFolder());

  ChooseServiceLayout(true);
  OpenResponse(Write(QStringLiteral("resposta.xml"),
                     QByteArray::fromStdString(checks::testing::CancelResponse())));
  EXPECT_TRUE(Validated().last().endsWith(QStringLiteral("): válido")));
  // Breaking one schema makes the next Validar fail before any check, naming that schema file.
  Write(QStringLiteral("esquemas/tipos_v03.xsd"), "<xsd:schema");
  const QString told = Validated().last();
  EXPECT_TRUE(told.startsWith(QStringLiteral(" - Não foi possível validar o arquivo: ")))
      << told.toStdString();
  EXPECT_TRUE(told.contains(QStringLiteral("tipos_v03.xsd"))) << told.toStdString();

  // Going back to the built-in schemas clears the folder and validates the file again.
  form().findChild<QAction*>(QStringLiteral("BuiltInSchemas"))->trigger();
  EXPECT_EQ(form().SchemaFolder(), std::nullopt);
  EXPECT_TRUE(Validated().last().endsWith(QStringLiteral("): válido")));
}

}  // namespace
}  // namespace cancel_tool
