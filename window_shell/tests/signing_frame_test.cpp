// "Assinar" around a program's signing step: the file last saved or opened on the request tab,
// the certificate asked once and remembered (again when it is gone), the password asked through
// PasswordDialog, cancelling either dialog ending it silently, and one log line either way.

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QSettings>
#include <QToolButton>

#include "window_shell/platform.h"
#include "window_shell/tests/stand_in.h"

namespace window_shell {
namespace {

using namespace fixture;

class SignTest : public StandInTest, public ::testing::Test {
 protected:
  // Saves the stand-in's request as `name`; its path.
  QString Saved(const QString& name) {
    Click("Button10");
    return Save(name);
  }
  QString Certificate() const { return Write(QStringLiteral("a1.pfx"), "key"); }
};

TEST_F(SignTest, SignsTheSavedRequestRemembersTheCertificateAndAsksThePasswordOnce) {
  const QString request = Saved(QStringLiteral("pedido.xml"));
  const QString certificate = Certificate();
  const SignDialogs first = Sign(certificate, QStringLiteral("segredo"));
  EXPECT_TRUE(first.certificate);
  EXPECT_TRUE(first.password);
  EXPECT_EQ(Read(request), "1\n3\n2\nsigned with a1.pfx");
  EXPECT_EQ(LogMessages().last(),
            SignSucceeded(request, QStringLiteral("Fulana"), QStringLiteral("31/01/2031")));
  EXPECT_EQ(form().Preview().path(), request);
  EXPECT_EQ(Tab(), kInformationTab);
  EXPECT_TRUE(form().PasswordDialog().textValue().isEmpty());  // the dialog forgets it

  // The certificate is remembered beside the layout choice, for the next run too; the password
  // is the program's to keep for the run.
  const SignDialogs again = Sign(certificate, QStringLiteral("segredo"));
  EXPECT_FALSE(again.certificate);
  EXPECT_EQ(standIn.asks, 1);
  const QSettings settings(SettingsFile(QStringLiteral("stand-in")), kSettingsFormat);
  EXPECT_EQ(settings.value(QStringLiteral("certificate")).toString(),
            QDir::fromNativeSeparators(certificate));
  // No settings key may mention a password, in any letter case.
  EXPECT_EQ(settings.allKeys().filter(QStringLiteral("password"), Qt::CaseInsensitive).size(), 0);
}

TEST_F(SignTest, TheLastRequestFileSavedOrOpenedOnTheRequestTabIsSigned) {
  const QString saved = Saved(QStringLiteral("salvo.xml"));
  const QString opened = Write(QStringLiteral("aberto.txt"), "a\nb\nc");
  // Opening after saving makes the opened file the one that gets signed.
  OpenRequest(opened);
  OpenResponse(Write(QStringLiteral("resposta.txt"), "x"));  // another tab's file
  Sign(Certificate(), QStringLiteral("segredo"));
  EXPECT_EQ(Read(opened), "a\nb\nc\nsigned with a1.pfx");
  // The earlier saved file keeps its three lines untouched.
  EXPECT_EQ(Read(saved), "1\n3\n2");
}

TEST_F(SignTest, NothingToSignFailsBeforeAnyDialog) {
  // With nothing saved or opened, neither dialog shows and exactly one failure line is logged.
  const SignDialogs dialogs = Sign(Certificate(), QStringLiteral("segredo"));
  EXPECT_FALSE(dialogs.certificate);
  EXPECT_FALSE(dialogs.password);
  EXPECT_EQ(LogMessages(),
            QStringList{SignFailed(QStringLiteral("nenhum pedido foi salvo ou aberto nesta janela "
                                                  "ainda"))});
}

TEST_F(SignTest, CancellingEitherDialogEndsItSilently) {
  const QString request = Saved(QStringLiteral("pedido.xml"));
  const QStringList before = LogMessages();
  // An empty certificate and then an empty password stand for the two cancels here; neither may
  // add a log line or touch the file.
  EXPECT_TRUE(Sign(QString(), QStringLiteral("segredo")).certificate);
  const SignDialogs cancelledPassword = Sign(Certificate(), QString());
  EXPECT_TRUE(cancelledPassword.password);
  EXPECT_EQ(LogMessages(), before);
  EXPECT_EQ(Read(request), "1\n3\n2");
}

TEST_F(SignTest, AWrongPasswordIsItsLogLineAndIsAskedAgain) {
  const QString request = Saved(QStringLiteral("pedido.xml"));
  const QString certificate = Certificate();
  EXPECT_TRUE(Sign(certificate, QStringLiteral("errada")).password);
  EXPECT_EQ(LogMessages().last(), SignFailed(QStringLiteral("wrong password")));
  EXPECT_TRUE(Sign(certificate, QStringLiteral("segredo")).password);
  EXPECT_EQ(Read(request), "1\n3\n2\nsigned with a1.pfx");
}

TEST_F(SignTest, ACertificateThatIsGoneIsAskedAgain) {
  Saved(QStringLiteral("pedido.xml"));
  const QString certificate = Certificate();
  Sign(certificate, QStringLiteral("segredo"));
  // Removing the remembered file makes the next Sign ask for a certificate again.
  QFile::remove(certificate);
  const QString other = Write(QStringLiteral("novo.p12"), "key");
  EXPECT_TRUE(Sign(other, QStringLiteral("segredo")).certificate);
  EXPECT_TRUE(LogMessages().last().contains(QStringLiteral("assinado por")));
}

TEST_F(SignTest, TheActionIsAButtonOnTheRequestTabAndItsDialogsAreSetUp) {
  QAction* sign = form().findChild<QAction*>(QStringLiteral("Sign"));
  ASSERT_NE(sign, nullptr);
  EXPECT_EQ(sign->text(), QStringLiteral("Assinar"));
  auto* button = form().findChild<QToolButton*>(QStringLiteral("SignButton1"));
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->defaultAction(), sign);
  // The button must sit inside the request tab's page, not merely anywhere on the form.
  EXPECT_TRUE(form().Pages().widget(kRequestTab)->isAncestorOf(button));
  EXPECT_EQ(form().CertificateDialog().parent(), &form());
  EXPECT_EQ(form().CertificateDialog().fileMode(), QFileDialog::ExistingFile);
  EXPECT_EQ(form().PasswordDialog().parent(), &form());
  EXPECT_EQ(form().PasswordDialog().textEchoMode(), QLineEdit::Password);
}

}  // namespace
}  // namespace window_shell
