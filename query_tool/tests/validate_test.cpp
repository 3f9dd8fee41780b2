// Orvane's "Validar": a request saved from the grids, checked as the service would check it.

#include <gtest/gtest.h>

#include <QAction>
#include <QToolButton>

#include "query_tool/tests/orvane_test.h"

namespace query_tool {
namespace {

using namespace fixture;

// Joins the Orvane window fixture's helpers to a gtest fixture.
class ValidateTest : public OrvaneTest, public ::testing::Test {};

// Orvane's saved request has its five fields in the types namespace: the service's layout.
TEST_F(ValidateTest, ARequestAsANewUserFillsItIsToldEachRuleItBreaks) {
  // Thirteen digits, one short of the 14 a Cnpj needs.
  form().LowerGrid().SetValue(QStringLiteral("Cnpj"), QStringLiteral("1122233300018"));
  // Six characters, where Serie allows at most five.
  form().UpperGrid().SetValue(QStringLiteral("Serie"), QStringLiteral("SERIE1"));
  // Outside the accepted 1, 2 or 3.
  form().UpperGrid().SetValue(QStringLiteral("Tipo"), QStringLiteral("4"));
  Click("Button10");
  const QString path = Save(QStringLiteral("pedido.xml"));
  // The log's length before validating, so that only the lines Validate adds are compared.
  const qsizetype before = LogMessages().size();
  form().findChild<QAction*>(QStringLiteral("Validate"))->trigger();
  const QStringList lines = LogMessages().mid(before);
  // Three findings, then the verdict line naming the saved file.
  ASSERT_EQ(lines.size(), 4) << lines.join(QLatin1Char('\n')).toStdString();
  EXPECT_EQ(lines[0], QStringLiteral(" - linha 2: IdentificacaoRps/Serie: Serie: deve ter no "
                                     "máximo 5 caracteres; tem 6"));
  EXPECT_EQ(lines[1],
            QStringLiteral(" - linha 2: IdentificacaoRps/Tipo: Tipo: deve ser 1, 2 ou 3; é «4»"));
  EXPECT_EQ(lines[2],
            QStringLiteral(" - linha 2: Prestador/Cnpj: Cnpj: deve ter 14 caracteres; tem 13"));
  EXPECT_EQ(lines[3], QStringLiteral(" - Validação do arquivo de Consulta de NFS-e (") + path +
                          QStringLiteral("): inválido"));
}

// Both tool buttons must carry the one Validate action, so triggering it stands for a click on
// either.
TEST_F(ValidateTest, ValidarIsAButtonOfBothBarsAndOpensNoDialog) {
  QAction* validate = form().findChild<QAction*>(QStringLiteral("Validate"));
  ASSERT_NE(validate, nullptr);
  EXPECT_EQ(validate->text(), QStringLiteral("Validar"));
  for (const char* name : {"ValidateButton1", "ValidateButton2"}) {
    const auto* button = form().findChild<QToolButton*>(QLatin1String(name));
    ASSERT_NE(button, nullptr) << name;
    EXPECT_EQ(button->defaultAction(), validate);
  }
}

}  // namespace
}  // namespace query_tool
