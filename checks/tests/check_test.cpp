/*
 * Exercises Check and CheckFile against the samples. Each valid kind must give no finding at all,
 * and each broken copy, made by editing one spot of a sample with Replaced, must give exactly one
 * Problem whose line, path and message are compared. Separate tests cover input that does not
 * parse or is no known document, the specified layout, warnings that leave the verdict valid,
 * caller-supplied examiners, and reading files. LineOf computes the expected line from the same
 * broken text that was checked, and Shown renders a report for the failure output.
 */
#include "checks/checks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "checks/tests/samples.h"
#include "files/tests/hostile_paths.h"
#include "test_support/test_support.h"

namespace checks {
namespace {

using binding::Layout;
using testing::Namespace;

// The namespace of the query request, built under the configured schema host; an unprefixed child
// of a QueryRequest root falls into it, which the "namespace" case and the specified-layout test
// rely on.
const std::string kRequestNs = Namespace("servico_consultar_nfse_rps_envio_v03.xsd");

// `document` with `from` replaced by `to`; the test fails when `from` is not there.
std::string Replaced(std::string document, const std::string& from, const std::string& to) {
  // Only the first occurrence is replaced. EXPECT_NE does not stop the test, so a missing `from`
  // is reported and the document comes back unchanged, leaving later expectations to fail on their
  // own.
  const std::size_t at = document.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) document.replace(at, from.size(), to);
  return document;
}

// The line `text` starts on in `document`.
std::int64_t LineOf(const std::string& document, const std::string& text) {
  // Lines count from 1: the result is one more than the newlines before the first match, so in
  // QueryRequest "<tipos:Serie>" follows four newlines and gives 5; a later repeat of `text` is
  // never the one measured.
  const std::size_t at = document.find(text);
  return 1 + std::count(document.begin(), document.begin() + static_cast<std::ptrdiff_t>(at), '\n');
}

// Renders the findings one per line as the line number, a colon and Described, for failure output
// only.
std::string Shown(const Report& report) {
  std::string shown;
  for (const Finding& f : report.findings)
    shown += std::to_string(f.line) + ": " + Described(f) + "\n";
  return shown;
}

// Every sample must give no finding of any severity, not merely no problem, and must be recognised
// in the service layout.
TEST(Check, ADocumentOfEachKindIsValidWithNothingToTell) {
  for (const std::string& document :
       {testing::CancelRequest(), testing::CancelResponse(), testing::QueryRequest(),
        testing::QueryResponse(), testing::QueryResponseWithMessages()}) {
    const Report report = Check(document);
    EXPECT_TRUE(report.Valid()) << Shown(report) << document;
    EXPECT_TRUE(report.findings.empty()) << Shown(report);
    EXPECT_EQ(report.layout, Layout::Service);
  }
  // The reported document name is the root's local name, as listed in kDocumentSchemas.
  EXPECT_EQ(Check(testing::QueryRequest()).document, "ConsultarNfseRpsEnvio");
}

// One case: `rule` labels the failure output, `path` starts below the root and is empty when the
// finding is on the root itself, and `message` starts with the element's local name.
struct Broken {
  const char* rule;
  std::string document;
  std::string offending;  // the text of the line the finding must name
  std::string path;
  std::string message;
};

// One broken document per kind of rule; each gives exactly one problem.
std::vector<Broken> BrokenDocuments() {
  const std::string cancel = testing::CancelRequest();
  const std::string query = testing::QueryRequest();
  const std::string response = testing::CancelResponse();
  const std::string types = testing::kTypes;
  // Worked cases: the Cnpj loses its last digit, leaving 13 of 14; a CodigoCancelamento of two
  // spaces counts as 0 characters; sixteen digits exceed 15; the Prestador block, copied with its
  // exact indentation, is removed, so the finding falls on the root's line with an empty path; an
  // unprefixed Cnpj takes the request's default namespace; Pedido is moved into the types
  // namespace; Id is lowercased and named as @id.
  return {
      {"length", Replaced(cancel, "11222333000181", "1122233300018"), "<tipos:Cnpj>",
       "Pedido/InfPedidoCancelamento/IdentificacaoNfse/Cnpj",
       "Cnpj: deve ter 14 caracteres; tem 13"},
      {"empty", Replaced(cancel, ">2</tipos:CodigoCancelamento>", ">  </tipos:CodigoCancelamento>"),
       "<tipos:CodigoCancelamento>", "Pedido/InfPedidoCancelamento/CodigoCancelamento",
       "CodigoCancelamento: deve ter ao menos 1 caractere; tem 0"},
      {"most characters", Replaced(query, "UNICA", "SERIE1"), "<tipos:Serie>",
       "IdentificacaoRps/Serie", "Serie: deve ter no máximo 5 caracteres; tem 6"},
      {"digits", Replaced(query, ">45<", ">1234567890123456<"), "<tipos:Numero>",
       "IdentificacaoRps/Numero",
       "Numero: deve ter no máximo 15 dígitos; «1234567890123456» tem mais"},
      {"pattern", Replaced(query, ">1</tipos:Tipo>", ">4</tipos:Tipo>"), "<tipos:Tipo>",
       "IdentificacaoRps/Tipo", "Tipo: deve ser 1, 2 ou 3; é «4»"},
      {"type", Replaced(response, "2020-11-20T14:48:43", "20/11/2020"), "<tipos:DataHora>",
       "Cancelamento/Confirmacao/InfConfirmacaoCancelamento/DataHora",
       "DataHora: deve ser uma data e hora como 2020-11-20T14:48:43; é «20/11/2020»"},
      {"missing",
       Replaced(query,
                "  <Prestador>\n    <tipos:Cnpj>11222333000181</tipos:Cnpj>\n"
                "    <tipos:InscricaoMunicipal>123456</tipos:InscricaoMunicipal>\n  </Prestador>\n",
                ""),
       "<ConsultarNfseRpsEnvio", "", "ConsultarNfseRpsEnvio: falta Prestador"},
      {"order",
       Replaced(query, "<tipos:Serie>UNICA</tipos:Serie>\n    <tipos:Tipo>1</tipos:Tipo>",
                "<tipos:Tipo>1</tipos:Tipo>\n    <tipos:Serie>UNICA</tipos:Serie>"),
       "<tipos:Tipo>", "IdentificacaoRps/Tipo", "Tipo: fora de ordem: Serie deve vir antes"},
      {"choice",
       Replaced(testing::QueryResponse(), "</r:CompNfse>\n",
                "</r:CompNfse>\n<ListaMensagemRetorno><MensagemRetorno><Codigo>E4</Codigo>"
                "<Mensagem>x</Mensagem></MensagemRetorno></ListaMensagemRetorno>\n"),
       "<ListaMensagemRetorno>", "ListaMensagemRetorno",
       "ListaMensagemRetorno: não é permitido aqui: nada pode vir depois de CompNfse"},
      {"namespace",
       Replaced(query, "<tipos:Cnpj>11222333000181</tipos:Cnpj>", "<Cnpj>11222333000181</Cnpj>"),
       "<Cnpj>", "Prestador/Cnpj",
       "Cnpj: está no namespace «" + kRequestNs + "»; o esquema o quer no namespace «" + types +
           "»"},
      {"no namespace",
       Replaced(Replaced(cancel, "<Pedido>", "<tipos:Pedido>"), "</Pedido>", "</tipos:Pedido>"),
       "<tipos:Pedido>", "Pedido",
       "Pedido: está no namespace «" + types + "»; o esquema o quer em nenhum namespace"},
      {"attribute", Replaced(cancel, "Id=\"ID1\"", "id=\"ID1\""), "<tipos:InfPedidoCancelamento",
       "Pedido/InfPedidoCancelamento/@id", "InfPedidoCancelamento: o atributo id não é permitido"},
      {"text", Replaced(query, "<IdentificacaoRps>", "<IdentificacaoRps>RPS"), "<IdentificacaoRps>",
       "IdentificacaoRps", "IdentificacaoRps: não pode conter texto, só elementos"},
  };
}

// ASSERT_EQ on the count returns from the whole test, so one case with the wrong number of
// findings leaves the later cases unchecked.
TEST(Check, EachBrokenRuleIsOneProblemWithItsLinePathAndMessage) {
  for (const Broken& broken : BrokenDocuments()) {
    const Report report = Check(broken.document);
    EXPECT_FALSE(report.Valid()) << broken.rule;
    ASSERT_EQ(report.findings.size(), 1u) << broken.rule << "\n" << Shown(report);
    const Finding& found = report.findings[0];
    EXPECT_EQ(found.severity, Severity::Problem) << broken.rule;
    // The expected line is that of the first occurrence of `offending` in the broken text, which
    // an edit may have shifted from the sample's.
    EXPECT_EQ(found.line, LineOf(broken.document, broken.offending)) << broken.rule;
    EXPECT_EQ(found.path, broken.path) << broken.rule;
    EXPECT_EQ(found.message, broken.message) << broken.rule;
  }
}

// Malformed XML carries the parser's own message with its line and column; a well-formed root
// outside the four documents lists them in kDocumentSchemas order; a SOAP envelope gets how to
// unwrap it. None of these yields a document name.
TEST(Check, WhatDoesNotReadOrIsNoDocumentIsOneProblem) {
  const struct {
    std::string bytes;
    std::int64_t line;
    std::string message;
  } cases[] = {
      {"<a>\n<b></a>", 2,
       "não é XML bem formado: Opening and ending tag mismatch: b line 2 and a (linha 2, coluna "
       "8)"},
      {"", 1, "não é XML bem formado: Document is empty (linha 1, coluna 1)"},
      {"<xsd:schema xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\"/>", 1,
       "o elemento raiz schema não é de nenhum destes documentos: CancelarNfseEnvio, "
       "CancelarNfseResposta, ConsultarNfseRpsEnvio, ConsultarNfseRpsResposta"},
      {"<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"/>", 1,
       "é um envelope SOAP: extraia a mensagem com \"nfse unwrap\" e valide-a"},
  };
  for (const auto& c : cases) {
    const Report report = Check(c.bytes);
    EXPECT_FALSE(report.Valid());
    ASSERT_EQ(report.findings.size(), 1u) << Shown(report);
    EXPECT_EQ(report.findings[0].line, c.line);
    EXPECT_EQ(report.findings[0].message, c.message);
    EXPECT_EQ(report.document, std::nullopt);
  }
}

// Root and children sit in the request's namespace with no types namespace declared and an
// unprefixed Numero; the report names the specified layout and holds one finding quoting the
// conversion command.
TEST(Check, AFileInTheSpecifiedLayoutIsRefusedWithHowToConvertIt) {
  const std::string specified = "<ConsultarNfseRpsEnvio xmlns=\"" + kRequestNs +
                                "\"><IdentificacaoRps><Numero>1</Numero></IdentificacaoRps>"
                                "</ConsultarNfseRpsEnvio>";
  const Report report = Check(specified);
  EXPECT_FALSE(report.Valid());
  EXPECT_EQ(report.layout, Layout::Specified);
  ASSERT_EQ(report.findings.size(), 1u) << Shown(report);
  EXPECT_NE(report.findings[0].message.find("nfse convert --to service"), std::string::npos);
}

// Worked digits: for the body 529982247, weights 2 to 10 from the right give 295, remainder 9,
// first digit 11 - 9 = 2; with that 2 appended, weights 2 to 11 give 314, remainder 6, second
// digit 5. So a Cpf ending in 24 is told to end in 25, as a warning.
TEST(Check, CheckDigitsAndFutureDatesWarnWithoutChangingTheVerdict) {
  std::string document =
      Replaced(testing::QueryResponse(), "<Cpf>52998224725</Cpf>", "<Cpf>52998224724</Cpf>");
  document =
      Replaced(document, "<DataEmissao>2020-11-20T14:48:43", "<DataEmissao>2031-01-01T00:00:00");
  Options options;
  // Fixing now at 2030-06-01 makes the 2031 emission date future whatever the real clock says,
  // while the sample's 2020 dates stay past.
  options.now = std::chrono::sys_days{std::chrono::year(2030) / 6 / 1};
  const Report report = Check(document, options);
  EXPECT_TRUE(report.Valid()) << Shown(report);
  const std::vector<Finding> warnings = report.Of(Severity::Warning);
  ASSERT_EQ(warnings.size(), 2u) << Shown(report);
  EXPECT_EQ(warnings[0].path, "CompNfse/Nfse/InfNfse/DataEmissao");
  EXPECT_EQ(warnings[0].line, LineOf(document, "<DataEmissao>"));
  EXPECT_EQ(warnings[0].message, "DataEmissao: «2031-01-01T00:00:00» está no futuro");
  EXPECT_EQ(warnings[1].path,
            "CompNfse/Nfse/InfNfse/TomadorServico/IdentificacaoTomador/CpfCnpj/Cpf");
  EXPECT_EQ(warnings[1].message,
            "Cpf: dígitos verificadores errados: «52998224724» deveria terminar em 25");
  // Described puts the path first, then "aviso" for a warning, then the message.
  EXPECT_EQ(Described(warnings[1]).find(warnings[1].path + ": aviso: Cpf: "), 0u);

  // A date far beyond the clock's range in nanoseconds is still later than now.
  const std::string far = Replaced(testing::QueryResponse(), "<DataEmissao>2020-11-20T14:48:43",
                                   "<DataEmissao>9999-12-31T23:59:59Z");
  // Default options here, and the Cpf is intact, so the one warning is the date.
  EXPECT_EQ(Check(far).Of(Severity::Warning).size(), 1u);
}

// The examiner a caller brings (the signature check, for one) runs on documents only, after the
// schemas, and its problems make the file invalid.
TEST(Check, ExaminersFindingsJoinTheReport) {
  Options options;
  std::vector<std::string> examined;
  // The first examiner records each document name it sees and checks that it gets a parsed
  // document and the untouched bytes, declaration first; its Note leaves the verdict valid.
  options.examiners.push_back([&](const Examined& file) {
    examined.push_back(std::string(file.documentName));
    EXPECT_NE(file.document, nullptr);
    EXPECT_EQ(file.bytes.substr(0, 5), "<?xml");
    return std::vector<Finding>{
        {Severity::Note, 12, "Cancelamento/Signature", "assinatura válida"}};
  });
  const Report valid = Check(testing::CancelResponse(), options);
  EXPECT_TRUE(valid.Valid());
  EXPECT_EQ(valid.Of(Severity::Note).size(), 1u);

  // A second examiner returning a Problem: both run, and its finding follows the first's, so
  // examiner findings are appended in the order the examiners were added.
  options.examiners.push_back([](const Examined&) {
    return std::vector<Finding>{
        {Severity::Problem, 12, "Cancelamento/Signature", "assinatura inválida"}};
  });
  const Report invalid = Check(testing::CancelResponse(), options);
  EXPECT_FALSE(invalid.Valid());
  ASSERT_EQ(invalid.findings.size(), 2u);
  EXPECT_EQ(invalid.findings[1].message, "assinatura inválida");

  // A root outside the four documents stops before the examiners, so `examined` holds one name
  // from each earlier Check; the second examiner records nothing.
  Check("<not-a-document/>", options);
  EXPECT_EQ(examined, (std::vector<std::string>{"CancelarNfseResposta", "CancelarNfseResposta"}));
}

// The appended second MensagemRetorno draws the only finding, and its path carries index 1, so
// indexes count from zero.
TEST(Check, EveryReturnMessageIsNamedByItsIndex) {
  const std::string two =
      Replaced(testing::QueryResponseWithMessages(), "</t:ListaMensagemRetorno>",
               "<t:MensagemRetorno><t:Codigo>E12345</t:Codigo><t:Mensagem>m</t:Mensagem>"
               "</t:MensagemRetorno></t:ListaMensagemRetorno>");
  const Report report = Check(two);
  ASSERT_EQ(report.findings.size(), 1u) << Shown(report);
  EXPECT_EQ(report.findings[0].path, "ListaMensagemRetorno/MensagemRetorno[1]/Codigo");
}

TEST(CheckFiles, AFileIsCheckedUnchangedAndWhatIsNoFileFailsAtOnce) {
  const test_support::TempFolder folder;
  const auto path = folder.Write("request.xml", testing::QueryRequest());
  // Both the bytes and the modification time must be unchanged after the check, so CheckFile only
  // reads.
  const auto before = std::filesystem::last_write_time(path);
  EXPECT_TRUE(CheckFile(path).Valid());
  EXPECT_EQ(test_support::ReadBytes(path), testing::QueryRequest());
  EXPECT_EQ(std::filesystem::last_write_time(path), before);

  // `keep` is handed to PlatformHostilePaths and lives to the end of the test, holding whatever it
  // stores there; an absent file is added as one more path that cannot be read.
  std::vector<std::shared_ptr<void>> keep;
  std::vector<files::test::HostilePath> hostile =
      files::test::PlatformHostilePaths(folder.path(), keep);
  hostile.push_back({folder / "absent.xml", "", false});
  for (const files::test::HostilePath& h : hostile) {
    const Report report = CheckFile(h.path);
    ASSERT_EQ(report.findings.size(), 1u) << h.path;
    // rfind from position 0 can match only at the start, so this asks that the message begin with
    // the prefix.
    EXPECT_EQ(report.findings[0].message.rfind("o arquivo não pôde ser lido: could not read: ", 0),
              0u)
        << report.findings[0].message;
  }
}

}  // namespace
}  // namespace checks
