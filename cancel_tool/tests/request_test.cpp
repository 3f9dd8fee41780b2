// Tarvel's request side driven through its window: New, Save, Open and their failures.

#include <gtest/gtest.h>

#include <QFileInfo>
#include <filesystem>

#include "binding/text.h"
#include "cancel_documents/namespaces.h"
#include "cancel_tool/tests/tarvel_test.h"
#include "files/tests/hostile_paths.h"

namespace cancel_tool {
namespace {

using namespace fixture;

// Drives the cancellation window through the TarvelTest fixture: each test clicks the window's
// buttons and answers the save or open dialog by object name, either with a path or with nothing
// to cancel it. It then checks the log lines, the failures told, the grids, the tab in front, the
// preview and the saved file as read back through Outline. New builds a request from both grids,
// Save writes the current request under a name proposed from the id, and Open refills the grids
// from a file. kStartRequest is the outline New gives from the grids' start values.
const QString kStartRequest = QStringLiteral(
    "CancelarNfseEnvio{Pedido{InfPedidoCancelamento[Id=1]{IdentificacaoNfse{Numero=1 "
    "Cnpj=11222333000181 InscricaoMunicipal=Isento CodigoMunicipio=2927408} "
    "CodigoCancelamento=1}}}");

// Deriving from ::testing::Test makes this the TEST_F fixture, and TarvelTest supplies the window
// and its helpers; a test that needs a new window for each case builds its own TarvelTest beside
// it.
class RequestTest : public TarvelTest, public ::testing::Test {
 protected:
  // Values are decoded as UTF-8, so a literal such as "Inscrição 7" reaches the grid as letters;
  // keys are read as Latin-1 because row names are plain ASCII.
  void SetUpper(const char* key, const char* value) {
    form().UpperGrid().SetValue(QLatin1String(key), QString::fromUtf8(value));
  }
  void SetLower(const char* key, const char* value) {
    form().LowerGrid().SetValue(QLatin1String(key), QString::fromUtf8(value));
  }
  // Reads what a row holds now, so a test can tell whether Open replaced a typed value or kept it.
  QString Upper(const char* key) { return form().UpperGrid().Value(QLatin1String(key)); }
  QString Lower(const char* key) { return form().LowerGrid().Value(QLatin1String(key)); }

  // Saves the current request and returns its outline.
  QString SaveAs(const QString& name) {
    const QString path = Path(name);
    // Button11 is Save; SaveDialog1 is answered with the path, and the name it proposed is dropped
    // here.
    ClickAnswering("Button11", "SaveDialog1", path);
    return Outline(path);
  }

