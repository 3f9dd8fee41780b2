// Orvane's "Assinar" signs the request as Save left it: after the save-time adjustment of the
// text, whose declarations and CR LF line breaks stay, so the signature covers what is sent.

#include <gtest/gtest.h>

#include "query_documents/query_documents.h"
#include "query_tool/tests/orvane_test.h"
#include "signatures/signatures.h"
#include "signatures/testing/test_keys.h"

namespace query_tool {
namespace {

using namespace fixture;
using signatures::testing::Keys;

class OrvaneSigning : public OrvaneTest, public ::testing::Test {};

TEST_F(OrvaneSigning, SignsTheAdjustedFileAndKeepsItsAdjustment) {
  const QString password = QString::fromUtf8(signatures::testing::kPassword);
  const QString certificate = QString::fromStdU16String(Keys().company.u16string());
  for (const bool service : {false, true}) {
    ChooseServiceLayout(service);
    Click("Button10");
    const QString request = Save(service ? QStringLiteral("service.xml") : QStringLiteral("a.xml"));
    const QByteArray saved = Read(request);
    Sign(certificate, password);
    const QByteArray signed_ = Read(request);
    const signatures::VerifiedDocument verified =
        signatures::VerifySignatures(signed_.toStdString());
    ASSERT_EQ(verified.signatures.size(), 1u) << signed_.toStdString();
    EXPECT_TRUE(verified.signatures[0].valid) << verified.signatures[0].reason;
    EXPECT_EQ(verified.signatures[0].signaturePath, "ConsultarNfseRpsEnvio/Signature");
    // Everything before the signature is the saved file's, line breaks and declarations alike.
    const qsizetype end = saved.lastIndexOf("</");
    EXPECT_TRUE(signed_.startsWith(saved.left(end))) << signed_.toStdString();
    if (!service) {
      EXPECT_EQ(signed_.count("\n"), signed_.count("\r\n"));
      EXPECT_TRUE(
          signed_.contains(("<Numero xmlns=\"" + query_documents::TypesNamespace + "\">").c_str()));
    }
    EXPECT_TRUE(LogMessages().last().startsWith(QStringLiteral(" - Arquivo (") + request));
  }
}

}  // namespace
}  // namespace query_tool
