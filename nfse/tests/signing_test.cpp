// nfse sign and nfse verify in the test's process: the password from a file (never an option;
// the environment and the terminal are the program test's), both placements and digests, nothing
// written on a failure, every signature of documents and envelopes reported in text and JSON with
// the exit statuses, and convert's word that a signed document's signatures do not survive it.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "nfse/signing_commands.h"
#include "nfse/tests/samples.h"
#include "signatures/testing/test_keys.h"
#include "test_support/test_support.h"

namespace nfse::testing {
namespace {

using signatures::testing::Keys;

// Each test gets a fresh temporary folder that already holds the password file. The helpers
// resolve names inside that folder, so the files of different tests never meet.
class Signing : public ::testing::Test {
 protected:
  // Only names a file in the folder and does not create it, so tests can check that a failed
  // command left no output there.
  std::string Path(const char* name) const { return (folder_ / name).string(); }
  std::string Write(const char* name, const std::string& bytes) const {
    return folder_.Write(name, bytes).string();
  }
  std::string Read(const std::string& path) const { return test_support::ReadBytes(path); }
  // The company key, which the password file opens, as the first test's successful sign shows.
  std::string Key() const { return Keys().company.string(); }
  // `nfse sign --key KEY --password-file FILE` and the rest.
  Ran Sign(const std::string& key, std::vector<std::string> rest) const {
    // The caller's words are appended after the password file, so options such as --placement
    // still come before the input and output paths.
    std::vector<std::string> args = {"sign", "--key", key, "--password-file", password_};
    args.insert(args.end(), rest.begin(), rest.end());
    return RunNfse(args);
  }