  // Builds a document in the request namespace that differs from a request only in its root or
  // body; for example, RequestFile({}, "Outro") gives an empty Outro element in that namespace.
  QByteArray RequestFile(const QByteArray& body, const QByteArray& root = "CancelarNfseEnvio") {
    return "<" + root + " xmlns=\"" +
           QByteArray::fromStdString(cancel_documents::request::TargetNamespace) + "\">" + body +
           "</" + root + ">";
  }
};

TEST_F(RequestTest, NewThenSaveWritesTheStartValuesInOrder) {
  Click("Button10");
  const QString path = Path(QStringLiteral("start.xml"));
  // The start id is "1", and nothing of it lies past its third character, so the proposal is only
  // the fixed suffix.
  const QString proposal = ClickAnswering("Button11", "SaveDialog1", path);

  EXPECT_EQ(proposal, QStringLiteral("-CancelarNfseEnvio.xml"));
  EXPECT_EQ(Outline(path), kStartRequest);
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // Checked on the raw bytes, because Outline shows elements and not the XML declaration.
  EXPECT_TRUE(file.readAll().startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
  // New logs first, then Save with the saved path, each on its own line.
  EXPECT_EQ(LogMessages(), (QStringList{kNewSucceeded, SaveSucceeded(path)}));
  // A completed Save moves to the information tab and previews the file it wrote.
  EXPECT_EQ(Tab(), kInformationTab);
  EXPECT_EQ(form().Preview().path(), path);
  EXPECT_TRUE(form().LastOpenedPath().isEmpty());  // only Open records it
}

TEST_F(RequestTest, SaveProposesCharacters4To47OfTheId) {
  const QString fifty = QStringLiteral("ABC12345678901234567890123456789012345678901234567");
  // The proposal keeps mid(3, 44), counted in QChars: "ABC" keeps nothing, "ABCD" keeps "D", and
  // the fifty-letter id loses its first three and its last three. Slashes and backslashes become
  // underscores, so "../../x\y" gives ".._.._x_y".
  const std::pair<QString, QString> cases[] = {
      {QStringLiteral("ABC"), QString()},
      {QStringLiteral("ABCD"), QStringLiteral("D")},
      {fifty, fifty.mid(3, 44)},
      {QStringLiteral("NFSção12"), QStringLiteral("ção12")},  // letters, not bytes
      {QStringLiteral("NFS../../x\\y"), QStringLiteral(".._.._x_y")},
  };
  for (const auto& [id, kept] : cases) {
    // No New is clicked between cases, so each proposal follows the id row as it was just set.
    form().UpperGrid().SetValue(QStringLiteral("id"), id);
    // An empty answer cancels the dialog, and the proposal is still returned for the check.
    const QString proposal = ClickAnswering("Button11", "SaveDialog1", {});
    EXPECT_EQ(proposal, kept + QStringLiteral("-CancelarNfseEnvio.xml")) << id.toStdString();
  }
  EXPECT_TRUE(LogMessages().isEmpty());  // every dialog was cancelled
  // Cancelled saves move nothing: the request tab stays in front.
  EXPECT_EQ(Tab(), kRequestTab);
}

TEST_F(RequestTest, NewStopsAtAValueItCannotWriteAndSaveWritesWhatWasBuilt) {
  const struct {
    const char* key;
    const char* value;
    const char* saved;
    const char* reason;  // as told beside the log line
  } cases[] = {
      {"numero", "abc", "CancelarNfseEnvio{Pedido{InfPedidoCancelamento[Id=1]{IdentificacaoNfse}}}",
       "Could not convert variant of type (String) into type (Integer)"},
      {"codigoMunicipio", "29z",
       "CancelarNfseEnvio{Pedido{InfPedidoCancelamento[Id=1]{IdentificacaoNfse{Numero=1 "
       "Cnpj=11222333000181 InscricaoMunicipal=Isento}}}}",
       "Could not convert variant of type (String) into type (Integer)"},
      // XML cannot hold a control character: the write fails instead of storing nothing.
      {"cnpj",
       "a\x01"
       "b",
       "CancelarNfseEnvio{Pedido{InfPedidoCancelamento[Id=1]{IdentificacaoNfse{Numero=1 "
       "Cnpj}}}}",
       "The text cannot be written to the document: it holds the character U+0001, which XML "
       "cannot hold"},
  };
  for (const auto& c : cases) {
    // Every case gets its own window, so each New starts from the start values with only the one
    // row changed.
    TarvelTest test;
    test.form().LowerGrid().SetValue(QLatin1String(c.key), QLatin1String(c.value));
    test.Click("Button10");
    // The failed New logs only kNewFailed, while its reason goes to the failures told, prefixed
    // with "New failed: ".
    EXPECT_EQ(test.LogMessages(), QStringList{kNewFailed}) << c.key;
    EXPECT_EQ(test.FailuresTold(), QStringList{QStringLiteral("New failed: ") + c.reason});
    // The value that stopped New stays in the grid, so the user can correct it.
    EXPECT_EQ(test.form().LowerGrid().Value(QLatin1String(c.key)), QLatin1String(c.value));
    const QString path = Path(QLatin1String(c.key) + QStringLiteral(".xml"));
    // Save still writes what New built before it stopped: an empty IdentificacaoNfse for numero,
    // every row before it for codigoMunicipio, and an empty Cnpj element for cnpj.
    test.ClickAnswering("Button11", "SaveDialog1", path);
    EXPECT_EQ(Outline(path), QLatin1String(c.saved)) << c.key;
  }
}

TEST_F(RequestTest, NumbersAreParsedLikeTheGridsAndStoredAsInt32) {
  // Both number rows go through the grids' parsing: "$10" and "x7FFFFFFF" are hexadecimal (16 and
  // 2147483647), a leading space and plus are accepted, and -1 keeps its sign. n.xml is
  // overwritten each round.
  const std::pair<const char*, const char*> cases[] = {
      {"$10", "16"}, {" +7", "7"}, {"-1", "-1"}, {"x7FFFFFFF", "2147483647"}};
  for (const auto& [typed, stored] : cases) {
    SetLower("numero", typed);
    SetLower("codigoMunicipio", typed);
    Click("Button10");
    const QString outline = SaveAs(QStringLiteral("n.xml"));
    // In the outline Numero is followed by a space and CodigoMunicipio by a closing brace, which
    // pins each match to its own element.
    EXPECT_TRUE(outline.contains(QStringLiteral("Numero=%1 ").arg(QLatin1String(stored))))
        << typed << ": " << outline.toStdString();
    EXPECT_TRUE(outline.contains(QStringLiteral("CodigoMunicipio=%1}").arg(QLatin1String(stored))))
        << typed << ": " << outline.toStdString();
  }
}

TEST_F(RequestTest, CancelledDialogsChangeNothing) {
  Click("Button10");
  const QStringList logged = LogMessages();
  ClickAnswering("Button11", "SaveDialog1", {});
  // Button12 is Open on the request tab; Button3 with the same dialog name opens a response on the
  // response tab.
  ClickAnswering("Button12", "OpenDialog1", {});
  form().SelectTab(kResponseTab);
  ClickAnswering("Button3", "OpenDialog1", {});
  EXPECT_EQ(Tab(), kResponseTab);
  EXPECT_EQ(LogMessages(), logged);
  // A cancelled response Open fills no lines in the lower listing and sets no preview.
  EXPECT_EQ(form().LowerListing().LineCount(), 0);
  EXPECT_TRUE(form().Preview().path().isEmpty());
}

// A read-only target is refused and left as it was, on Windows as on Linux; Save logs its
// failure and tells why.
TEST_F(RequestTest, SaveOverAReadOnlyFileFailsAndLeavesItAsItWas) {
  Click("Button10");
  const QString path = Write(QStringLiteral("protegido.xml"), "old bytes");
  namespace fs = std::filesystem;
  // Only the read bits are left, so the file system refuses the write; window_shell::FilePath
  // turns the QString into a path that std::filesystem takes.
  fs::permissions(window_shell::FilePath(path),
                  fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  ClickAnswering("Button11", "SaveDialog1", path);
  EXPECT_EQ(LogMessages().back(), kSaveFailed);
  // The old bytes must survive, so Save may not truncate the target before the write is known to
  // succeed.
  EXPECT_EQ(Read(path), "old bytes");
  ASSERT_FALSE(FailuresTold().isEmpty());
  EXPECT_TRUE(FailuresTold().back().contains(QStringLiteral("it is read-only")))
      << FailuresTold().back().toStdString();
}

TEST_F(RequestTest, OpenRefillsTheGridsFromASavedRequest) {
  // Every row gets a value other than its start value, including negatives and non-ASCII text, so
  // the round trip shows that each row was reread from the file.
  SetUpper("id", "NFS00000000000000000000000000000000000000000042");
  SetUpper("codigoCancelamento", "E001");
  SetLower("numero", "-1");
  SetLower("cnpj", "99888777000166");
  SetLower("inscricaoMunicipal", "Inscrição 7");
  SetLower("codigoMunicipio", "-3550308");
  Click("Button10");
  const QString path = Path(QStringLiteral("round.xml"));
  ClickAnswering("Button11", "SaveDialog1", path);
  Click("Button14");

  ClickAnswering("Button12", "OpenDialog1", path);
  EXPECT_EQ(Upper("id"), QStringLiteral("NFS00000000000000000000000000000000000000000042"));
  EXPECT_EQ(Upper("codigoCancelamento"), QStringLiteral("E001"));
  EXPECT_EQ(Lower("numero"), QStringLiteral("4294967295"));  // Numero is unsigned
  EXPECT_EQ(Lower("cnpj"), QStringLiteral("99888777000166"));
  EXPECT_EQ(Lower("inscricaoMunicipal"), QStringLiteral("Inscrição 7"));
  // Unlike Numero, CodigoMunicipio comes back with its sign.
  EXPECT_EQ(Lower("codigoMunicipio"), QStringLiteral("-3550308"));
  EXPECT_EQ(LogMessages().back(), kOpenSucceeded);
  // Only a successful Open records LastOpenedPath, and it also previews the file.
  EXPECT_EQ(form().LastOpenedPath(), path);
  EXPECT_EQ(form().Preview().path(), path);
  EXPECT_EQ(Tab(), kInformationTab);
}

TEST_F(RequestTest, OpenOfAFileThatIsNoRequestKeepsThePreviousOne) {
  Click("Button10");
  const QString wrongRoot = Write(QStringLiteral("wrong.xml"), RequestFile({}, "Outro"));
  const QString missing = Path(QStringLiteral("missing.xml"));
  const QString broken = Write(QStringLiteral("broken.xml"), "<CancelarNfseEnvio>");
  // Three ways a file is no request: a foreign root in the right namespace, a path that does not
  // exist, and XML cut off after its start tag.
  QStringList paths = {wrongRoot, missing, broken};
  // Nor may the platform's devices, FIFOs or pipes block the window or read for ever.
  std::vector<std::shared_ptr<void>> keep;
  // keep is handed to the helper and lives until the end of the test, past every Open of the paths
  // it returns.
  for (const auto& hostile : files::test::PlatformHostilePaths(
           std::filesystem::path(Path(QString()).toStdU16String()), keep))
    paths << QString::fromStdU16String(hostile.path.u16string());
  for (const QString& path : paths) {
    // Each round starts on the request tab with a typed id, so a failed Open is seen to move to
    // the information tab while keeping the typed id.
    form().SelectTab(kRequestTab);
    SetUpper("id", "typed");
    ClickAnswering("Button12", "OpenDialog1", path);
    EXPECT_EQ(LogMessages().back(), kOpenFailed) << path.toStdString();
    EXPECT_EQ(Tab(), kInformationTab);
    EXPECT_EQ(Upper("id"), QStringLiteral("typed"));
    EXPECT_TRUE(form().LastOpenedPath().isEmpty());
    EXPECT_TRUE(form().Preview().path().isEmpty());
  }
  // The request made by New is still the current one.
  EXPECT_EQ(SaveAs(QStringLiteral("kept.xml")), kStartRequest);
}

TEST_F(RequestTest, OpenStoppedByAValueFillsTheRowsBeforeIt) {
  // The file stops after Cnpj: InscricaoMunicipal, CodigoMunicipio and CodigoCancelamento are
  // absent.
  const QString path = Write(
      QStringLiteral("partial.xml"),
      RequestFile("<Pedido><InfPedidoCancelamento Id=\"ID9\"><IdentificacaoNfse><Numero>12"
                  "</Numero><Cnpj>1</Cnpj></IdentificacaoNfse></InfPedidoCancelamento></Pedido>"));
  ClickAnswering("Button12", "OpenDialog1", path);
  EXPECT_EQ(LogMessages(), QStringList{kOpenFailed});
  EXPECT_EQ(Upper("id"), QStringLiteral("ID9"));
  EXPECT_EQ(Lower("numero"), QStringLiteral("12"));
  EXPECT_EQ(Lower("cnpj"), QStringLiteral("1"));
  EXPECT_EQ(Lower("inscricaoMunicipal"), QString());               // absent: read as empty
  EXPECT_EQ(Lower("codigoMunicipio"), QStringLiteral("2927408"));  // its read failed
  // CodigoCancelamento is read after the failed CodigoMunicipio, so its row keeps the start value.
  EXPECT_EQ(Upper("codigoCancelamento"), QStringLiteral("1"));
  EXPECT_TRUE(form().LastOpenedPath().isEmpty());
  EXPECT_TRUE(form().Preview().path().isEmpty());

  // The opened request is current, with the elements its reads created.
  EXPECT_EQ(SaveAs(QStringLiteral("after.xml")),
            QStringLiteral("CancelarNfseEnvio{Pedido{InfPedidoCancelamento[Id=ID9]{"
                           "IdentificacaoNfse{Numero=12 Cnpj=1 InscricaoMunicipal CodigoMunicipio}"
                           "}}}"));
}

TEST_F(RequestTest, ALineLoggedExactlyAtMidnightShowsTheDateOnly) {
  const QDateTime midnight(QDate(2015, 2, 4), QTime(0, 0));
  // A fixed clock makes the timestamp known: at exactly midnight the line begins with the date in
  // the system locale's short format, with no time, and the message follows at once.
  form().SetClock([midnight] { return midnight; });
  Click("Button10");
  EXPECT_EQ(form().Log().toPlainText(),
            QLocale::system().toString(midnight.date(), QLocale::ShortFormat) + kNewSucceeded);
}

// Tarvel's bindings take 8-bit text: UTF-8 on POSIX systems, the ANSI code page on Windows. A
// grid value and a file name that it holds go through; one with a character it lacks ("日" in
// windows-1252) fails New or Open naming the character, and never becomes "?". Saving takes
// the wide name, so any file name is written.
TEST_F(RequestTest, GridTextAndFileNamesGoThroughThePlatforms8BitText) {
  // Where the local 8-bit encoding is UTF-8 every character is held, so the value and the file
  // name with "日" both succeed; elsewhere both fail.
  const bool holdsAll = binding::Local8BitEncoding() == "UTF-8";
  const QString held = QStringLiteral("Inscrição ç ã");
  const QString unheld = QStringLiteral("Inscrição \u65E5");
  // Failures name the character by its code point, so the check looks for "(U+65E5)" in the last
  // failure told.
  const auto toldUnheld = [&] {
    return !FailuresTold().isEmpty() && FailuresTold().back().contains(QStringLiteral("(U+65E5)"));
  };

  SetLower("inscricaoMunicipal", unheld.toUtf8().constData());
  Click("Button10");
  EXPECT_EQ(LogMessages().back(), holdsAll ? kNewSucceeded : kNewFailed);
  if (!holdsAll) {
    EXPECT_TRUE(toldUnheld()) << FailuresTold().join('\n').toStdString();
  }

  SetLower("inscricaoMunicipal", held.toUtf8().constData());
  Click("Button10");
  // Both saves write the same request under different names; the name holding "日" is still
  // written, because Save takes the wide name.
  const QString savedHeld = SaveAs(QStringLiteral("pedido ç ã.xml"));
  const QString savedUnheld = SaveAs(QStringLiteral("pedido ç ã \u65E5.xml"));
  EXPECT_EQ(savedUnheld, savedHeld);
  // Open takes the 8-bit name, so the second file opens only where the encoding holds "日"; a
  // failed Open leaves the typed value in place.
  for (const auto& [name, opens] : {std::pair(QStringLiteral("pedido ç ã.xml"), true),
                                    std::pair(QStringLiteral("pedido ç ã \u65E5.xml"), holdsAll)}) {
    SetLower("inscricaoMunicipal", "typed");
    ClickAnswering("Button12", "OpenDialog1", Path(name));
    EXPECT_EQ(LogMessages().back(), opens ? kOpenSucceeded : kOpenFailed) << name.toStdString();
    EXPECT_EQ(Lower("inscricaoMunicipal"), opens ? held : QStringLiteral("typed"));
    if (!opens) {
      EXPECT_TRUE(toldUnheld()) << FailuresTold().join('\n').toStdString();
    }
  }
}

}  // namespace
}  // namespace cancel_tool
