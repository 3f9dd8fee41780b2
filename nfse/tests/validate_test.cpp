// nfse validate: findings and verdict lines, the JSON report, exit statuses, the platform's own
// schema folder and envelopes.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "checks/schemas.h"
#include "checks/tests/samples.h"
#include "nfse/tests/samples.h"
#include "test_support/test_support.h"

namespace nfse {
namespace {

using testing::LinesOf;
using testing::RunNfse;

// Replaces the 14-character CNPJ with its first 13 characters. This leaves the cancel request well
// formed but one length finding short of valid.
std::string Broken() {
  std::string request = checks::testing::CancelRequest();
  request.replace(request.find("11222333000181"), 14, "1122233300018");
  return request;
}

TEST(Validate, TellsEachFindingOnALineThenEachFilesVerdict) {
  const test_support::TempFolder folder;
  const std::string valid = folder.Write("valid.xml", checks::testing::QueryRequest()).string();
  const std::string broken = folder.Write("broken.xml", Broken()).string();
  const testing::Ran ran = RunNfse({"validate", valid, broken});
  EXPECT_EQ(ran.status, kFailed);
  // Findings come first, each with its line when known, and each file's verdict comes last;
  // nothing goes to standard error, even for the invalid file.
  EXPECT_EQ(LinesOf(ran.out),
            (std::vector<std::string>{
                valid + ": válido",
                broken + ":7: Pedido/InfPedidoCancelamento/IdentificacaoNfse/Cnpj: Cnpj: deve ter "
                         "14 caracteres; tem 13",
                broken + ": inválido"}));
  EXPECT_EQ(ran.err, "");
  EXPECT_EQ(RunNfse({"validate", valid}).status, kSucceeded);

  // A folder given as a file cannot be read, yet it still gets its verdict line at the end.
  const testing::Ran missing = RunNfse({"validate", folder.path().string()});
  EXPECT_EQ(missing.status, kFailed);
  EXPECT_EQ(LinesOf(missing.out).back(), folder.path().string() + ": inválido");
}

TEST(Validate, JsonHasOneObjectPerFile) {
  // Changing the last digit of the CPF gives a warning, not a problem, so the response stays valid
  // and the run succeeds.
  std::string warned = checks::testing::QueryResponse();
  warned.replace(warned.find("52998224725"), 11, "52998224724");
  const testing::Ran ran = RunNfse({"validate", "--format", "json", "-"}, warned);
  EXPECT_EQ(ran.status, kSucceeded);
  const nlohmann::json report = nlohmann::json::parse(ran.out);
  ASSERT_EQ(report.size(), 1u);
  EXPECT_EQ(report[0]["file"], "-");
  EXPECT_EQ(report[0]["document"], "ConsultarNfseRpsResposta");
  EXPECT_EQ(report[0]["layout"], "service");
  EXPECT_EQ(report[0]["valid"], true);
  EXPECT_EQ(report[0]["problems"], nlohmann::json::array());
  ASSERT_EQ(report[0]["warnings"].size(), 1u);
  EXPECT_EQ(report[0]["warnings"][0]["path"],
            "CompNfse/Nfse/InfNfse/TomadorServico/IdentificacaoTomador/CpfCnpj/Cpf");
  EXPECT_TRUE(report[0]["warnings"][0]["line"].is_number());

  const nlohmann::json unreadable =
      nlohmann::json::parse(RunNfse({"validate", "--format", "json", "-"}, "<a").out);
  EXPECT_EQ(unreadable[0]["valid"], false);
  EXPECT_EQ(unreadable[0]["document"], nullptr);
  EXPECT_EQ(unreadable[0]["layout"], nullptr);
  EXPECT_EQ(unreadable[0]["problems"][0]["line"], 1);
}

TEST(Validate, AnEnvelopeIsCheckedByTheMessageItCarries) {
  // Takes the request from its first p1-prefixed element onward, which leaves the XML declaration
  // out of the envelope's body.
  const std::string envelope =
      "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>" +
      Broken().substr(Broken().find("<p1:")) + "</s:Body></s:Envelope>";
  const std::vector<std::string> lines = LinesOf(RunNfse({"validate", "-"}, envelope).out);
  // One line says the file is an envelope, then comes the carried message's finding, then the
  // verdict under the name shown for "-".
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_NE(lines[0].find("envelope SOAP"), std::string::npos) << lines[0];
  EXPECT_NE(lines[1].find("Cnpj: deve ter 14 caracteres; tem 13"), std::string::npos) << lines[1];
  EXPECT_EQ(lines[2], "standard input: inválido");
}

TEST(Validate, TheSchemasOfAFolderOrAUsageError) {
  const test_support::TempFolder folder;
  // A folder holding exactly the built-in schemas must give the same output as running without
  // --schemas.
  for (const checks::SchemaFile& file : checks::BuiltInSchemaFiles())
    folder.Write(std::string(file.name), file.text);
  const std::string broken = folder.Write("broken.xml", Broken()).string();
  const testing::Ran own = RunNfse({"validate", "--schemas", folder.path().string(), broken});
  EXPECT_EQ(own.out, RunNfse({"validate", broken}).out);

  // One unreadable schema makes the whole folder unusable. That is a usage error naming the folder
  // and the bad file, reported before any file is checked.
  folder.Write("tipos_v03.xsd", "<not-a-schema");
  const testing::Ran unusable = RunNfse({"validate", "--schemas", folder.path().string(), broken});
  EXPECT_EQ(unusable.status, kUsageError);
  EXPECT_EQ(unusable.out, "");
  EXPECT_EQ(unusable.err.rfind("nfse: " + folder.path().string() + ": ", 0), 0u) << unusable.err;
  EXPECT_NE(unusable.err.find("tipos_v03.xsd"), std::string::npos) << unusable.err;

  EXPECT_EQ(RunNfse({"validate"}).status, kUsageError);
  EXPECT_EQ(RunNfse({"validate", "--format", "xml", broken}).status, kUsageError);
}

}  // namespace
}  // namespace nfse