  test_support::TempFolder folder_;
  // Members are initialised in declaration order, so folder_ is built before this calls Write;
  // moving this field above folder_ would write into a folder that does not exist yet.
  std::string password_ = Write("password", std::string(signatures::testing::kPassword) + "\n");
};

TEST_F(Signing, APasswordFromAFileNeverAnOptionAndAFailureWritesNothing) {
  const std::string request = Write("request.xml", SpecifiedCancelRequest());
  const Ran signed_ = Sign(Key(), {request, Path("signed.xml")});
  EXPECT_EQ(signed_.status, kSucceeded) << signed_.err;
  EXPECT_EQ(RunNfse({"verify", Path("signed.xml")}).status, kSucceeded);

  // Built by hand rather than through Sign, so that a different password file can be named.
  const Ran wrong = RunNfse({"sign", "--key", Key(), "--password-file", Write("wrong", "not it\n"),
                             request, Path("wrong.xml")});
  EXPECT_EQ(wrong.status, kFailed);
  EXPECT_EQ(wrong.err, "nfse: " + Key() + ": wrong password: it does not open the key\n");
  EXPECT_FALSE(std::filesystem::exists(Path("wrong.xml")));

  const std::string response = Write("response.xml", SpecifiedCancelResponse());
  // The response is both input and output; the failed sign must leave it byte for byte as it was.
  const Ran notARequest = Sign(Key(), {response, response});
  EXPECT_EQ(notARequest.status, kFailed);
  EXPECT_EQ(LinesOf(notARequest.err).size(), 1u);
  EXPECT_EQ(Read(response), SpecifiedCancelResponse());
  // An expired certificate is refused with its validity period in the message, and no file is
  // written.
  const Ran expired = Sign(Keys().expired.string(), {request, Path("expired.xml")});
  EXPECT_NE(expired.err.find("the certificate has expired (valid from 2020-01-01T00:00:00Z"),
            std::string::npos)
      << expired.err;
  EXPECT_FALSE(std::filesystem::exists(Path("expired.xml")));

  // No option takes a password.
  EXPECT_EQ(RunNfse({"sign", "--key", Key(), "--password", "x", request, Path("x.xml")}).status,
            kUsageError);
}

// The default is a signature on the root with RSA-SHA1. The element placement signs
// InfPedidoCancelamento, and --digest sha256 picks RSA-SHA256. A separate key with its --cert
// certificate signs like the bundled key.
TEST_F(Signing, PlacementsDigestsAndKeysAsTheOptionsName) {
  const std::string request = Path("request.xml");
  const struct {
    std::string key;
    std::vector<std::string> options;
    std::string signedPath;
    std::string method;
  } cases[] = {
      {Key(), {}, "CancelarNfseEnvio", "RSA-SHA1"},
      {Keys().companyLegacy.string(),
       {"--placement", "element", "--digest", "sha256"},
       "CancelarNfseEnvio/Pedido/InfPedidoCancelamento",
       "RSA-SHA256"},
      {Keys().companyKey.string(),
       {"--cert", Keys().companyCertificate.string(), "--placement", "element"},
       "CancelarNfseEnvio/Pedido/InfPedidoCancelamento",
       "RSA-SHA1"},
  };
  for (const auto& c : cases) {
    // Rewrites the unsigned request, because the previous case signed it in place.
    Write("request.xml", SpecifiedCancelRequest());
    std::vector<std::string> rest = c.options;
    rest.insert(rest.end(), {request, request});  // in place
    const Ran signed_ = Sign(c.key, rest);
    ASSERT_EQ(signed_.status, kSucceeded) << signed_.err;
    const Ran verified = RunNfse({"verify", "--format", "json", request});
    ASSERT_EQ(verified.status, kSucceeded) << verified.out << verified.err;
    // The JSON holds one report per file, and only one file was verified.
    const auto report = nlohmann::json::parse(verified.out).at(0);
    EXPECT_EQ(report["document"], "CancelarNfseEnvio");
    ASSERT_EQ(report["signatures"].size(), 1u);
    EXPECT_EQ(report["signatures"][0]["path"], c.signedPath);
    EXPECT_EQ(report["signatures"][0]["signature_method"], c.method);
  }
  // An unknown placement word is a usage error, not a failure.
  EXPECT_EQ(Sign(Key(), {"--placement", "inside", request, request}).status, kUsageError);
}

TEST_F(Signing, VerifyReportsEachSignatureOfEachFileAndFailsOnAnyThatDoesNotHold) {
  const std::string request = Write("request.xml", SpecifiedQueryRequest());
  ASSERT_EQ(Sign(Key(), {request, request}).status, kSucceeded);
  const std::string signed_ = Read(request);
  std::string changed = signed_;
  // Swaps one seven-character text for another of the same length after signing, so the file still
  // parses but its digest no longer matches.
  changed.replace(changed.find(">UNICA<"), 7, ">OUTRA<");
  const std::string tampered = Write("tampered.xml", changed);
  const std::string unsigned_ = Write("unsigned.xml", SpecifiedCancelRequest());
  const std::string notXml = Write("not.xml", "not xml");
  // The signed request carried by an envelope, as text of its part.
  std::string escaped;
  // Escaping only < and & is enough for the signed request to be character data inside
  // nfseDadosMsg. The good run below shows that verify takes back the very bytes that were signed.
  for (char c : signed_)
    escaped += c == '<' ? std::string("&lt;") : c == '&' ? "&amp;" : std::string(1, c);
  const std::string envelope =
      Write("envelope.xml",
            kDeclaration +
                "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\">"
                "<soap:Body><ConsultarNfseRps><nfseDadosMsg>" +
                escaped + "</nfseDadosMsg></ConsultarNfseRps></soap:Body></soap:Envelope>");

  const Ran good = RunNfse({"verify", request, envelope});
  EXPECT_EQ(good.status, kSucceeded) << good.out << good.err;
  EXPECT_EQ(good.err, "");
  // The text report gives the file and document, then each signature's number, path, target and
  // verdict, then the signer's name and CNPJ.
  EXPECT_NE(good.out.find(request +
                          ": ConsultarNfseRpsEnvio\n  signature 1 "
                          "(ConsultarNfseRpsEnvio/Signature) of ConsultarNfseRpsEnvio: "
                          "valid\n    signer: " +
                          std::string(signatures::testing::kCompanyName) + ", CNPJ " +
                          signatures::testing::kCnpj),
            std::string::npos)
      << good.out;

  // Every file gets a report even when it fails. Only the unsigned file and the one that is not
  // XML also write a line to standard error; the tampered one fails through its report.
  const Ran bad = RunNfse({"verify", "--format", "json", request, tampered, unsigned_, notXml});
  EXPECT_EQ(bad.status, kFailed);
  EXPECT_EQ(LinesOf(bad.err).size(), 2u) << bad.err;  // the unsigned file and the one not XML
  const auto reports = nlohmann::json::parse(bad.out);
  ASSERT_EQ(reports.size(), 4u);
  EXPECT_EQ(reports[0]["signatures"][0]["valid"], true);
  EXPECT_EQ(reports[1]["signatures"][0]["valid"], false);
  EXPECT_EQ(reports[1]["signatures"][0]["reason"],
            "the digest of ConsultarNfseRpsEnvio does not match: it changed after signing");
  EXPECT_EQ(reports[1]["signatures"][0]["cnpj"], signatures::testing::kCnpj);
  // A timestamp such as 2020-01-01T00:00:00Z: 4+1+2+1+2 for the date, 1 for T, 2+1+2+1+2 for the
  // time and 1 for Z make 20.
  EXPECT_EQ(reports[1]["signatures"][0]["not_after"].get<std::string>().size(), 20u);
  EXPECT_EQ(reports[2]["error"], "it holds no signature");
  EXPECT_TRUE(reports[3]["error"].is_string());
  EXPECT_TRUE(reports[3]["document"].is_null());

  // With the issuing CA the chain is checked. Another CA fails the run, and a --trust file that
  // holds no certificate is a usage error.
  const Ran trusted = RunNfse({"verify", "--trust", Keys().ca.string(), request});
  EXPECT_EQ(trusted.status, kSucceeded) << trusted.out;
  EXPECT_NE(trusted.out.find("chain: checked"), std::string::npos);
  EXPECT_EQ(RunNfse({"verify", "--trust", Keys().otherCa.string(), request}).status, kFailed);
  EXPECT_EQ(RunNfse({"verify", "--trust", unsigned_, request}).status, kUsageError);
  EXPECT_EQ(RunNfse({"verify", "--format", "xml", request}).status, kUsageError);
}

TEST_F(Signing, ConvertSaysThatASignedDocumentsSignaturesNoLongerHold) {
  const std::string request = Write("request.xml", SpecifiedCancelRequest());
  // An unsigned request converts silently, so the warning below is due to the signature alone.
  const Ran plain = RunNfse({"convert", "--to", "service", request, Path("plain.xml")});
  EXPECT_EQ(plain.err, "");
  ASSERT_EQ(Sign(Key(), {request, request}).status, kSucceeded);
  const Ran signed_ = RunNfse({"convert", "--to", "service", request, Path("converted.xml")});
  EXPECT_EQ(signed_.status, kSucceeded);
  EXPECT_EQ(signed_.err, "nfse: " + request +
                             ": its signatures no longer hold in the converted document; sign it "
                             "again\n");
}

}  // namespace
}  // namespace nfse::testing
