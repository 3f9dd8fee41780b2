/*
 * Exercises the document layer through its public calls: new documents and their declaration,
 * binding a root element by name and namespace, copying an element into a document of its own,
 * parse errors and their text, files that must fail to open, entities, and round trips through
 * non-UTF-8 encodings. TempFolder gives each file test its own folder, and BadFiles runs one timed
 * open per malformed input. Most expectations compare exact serialised bytes, so declaration
 * fields, namespace declarations and the trailing newline all count.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>

#include "binding/tests/fixtures.h"
#include "files/files.h"
#include "test_support/test_support.h"

namespace binding::testing_types {
namespace {

namespace fs = std::filesystem;

// Fixture for tests that need real files; every file is written inside folder_.
class TempFolder : public ::testing::Test {
 protected:
  // Returns the full path of the written file, so it can be passed straight to OpenDocument or
  // SaveToFile.
  fs::path Write(const std::string& name, std::string_view bytes) {
    return folder_.Write(name, bytes);
  }
  static std::string Read(const fs::path& path) { return files::ReadFileBytes(path); }
  test_support::TempFolder folder_;
};

TEST(NewDocument, BoundRootDeclaresItsNamespaceAndSavesWithoutWhitespace) {
  // A new document starts with only a version; binding the root creates it with a default
  // namespace declaration.
  auto root = BindDocument<Root>(NewDocument("1.0"), "Root", kNs);
  EXPECT_EQ(root->OwnerDocument()->XmlBytes(),
            "<?xml version=\"1.0\"?>\n<Root xmlns=\"urn:test:a\"/>\n");
  root->OwnerDocument()->SetEncoding("UTF-8");
  root->LeafChild()->SetCnpj("1");
  // Numero is stored as signed 32-bit text: 4294967295 is written as -1, and the getter turns -1
  // back into 4294967295.
  root->LeafChild()->SetNumero(4294967295u);
  EXPECT_EQ(root->OwnerDocument()->XmlBytes(),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<Root xmlns=\"urn:test:a\"><Leaf><Cnpj>1</Cnpj><Numero>-1</Numero></Leaf></Root>\n");
  EXPECT_EQ(root->LeafChild()->Numero(), 4294967295u);
}

// The declaration is rebuilt in the fixed order version, encoding, standalone, whatever order the
// setters ran in.
TEST(NewDocument, DeclarationFieldsAreRebuiltInOrder) {
  auto doc = NewDocument("1.0");
  doc->SetStandalone("yes");
  doc->SetEncoding("ISO-8859-1");
  EXPECT_EQ(doc->XmlBytes(),
            "<?xml version=\"1.0\" encoding=\"ISO-8859-1\" standalone=\"yes\"?>\n");
  // An empty encoding removes the field, so the getter then reads back an empty string.
  doc->SetEncoding("");
  EXPECT_EQ(doc->Encoding(), "");
}

TEST(BindDocument, RootOfAnotherNameOrNamespaceIsNotSupported) {
  // One root differs from the bound one only in namespace, the other only in name; both must be
  // refused.
  for (const char* xml : {R"(<Root xmlns="urn:test:b"/>)", R"(<Other xmlns="urn:test:a"/>)"}) {
    try {
      Parse(xml);
      FAIL() << xml;
    } catch (const InterfaceError& e) {
      EXPECT_STREQ(e.what(), "Interface not supported");
    }
  }
  // Only the local name and namespace count, so a prefixed root in the right namespace binds.
  EXPECT_NO_THROW(Parse(R"(<q:Root xmlns:q="urn:test:a"/>)"));
}

TEST(CopyToNewDocument, TheCopyDeclaresWhatItUses) {
  // Prefix b is declared only on Envelope, yet Root's attribute uses it; the copy must declare b
  // itself.
  auto outer = ParseDocument(
      "<e:Envelope xmlns:e=\"urn:e\" xmlns:b=\"urn:test:b\"><e:Body><Root xmlns=\"urn:test:a\" "
      "b:at=\"1\"><Leaf><Cnpj>7</Cnpj></Leaf></Root></e:Body></e:Envelope>");
  // body is Envelope's first child, and Root is body's first child.
  auto body = outer->DocumentElement()->ChildNodes()[0];
  auto made = CopyToNewDocument(*body->ChildNodes()[0]);
  EXPECT_EQ(made->XmlBytes(),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Root xmlns=\"urn:test:a\" "
            "xmlns:b=\"urn:test:b\" b:at=\"1\"><Leaf><Cnpj>7</Cnpj></Leaf></Root>\n");
  EXPECT_EQ(BindDocument<Root>(made, "Root", kNs)->LeafChild()->Cnpj(), "7");
}

TEST(ParseErrors, TextIsReasonLineAndTheStartOfTheOffendingLine) {
  try {
    ParseDocument("<Root>\n  <A>" + std::string(60, 'x') + "</B>\n</Root>");
    FAIL();
  } catch (const ParseError& e) {
    const std::string text = e.what();
    EXPECT_NE(text.find("Opening and ending tag mismatch"), std::string::npos) << text;
    EXPECT_NE(text.find("\r\nLine: 2\r\n  <A>xxxx"), std::string::npos) << text;
    EXPECT_EQ(text.substr(text.rfind("\r\n") + 2).size(), 40u) << text;
    EXPECT_EQ(e.Where().line, 2);
    EXPECT_EQ(e.Where().column, 70);
    EXPECT_EQ(e.ParserReason(), "Opening and ending tag mismatch: A line 2 and B");
  }
}

struct BadFile {
  const char* name;
  std::string bytes;
};

// Each parameter opens one file, named after BadFile::name in the test output.
class BadFiles : public TempFolder, public ::testing::WithParamInterface<BadFile> {};

TEST_P(BadFiles, FailToOpenWithAParseErrorQuickly) {
  const fs::path path = Write("bad.xml", GetParam().bytes);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_THROW(OpenDocument(path), ParseError);
  // Every bad input must fail inside five seconds, so the parser's limits hold and it never spends
  // its time on them.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

std::string Laughs() {
  // l0 is four characters, and each further entity holds ten references to the one before, so l11
  // would expand to 10^11 copies of l0.
  std::string dtd = "<!DOCTYPE Root [<!ENTITY l0 \"haha\">";
  for (int i = 1; i < 12; ++i)
    dtd += "<!ENTITY l" + std::to_string(i) + " \"" + [&] {
      std::string refs;
      for (int j = 0; j < 10; ++j) refs += "&l" + std::to_string(i - 1) + ";";
      return refs;
    }() + "\">";
  return dtd + "]><Root>&l11;</Root>";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadFiles,
    ::testing::Values(BadFile{"Empty", ""}, BadFile{"Blank", "  \n "},
                      BadFile{"Binary", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)},
                      BadFile{"Truncated", "<?xml version=\"1.0\"?><Root><A>1</A"},
                      BadFile{"UndeclaredPrefix", "<p:Root/>"},
                      BadFile{"Gzip", std::string("\x1f\x8b\x08\0\0\0\0\0\0\x03", 10)},
                      BadFile{"EntityExpansion", Laughs()},
                      BadFile{"DeepNesting", std::string(100000, '<')},
                      BadFile{"TwoRoots", "<a/><b/>"}),
    [](const auto& c) { return c.param.name; });

TEST_F(TempFolder, MissingFileAndFolderFailAsParseErrors) {
  // A missing file and a folder both fail as parse errors, not as file errors.
  EXPECT_THROW(OpenDocument(folder_ / "absent.xml"), ParseError);
  EXPECT_THROW(OpenDocument(folder_.path()), ParseError);
  try {
    OpenDocument(folder_ / "absent.xml");
  } catch (const ParseError& e) {
    EXPECT_NE(std::string(e.what()).find("\r\nLine: 0\r\n"), std::string::npos);
    EXPECT_EQ(e.Where().file, (folder_ / "absent.xml").string());
    EXPECT_TRUE(e.ParserReason().starts_with("could not read: ")) << e.ParserReason();
  }
  const fs::path bad = Write("bad.xml", "<Root>\n<A></Root>");
  try {
    OpenDocument(bad);
    ADD_FAILURE() << "a malformed file opened";
  } catch (const ParseError& e) {
    EXPECT_EQ(e.Where().file, bad.string());
    EXPECT_EQ(e.Where().line, 2);
  }
}

TEST_F(TempFolder, ExternalEntitiesAreNeverLoaded) {
  const fs::path secret = Write("secret.txt", "TOP-SECRET");
  const fs::path path = Write("xxe.xml", "<!DOCTYPE Root [<!ENTITY x SYSTEM \"file:///" +
                                             secret.relative_path().generic_string() +
                                             "\">]><Root xmlns=\"urn:test:a\"><A>&x;</A></Root>");
  auto root = BindDocument<Root>(OpenDocument(path), "Root", kNs);
  // The entity is kept as a reference and never loaded, so reading A as text fails and the file's
  // content never appears.
  EXPECT_THROW(root->ElementText("A"), Error);
  EXPECT_EQ(Body(root).find("TOP-SECRET"), std::string::npos);
}

TEST_F(TempFolder, OpenedFileKeepsItsDeclarationAndEncoding) {
  const fs::path path = Write("latin.xml",
                              "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<Root "
                              "xmlns=\"urn:test:a\"><Leaf><Cnpj>a\xE7\xE3o</Cnpj></Leaf></Root>");
  auto root = BindDocument<Root>(OpenDocument(path), "Root", kNs);
  // Cnpj comes back in the 8-bit local code page; converting it to UTF-8 must give the original
  // word.
  EXPECT_EQ(Local8BitToUtf8(root->LeafChild()->Cnpj()), "ação");
  EXPECT_EQ(root->OwnerDocument()->FileName(), path);
  root->OwnerDocument()->SaveToFile(path);
  // Saving keeps the declaration's encoding and bytes unchanged and adds only a final newline.
  EXPECT_EQ(Read(path),
            "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<Root "
            "xmlns=\"urn:test:a\"><Leaf><Cnpj>a\xE7\xE3o</Cnpj></Leaf></Root>\n");
  const fs::path bare = Write("bare.xml", "<Root xmlns=\"urn:test:a\"/>");
  // A file without a declaration is saved without one.
  OpenDocument(bare)->SaveToFile(bare);
  EXPECT_EQ(Read(bare), "<Root xmlns=\"urn:test:a\"/>\n");
}

// Files in the Windows code pages read and write the same on every platform: through iconv on
// Linux, through Windows' own tables on Windows, whose libxml2 has no iconv. A character the
// encoding lacks is written as a character reference.
TEST(FileEncodings, WindowsCodePagesReadAndWriteAlike) {
  const struct {
    const char* encoding;
    std::string bytes;
    std::u16string text;
  } cases[] = {
      {"windows-1252", "a\xE7\xE3o \x80", u"ação €"},
      {"cp1252", "a\xE7\xE3o", u"ação"},
      {"windows-1251", "\xCF\xF0\xE8\xE2\xE5\xF2", u"Привет"},
      {"KOI8-R", "\xF0\xD2\xC9\xD7\xC5\xD4", u"Привет"},
      {"IBM850", "a\x87\xC6o", u"ação"},
      {"Shift_JIS", "\x93\xFA\x96\x7B", u"日本"},
      {"GBK", "\xD6\xD0\xCE\xC4", u"中文"},
      {"Big5", "\xA4\xA4\xA4\xE5", u"中文"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.encoding);
    const std::string declaration =
        std::string("<?xml version=\"1.0\" encoding=\"") + c.encoding + "\"?>\n";
    const std::string file =
        declaration + "<Root xmlns=\"urn:test:a\"><Note>" + c.bytes + "</Note></Root>\n";
    std::shared_ptr<Root> root;
    ASSERT_NO_THROW(root = Parse(file));
    EXPECT_EQ(root->Notes()->ItemAt(0), c.text);
    EXPECT_EQ(root->OwnerDocument()->XmlBytes(), file);
    // U+05D0 is 1488 in decimal and is missing from every encoding in the table, so it is written
    // as &#1488;.
    root->Notes()->AddItem(u"\u05D0");  // in none of them
    EXPECT_NE(root->OwnerDocument()->XmlBytes().find("<Note>&#1488;</Note>"), std::string::npos);
  }
  // Bytes the Shift_JIS decoder rejects make the parse itself fail, with no replacement text
  // produced.
  EXPECT_THROW(Parse("<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n<Root "
                     "xmlns=\"urn:test:a\"><Note>\x81\x20</Note></Root>"),
               ParseError);
}

TEST_F(TempFolder, FileFailuresReachTheCallerAsTheLayersErrors) {
  try {
    OpenDocument(folder_.path());
    ADD_FAILURE() << "a folder was opened";
  } catch (const ParseError& e) {
    // The message names the path in quotes, followed by the reason it could not be opened.
    EXPECT_NE(std::string(e.what()).find("\"" + folder_.path().string() + "\": it is a folder"),
              std::string::npos)
        << e.what();
  }
  // Saving onto a folder must fail without removing or replacing the folder.
  EXPECT_THROW(NewDocument("1.0")->SaveToFile(folder_.path()), Error);
  EXPECT_TRUE(fs::is_directory(folder_.path()));
}

}  // namespace
}  // namespace binding::testing_types
