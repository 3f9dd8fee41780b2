// Verifying what others wrote: hostile signatures fail one by one with their reason and never
// make the verifier follow anything but the document itself; trust anchors check the chain and
// tell a broken chain from a broken signature.

#include <gtest/gtest.h>

#include "signatures/signatures.h"
#include "signatures/testing/test_keys.h"
#include "signatures/tests/requests.h"
#include "test_support/test_support.h"

namespace signatures {
namespace {

using fixture::Replaced;
using testing::Keys;

const std::string& Signed() {
  static const std::string signed_ = [] {
    const SigningKey key = LoadSigningKey(Keys().company, std::nullopt,
                                          [] { return Password::FirstLineOf(testing::kPassword); });
    return SignedBytes(fixture::CancelRequest(), key, {Placement::Element, Digest::Sha1});
  }();
  return signed_;
}

// The base64 body of a PEM certificate, as X509Certificate carries it.
std::string CertificateValue(const std::filesystem::path& pem) {
  std::string text = test_support::ReadBytes(pem);
  text = text.substr(text.find('\n') + 1);
  text = text.substr(0, text.find("-----END"));
  std::erase(text, '\n');
  return text;
}

struct Hostile {
  const char* name;
  std::string document;
  std::string reason;
};

void PrintTo(const Hostile& h, std::ostream* out) { *out << h.name; }

std::vector<Hostile> HostileSignatures() {
  const std::string& s = Signed();
  const std::string enveloped = "http://www.w3.org/2000/09/xmldsig#enveloped-signature";
  const std::string value = s.substr(s.find("<SignatureValue>") + 16, 20);
  const std::string certificate = s.substr(s.find("<X509Certificate>") + 17, 20);
  return {
      {"ReferenceToAMissingId", Replaced(s, "URI=\"#1\"", "URI=\"#nope\""),
       "no element carries the Id \"nope\""},
      {"TwoElementsWithTheSameId",
       Replaced(s, "<CodigoCancelamento>", "<CodigoCancelamento Id=\"1\">"),
       "2 elements carry the Id \"1\""},
      {"XPathTransform", Replaced(s, enveloped, "http://www.w3.org/TR/1999/REC-xpath-19991116"),
       "the transform \"http://www.w3.org/TR/1999/REC-xpath-19991116\" is not allowed"},
      {"XsltTransform", Replaced(s, enveloped, "http://www.w3.org/TR/1999/REC-xslt-19991116"),
       "the transform \"http://www.w3.org/TR/1999/REC-xslt-19991116\" is not allowed"},
      {"Base64Transform", Replaced(s, enveloped, "http://www.w3.org/2000/09/xmldsig#base64"),
       "is not allowed"},
      {"ReferenceToTheNetwork", Replaced(s, "URI=\"#1\"", "URI=\"http://127.0.0.1/x.xml\""),
       "the reference \"http://127.0.0.1/x.xml\" is not allowed"},
      {"ReferenceToAFile", Replaced(s, "URI=\"#1\"", "URI=\"/etc/passwd\""), "is not allowed"},
      {"XPointerReference", Replaced(s, "URI=\"#1\"", "URI=\"#xpointer(/)\""), "is not allowed"},
      {"ReferenceWithoutUri", Replaced(s, " URI=\"#1\"", ""), "names no URI"},
      {"HugeBase64", Replaced(s, value, std::string(200000, 'A')),
       "the value of SignatureValue is too long ("},
      {"BrokenSignatureValue", Replaced(s, value, "!!!not*base64"), "expected base64 character"},
      {"BrokenCertificate", Replaced(s, certificate, "@@@@"), "expected base64 character"},
      {"NoReference", s.substr(0, s.find("<Reference")) + s.substr(s.find("</Reference>") + 12),
       "it has no Reference"},
      {"SignatureValueOfAnotherDocument", Replaced(s, value, "AAAA" + value.substr(4)),
       "the signature value does not match"},
  };
}

class HostileSignature : public ::testing::TestWithParam<Hostile> {};

TEST_P(HostileSignature, FailsWithItsReason) {
  const VerifiedDocument verified = VerifySignatures(GetParam().document);
  ASSERT_EQ(verified.signatures.size(), 1u);
  const SignatureReport& report = verified.signatures[0];
  EXPECT_FALSE(report.valid);
  EXPECT_NE(report.reason.find(GetParam().reason), std::string::npos) << report.reason;
  EXPECT_EQ(report.signaturePath, "CancelarNfseEnvio/Pedido/Signature");
}

INSTANTIATE_TEST_SUITE_P(Signatures, HostileSignature, ::testing::ValuesIn(HostileSignatures()),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(Verifying, ADocumentOfManySignaturesOrNoneOrNoXml) {
  const std::string& s = Signed();
  const std::size_t start = s.find("<Signature ");
  const std::size_t end = s.find("</Signature>") + 12;
  std::string many = s.substr(0, end);
  for (int i = 0; i < 64; ++i) many += s.substr(start, end - start);
  many += s.substr(end);
  EXPECT_THROW(VerifySignatures(many), Error);

  const VerifiedDocument none = VerifySignatures(fixture::QueryRequest());
  EXPECT_TRUE(none.signatures.empty());
  EXPECT_EQ(none.rootName, "ConsultarNfseRpsEnvio");
  EXPECT_EQ(none.rootNamespace, query_documents::RequestNamespace);
  EXPECT_THROW(VerifySignatures("<a><b></a>"), Error);
  EXPECT_THROW(VerifySignatures(""), Error);
}

TEST(Trust, AnchorsCheckTheChainAndTellItApartFromTheSignature) {
  test_support::TempFolder folder;
  std::filesystem::copy_file(Keys().ca, folder / "ca.pem");
  folder.Write("notes.txt", "not a certificate");
  const std::string expiredSigner = Replaced(Signed(), CertificateValue(Keys().companyCertificate),
                                             CertificateValue(Keys().expiredCertificate));
  struct Case {
    std::filesystem::path anchors;
    const std::string* document;
    bool valid;
    std::string reason;
  } cases[] = {
      {Keys().ca, &Signed(), true, "the signature and its certificate chain hold"},
      {folder.path(), &Signed(), true, "the signature and its certificate chain hold"},
      {Keys().otherCa, &Signed(), false, "the certificate chain does not hold"},
      {Keys().ca, &expiredSigner, false, "certificate has expired"},
  };
  for (const Case& c : cases) {
    const TrustAnchors trust(c.anchors);
    const SignatureReport report = VerifySignatures(*c.document, &trust).signatures.at(0);
    EXPECT_EQ(report.valid, c.valid) << c.anchors << ": " << report.reason;
    EXPECT_TRUE(report.chainChecked);
    EXPECT_NE(report.reason.find(c.reason), std::string::npos) << report.reason;
  }
  // Without anchors the expired certificate's signature holds, with its dates to judge by.
  const SignatureReport unchecked = VerifySignatures(expiredSigner).signatures.at(0);
  EXPECT_TRUE(unchecked.valid) << unchecked.reason;
  EXPECT_FALSE(unchecked.chainChecked);
  EXPECT_EQ(unchecked.signer->notAfter, "2020-12-31T23:59:59Z");
  EXPECT_NE(unchecked.reason.find("chain was not checked"), std::string::npos);

  EXPECT_THROW(TrustAnchors(folder / "notes.txt"), Error);
  EXPECT_THROW(TrustAnchors(folder / "missing.pem"), std::exception);
}

}  // namespace
}  // namespace signatures
