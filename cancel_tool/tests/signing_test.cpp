// Tarvel's "Assinar" with real certificates: the saved or reopened request, in either layout,
// signed in place so that it verifies; a wrong password, an expired certificate and a file that
// is no request each fail on their own log line and leave the file as it was.

#include <gtest/gtest.h>

#include <QDate>
#include <QFile>

#include "cancel_tool/tests/tarvel_test.h"
#include "signatures/signatures.h"
#include "signatures/testing/test_keys.h"
#include "test_support/test_support.h"

namespace cancel_tool {
namespace {

using namespace fixture;
using signatures::testing::Keys;

class TarvelSigning : public TarvelTest, public ::testing::Test {
 protected:
  static QString Certificate(const std::filesystem::path& file) {
    return QString::fromStdU16String(file.u16string());
  }
  signatures::VerifiedDocument Verified(const QString& path) const {
    return signatures::VerifySignatures(Read(path).toStdString());
  }
};

TEST_F(TarvelSigning, TheSavedRequestIsSignedInPlaceInEitherLayout) {
  for (const bool service : {false, true}) {
    ChooseServiceLayout(service);
    Click("Button10");
    const QString request = Save(service ? QStringLiteral("service.xml") : QStringLiteral("a.xml"));
    const SignDialogs dialogs =
        Sign(Certificate(Keys().companyLegacy), QString::fromUtf8(signatures::testing::kPassword));
    EXPECT_EQ(dialogs.password, !service) << "the password is asked once in a run";
    const signatures::VerifiedDocument verified = Verified(request);
    ASSERT_EQ(verified.signatures.size(), 1u);
    EXPECT_TRUE(verified.signatures[0].valid) << verified.signatures[0].reason;
    EXPECT_EQ(verified.signatures[0].signedPath, "CancelarNfseEnvio");
    const signatures::Certificate& signer = *verified.signatures[0].signer;
    EXPECT_EQ(
        LogMessages().last(),
        SignSucceeded(request, QString::fromUtf8(signatures::testing::kCompanyName),
                      QDate::fromString(QString::fromStdString(LastValidDay(signer)), Qt::ISODate)
                          .toString(QStringLiteral("dd/MM/yyyy"))));
    EXPECT_EQ(form().Preview().path(), request);
    // The signed request opens again as it was saved.
    OpenRequest(request);
    EXPECT_EQ(LogMessages().last(), service ? UnderService(kOpenSucceeded) : kOpenSucceeded);
  }
}

TEST_F(TarvelSigning, FailuresAreTheirLogLinesAndLeaveTheFileAsItWas) {
  const QString password = QString::fromUtf8(signatures::testing::kPassword);
  const auto copy = [&](const QString& name, const std::filesystem::path& key) {
    return Write(name, QByteArray::fromStdString(test_support::ReadBytes(key)));
  };
  Click("Button10");
  const QString request = Save(QStringLiteral("pedido.xml"));
  const QByteArray saved = Read(request);

  const QString company = copy(QStringLiteral("empresa.pfx"), Keys().company);
  Sign(company, QStringLiteral("não é a senha"));
  EXPECT_EQ(LogMessages().last(),
            SignFailed(QStringLiteral("wrong password: it does not open the key")));
  EXPECT_EQ(Read(request), saved);

  // Once the remembered certificate is gone, another is chosen.
  QFile::remove(company);
  const QString expired = copy(QStringLiteral("vencido.pfx"), Keys().expired);
  EXPECT_TRUE(Sign(expired, password).certificate);
  EXPECT_TRUE(LogMessages().last().startsWith(
      SignFailed(QStringLiteral("the certificate has expired (valid from 2020-01-01T00:00:00Z"))))
      << LogMessages().last().toStdString();
  EXPECT_EQ(Read(request), saved);

  // A response opened through the request tab fails to open, and then to be signed.
  QFile::remove(expired);
  const QByteArray response = "<CancelarNfseResposta/>";
  const QString opened = Write(QStringLiteral("resposta.xml"), response);
  OpenRequest(opened);
  Sign(copy(QStringLiteral("outra.pfx"), Keys().company), password);
  EXPECT_TRUE(LogMessages().last().contains(QStringLiteral("not a request to sign")))
      << LogMessages().last().toStdString();
  EXPECT_EQ(Read(opened), response);
}

}  // namespace
}  // namespace cancel_tool
