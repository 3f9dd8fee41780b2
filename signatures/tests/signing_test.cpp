// What signing writes: both requests in both layouts, both placements and both digests verify
// with our own verifier, and a value changed afterwards does not; signing again replaces the
// signature; the document is written as it came, with one-line base64 values; keys whose
// certificate is out of its dates, documents that are no request and placements that do not
// fit are refused with their reason, and a failed signing writes nothing.

#include <gtest/gtest.h>

#include "binding/binding.h"
#include "signatures/signatures.h"
#include "signatures/testing/test_keys.h"
#include "signatures/tests/requests.h"
#include "test_support/test_support.h"

namespace signatures {
namespace {

using binding::Layout;
using fixture::Replaced;
using testing::Keys;

const SigningKey& CompanyKey() {
  static const SigningKey key = LoadSigningKey(
      Keys().company, std::nullopt, [] { return Password::FirstLineOf(testing::kPassword); });
  return key;
}

std::size_t Count(const std::string& text, const std::string& what) {
  std::size_t n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

class Signing : public ::testing::TestWithParam<fixture::SigningCase> {
 protected:
  std::string Request() const { return GetParam().Request(); }
  SigningOptions Options() const { return {GetParam().placement, GetParam().digest}; }
};

TEST_P(Signing, VerifiesAndAChangedValueDoesNot) {
  const fixture::SigningCase& c = GetParam();
  const std::string signed_ = SignedBytes(Request(), CompanyKey(), Options());

  const VerifiedDocument verified = VerifySignatures(signed_);
  ASSERT_EQ(verified.signatures.size(), 1u);
  const SignatureReport& report = verified.signatures[0];
  EXPECT_TRUE(report.valid) << report.reason;
  EXPECT_FALSE(report.chainChecked);
  const std::string root = c.cancel ? "CancelarNfseEnvio" : "ConsultarNfseRpsEnvio";
  EXPECT_EQ(verified.rootName, root);
  if (c.placement == Placement::Document) {
    EXPECT_EQ(report.signaturePath, root + "/Signature");
    EXPECT_EQ(report.signedPath, root);
  } else {
    EXPECT_EQ(report.signaturePath, root + "/Pedido/Signature");
    EXPECT_EQ(report.signedPath, root + "/Pedido/InfPedidoCancelamento");
  }
  EXPECT_EQ(report.canonicalization, "C14N 1.0");
  EXPECT_EQ(report.signatureMethod, c.digest == Digest::Sha1 ? "RSA-SHA1" : "RSA-SHA256");
  EXPECT_EQ(report.digestMethod, c.digest == Digest::Sha1 ? "SHA-1" : "SHA-256");
  ASSERT_TRUE(report.signer);
  EXPECT_EQ(report.signer->cnpj, testing::kCnpj);

  // One certificate, every base64 value on one line, no line breaks inside the signature.
  EXPECT_EQ(Count(signed_, "<X509Certificate>"), 1u);
  const std::string signature = signed_.substr(signed_.find("<Signature"));
  EXPECT_EQ(signature.find_first_of("\r\n"), signature.size() - 1) << signature;

  const std::string changed = c.cancel ? Replaced(signed_, ">11222333000181<", ">11222333000182<")
                                       : Replaced(signed_, ">99888777000166<", ">99888777000167<");
  ASSERT_NE(changed, signed_);
  const SignatureReport tampered = VerifySignatures(changed).signatures.at(0);
  EXPECT_FALSE(tampered.valid);
  EXPECT_NE(tampered.reason.find("digest of " + report.signedPath), std::string::npos)
      << tampered.reason;
}

TEST_P(Signing, AgainReplacesTheSignatureAtItsPlace) {
  const std::string once = SignedBytes(Request(), CompanyKey(), Options());
  const std::string twice = SignedBytes(once, CompanyKey(), Options());
  EXPECT_EQ(Count(twice, "<Signature "), 1u);
  EXPECT_TRUE(VerifySignatures(twice).signatures.at(0).valid);
}

INSTANTIATE_TEST_SUITE_P(Signatures, Signing, ::testing::ValuesIn(fixture::kSigningCases),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(SigningPlaces, BothPlacementsStandSideBySideAndEachVerifies) {
  const std::string element =
      SignedBytes(fixture::CancelRequest(), CompanyKey(), {Placement::Element, Digest::Sha1});
  const std::string both =
      SignedBytes(element, CompanyKey(), {Placement::Document, Digest::Sha256});
  const VerifiedDocument verified = VerifySignatures(both);
  ASSERT_EQ(verified.signatures.size(), 2u);
  EXPECT_TRUE(verified.signatures[0].valid) << verified.signatures[0].reason;
  EXPECT_TRUE(verified.signatures[1].valid) << verified.signatures[1].reason;
}

TEST(SigningPlaces, TheRestOfTheFileIsWrittenAsItCameCrLfIncluded) {
  const std::string request =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
      "<ConsultarNfseRpsEnvio xmlns=\"" +
      query_documents::RequestNamespace +
      "\">\r\n"
      "  <IdentificacaoRps><Numero xmlns=\"" +
      query_documents::TypesNamespace +
      "\">4</Numero></IdentificacaoRps>\r\n"
      "  <Prestador><Cnpj>99888777000166</Cnpj></Prestador>\r\n"
      "</ConsultarNfseRpsEnvio>\r\n";
  const std::string signed_ = SignedBytes(request, CompanyKey(), {});
  const std::size_t signature = signed_.find("<Signature");
  ASSERT_NE(signature, std::string::npos);
  EXPECT_EQ(signed_.substr(0, signature),
            request.substr(0, request.find("</ConsultarNfseRpsEnvio>")));
  EXPECT_TRUE(signed_.ends_with("</Signature></ConsultarNfseRpsEnvio>\r\n")) << signed_;
  EXPECT_EQ(Count(signed_, "\n"), Count(signed_, "\r\n"));
  EXPECT_TRUE(VerifySignatures(signed_).signatures.at(0).valid);
}

TEST(SigningPlaces, AFileStaysInItsEncoding) {
  const std::string latin1 = Replaced(Replaced(fixture::CancelRequest(), "UTF-8", "ISO-8859-1"),
                                      ">Isento<", ">Isen\xE7\xE3o<");
  std::string utf16 = "\xFF\xFE";
  for (char c : Replaced(fixture::CancelRequest(), "UTF-8", "UTF-16")) {
    utf16 += c;
    utf16 += '\0';
  }
  for (const std::string& request : {latin1, utf16}) {
    const std::string signed_ = SignedBytes(request, CompanyKey(), {});
    EXPECT_EQ(signed_.substr(0, 8), request.substr(0, 8));
    EXPECT_TRUE(VerifySignatures(signed_).signatures.at(0).valid);
  }
  EXPECT_NE(SignedBytes(latin1, CompanyKey(), {}).find(">Isen\xE7\xE3o<"), std::string::npos);
}

TEST(SigningRefusals, SayWhy) {
  const auto password = [] { return Password::FirstLineOf(testing::kPassword); };
  const SigningKey expired = LoadSigningKey(Keys().expired, std::nullopt, password);
  const SigningKey future = LoadSigningKey(Keys().notYetValid, std::nullopt, password);
  const std::string response = "<CancelarNfseResposta xmlns=\"" +
                               cancel_documents::response::TargetNamespace +
                               "\"><Cancelamento/></CancelarNfseResposta>";
  const std::string noId = Replaced(fixture::CancelRequest(), " Id=\"1\"", "");
  struct Refusal {
    const char* name;
    std::string document;
    const SigningKey* key;
    Placement placement;
    std::string reason;
  } refusals[] = {
      {"expired", fixture::CancelRequest(), &expired, Placement::Document,
       "the certificate has expired (valid from 2020-01-01T00:00:00Z to 2020-12-31T23:59:59Z)"},
      {"not yet valid", fixture::CancelRequest(), &future, Placement::Document,
       "the certificate is not valid yet (valid from 2090-01-01T00:00:00Z"},
      {"a response", response, &CompanyKey(), Placement::Document,
       "not a request to sign: its root element is \"CancelarNfseResposta\""},
      {"not XML", "<CancelarNfseEnvio>", &CompanyKey(), Placement::Document,
       "not a well-formed XML document"},
      {"a query by its element", fixture::QueryRequest(), &CompanyKey(), Placement::Element,
       "the query request is signed as a whole document"},
      {"an element without Id", noId, &CompanyKey(), Placement::Element,
       "InfPedidoCancelamento has no Id"},
      {"an Id no reference can name",
       Replaced(fixture::CancelRequest(), " Id=\"1\"", " Id=\"a') or ('\""), &CompanyKey(),
       Placement::Element, "cannot be referenced"},
  };
  for (const Refusal& r : refusals) {
    try {
      SignedBytes(r.document, *r.key, {r.placement, Digest::Sha1});
      ADD_FAILURE() << r.name << " was signed";
    } catch (const Error& e) {
      EXPECT_NE(std::string(e.what()).find(r.reason), std::string::npos)
          << r.name << ": " << e.what();
    }
  }
}

TEST(SigningRefusals, AFailedSigningOfAFileWritesNothing) {
  test_support::TempFolder folder;
  const std::string response = "<CancelarNfseResposta/>";
  const auto file = folder.Write("response.xml", response);
  EXPECT_THROW(SignFile(file, file, CompanyKey(), {}), Error);
  EXPECT_EQ(test_support::ReadBytes(file), response);

  const auto request = folder.Write("request.xml", fixture::CancelRequest());
  SignFile(request, request, CompanyKey(), {});
  EXPECT_TRUE(VerifySignatures(test_support::ReadBytes(request)).signatures.at(0).valid);
}

}  // namespace
}  // namespace signatures
