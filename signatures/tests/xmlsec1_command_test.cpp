// Signatures checked by a separate program, the xmlsec1 command line, both ways: what we sign
// verifies with it (both placements, both digests, with and without the chain), and what it
// signs the way the service signs (the signature as the root's last child, URI="", RSA-SHA1,
// inclusive C14N, in the default namespace or prefixed, with the chain in X509Data) verifies
// with ours; a changed value fails both.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>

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

std::string Quoted(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

// xmlsec1 with `arguments`; its exit status.
int Xmlsec1(const std::string& arguments) {
  const int status = std::system(("xmlsec1 " + arguments + " >/dev/null 2>&1").c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int Xmlsec1Verifies(const std::filesystem::path& file, bool byId, const std::string& trust = {}) {
  return Xmlsec1("--verify " + (trust.empty() ? "--insecure" : "--trusted-pem " + trust) +
                 (byId ? " --id-attr:Id InfPedidoCancelamento " : " ") + Quoted(file));
}

class Xmlsec1Command : public ::testing::TestWithParam<fixture::SigningCase> {};

TEST_P(Xmlsec1Command, VerifiesWhatWeSignAndFailsAChangedCopy) {
  const fixture::SigningCase& c = GetParam();
  const SigningKey key = LoadSigningKey(Keys().companyLegacy, std::nullopt,
                                        [] { return Password::FirstLineOf(testing::kPassword); });
  const std::string signed_ = SignedBytes(c.Request(), key, {c.placement, c.digest});
  test_support::TempFolder folder;
  const bool byId = c.placement == Placement::Element;
  EXPECT_EQ(Xmlsec1Verifies(folder.Write("signed.xml", signed_), byId), 0);
  EXPECT_EQ(Xmlsec1Verifies(folder / "signed.xml", byId, Quoted(Keys().ca)), 0);
  const std::string changed = c.cancel ? Replaced(signed_, ">Isento<", ">Isenta<")
                                       : Replaced(signed_, ">552190<", ">552191<");
  ASSERT_NE(changed, signed_);
  EXPECT_NE(Xmlsec1Verifies(folder.Write("changed.xml", changed), byId), 0);
}

INSTANTIATE_TEST_SUITE_P(Signatures, Xmlsec1Command, ::testing::ValuesIn(fixture::kSigningCases),
                         [](const auto& test) { return std::string(test.param.name); });

// A signature template as the service's signers write it, in namespace prefix `p` ("" for the
// default namespace), for xmlsec1 to fill.
std::string ServiceTemplate(const std::string& p) {
  const std::string q = p.empty() ? "" : p + ":";
  const std::string declaration = p.empty() ? "xmlns" : "xmlns:" + p;
  return "<" + q + "Signature " + declaration + "=\"http://www.w3.org/2000/09/xmldsig#\"><" + q +
         "SignedInfo><" + q +
         "CanonicalizationMethod Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"/><" +
         q + "SignatureMethod Algorithm=\"http://www.w3.org/2000/09/xmldsig#rsa-sha1\"/><" + q +
         "Reference URI=\"\"><" + q + "Transforms><" + q +
         "Transform Algorithm=\"http://www.w3.org/2000/09/xmldsig#enveloped-signature\"/><" + q +
         "Transform Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"/></" + q +
         "Transforms><" + q +
         "DigestMethod Algorithm=\"http://www.w3.org/2000/09/xmldsig#sha1\"/><" + q +
         "DigestValue/></" + q + "Reference></" + q + "SignedInfo><" + q + "SignatureValue/><" + q +
         "KeyInfo><" + q + "X509Data/></" + q + "KeyInfo></" + q + "Signature>";
}

TEST(Xmlsec1Signed, AsTheServiceSignsVerifiesWithOursAndAChangedCopyDoesNot) {
  test_support::TempFolder folder;
  const TrustAnchors trust(Keys().ca);
  for (const std::string prefix : {"", "ds"}) {
    for (const Layout layout : {Layout::Specified, Layout::Service}) {
      std::string request = fixture::CancelRequest(layout);
      request.insert(request.rfind("</"), ServiceTemplate(prefix));
      const auto unsigned_ = folder.Write("template.xml", request);
      const auto signed_ = folder / "signed.xml";
      ASSERT_EQ(
          Xmlsec1("--sign --pkcs12 " + Quoted(Keys().companyChain) + " --pwd '" +
                  testing::kPassword + "' --output " + Quoted(signed_) + " " + Quoted(unsigned_)),
          0)
          << prefix;
      const std::string bytes = test_support::ReadBytes(signed_);
      const SignatureReport report = VerifySignatures(bytes, &trust).signatures.at(0);
      EXPECT_TRUE(report.valid) << prefix << ": " << report.reason;
      EXPECT_EQ(report.signer->cnpj, testing::kCnpj);
      EXPECT_EQ(report.signedPath, "CancelarNfseEnvio");
      const SignatureReport changed =
          VerifySignatures(Replaced(bytes, ">2927408<", ">2927409<"), &trust).signatures.at(0);
      EXPECT_FALSE(changed.valid);
      EXPECT_NE(changed.reason.find("digest of CancelarNfseEnvio does not match"),
                std::string::npos)
          << changed.reason;
    }
  }
}

}  // namespace
}  // namespace signatures
