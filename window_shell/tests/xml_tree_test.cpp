/*
 * Checks the XML preview tree against expected text. Each case's tree is dumped as indented lines
 * and compared. The colour runs of one line are checked pair by pair. Malformed input must give a
 * reason naming the line and no items. A file past the element limit must end in a note line.
 */
#include "window_shell/xml_tree.h"

#include <gtest/gtest.h>

#include <string>

namespace window_shell {
namespace {

// The tree as text: a line per item, indented two spaces a level.
void DumpInto(const QTreeWidgetItem& item, int depth, std::string& out) {
  // Two spaces per level, so a child of a top-level line starts with two spaces and a grandchild
  // with four.
  out += std::string(static_cast<std::size_t>(depth) * 2, ' ') + item.text(0).toStdString() + "\n";
  for (int i = 0; i < item.childCount(); ++i) DumpInto(*item.child(i), depth + 1, out);
}

std::string Dump(const XmlTree& tree) {
  std::string out;
  // Every top-level line is dumped with its whole subtree, in order.
  for (const auto& item : tree.items) DumpInto(*item, 0, out);
  return out;
}

// The name becomes the test's suffix; the lines are the expected dump, each ending in a newline.
struct TreeCase {
  const char* name;
  const char* xml;
  const char* lines;
};

class XmlTreeLines : public testing::TestWithParam<TreeCase> {};

TEST_P(XmlTreeLines, NestAsTheElementsDo) {
  const XmlTree tree = BuildXmlTree(QByteArray(GetParam().xml));
  // The parse error is printed if one appears, since the dump would then be empty.
  EXPECT_TRUE(tree.error.isEmpty()) << tree.error.toStdString();
  EXPECT_EQ(Dump(tree), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    Documents, XmlTreeLines,
    testing::Values(
        TreeCase{"DeclarationNamespacesLeavesAndComments",
                 "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                 "<a xmlns=\"urn:x\" xmlns:p=\"urn:p\" k=\"v\"><b>text</b><c/><!--note--></a>",
                 "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                 "<a xmlns=\"urn:x\" xmlns:p=\"urn:p\" k=\"v\">\n"
                 "  <b>text</b>\n"
                 "  <c/>\n"
                 "  <!--note-->\n"},
        // Text beside child elements gets lines of its own; white space between them none.
        TreeCase{"MixedContent", "<a>x<b>y</b>z</a>", "<a>\n  x\n  <b>y</b>\n  z\n"},
        TreeCase{"IndentedFile", "<a>\n  <b/>\n  <c>1</c>\n</a>\n", "<a>\n  <b/>\n  <c>1</c>\n"},
        TreeCase{"CdataAndProcessingInstructions", "<?pi some data?><a><![CDATA[<x> & y]]></a>",
                 "<?pi some data?>\n<a><![CDATA[<x> & y]]></a>\n"},
        TreeCase{"PrefixedNames", "<p:a xmlns:p=\"urn:p\"><p:b p:k=\"1\"/></p:a>",
                 "<p:a xmlns:p=\"urn:p\">\n  <p:b p:k=\"1\"/>\n"}),
    [](const testing::TestParamInfo<TreeCase>& row) { return std::string(row.param.name); });

TEST(XmlTree, RunsCoverEachLineWithTheirKinds) {
  const XmlTree tree = BuildXmlTree("<b k=\"v\">t</b>");
  ASSERT_EQ(tree.items.size(), 1u);
  const QTreeWidgetItem& line = *tree.items.front();
  EXPECT_EQ(line.text(0), QStringLiteral("<b k=\"v\">t</b>"));
  const QList<int> runs = line.data(0, kXmlRunsRole).value<QList<int>>();
  // The pairs for "<b k=\"v\">t</b>" are: "<" 1, "b" 1, " " 1, "k" 1, "=" 1, "\"v\"" 3, ">" 1, "t"
  // 1, "</" 2, "b" 1, ">" 1. Together they cover the line's 14 characters.
  const QList<int> expected = {kMarkup, 1, kName,           1, kMarkup, 1, kAttributeName, 1,
                               kMarkup, 1, kAttributeValue, 3, kMarkup, 1, kText,          1,
                               kMarkup, 2, kName,           1, kMarkup, 1};
  EXPECT_EQ(runs, expected);
}

TEST(XmlTree, AFileThatDoesNotParseGivesItsReasonAndNoLines) {
  // The inputs are a mismatched end tag, empty input, an undeclared entity, and text with no root
  // element.
  for (const char* bad : {"<a><b></a>", "", "<a>&undeclared;</a>", "text"}) {
    const XmlTree tree = BuildXmlTree(QByteArray(bad));
    EXPECT_TRUE(tree.items.empty()) << bad;
    EXPECT_TRUE(tree.error.contains(QStringLiteral("linha")))
        << bad << ": " << tree.error.toStdString();
  }
}

TEST(XmlTree, ALargeFileShowsItsFirstElementsThenSaysSo) {
  std::string xml = "<a>";
  for (int i = 0; i < 60000; ++i) xml += "<m>" + std::to_string(i) + "</m>";
  const XmlTree tree = BuildXmlTree(QByteArray::fromStdString(xml + "</a>"));
  ASSERT_EQ(tree.items.size(), 1u);
  const QTreeWidgetItem& root = *tree.items.front();
  // The root counts toward the 50,000, so only 49,999 m elements fit before the 50,001st start tag
  // stops the build.
  ASSERT_EQ(root.childCount(), 50000);  // 49999 elements, then the note
  EXPECT_EQ(root.text(0), QStringLiteral("<a>"));
  EXPECT_EQ(root.child(49998)->text(0), QStringLiteral("<m>49998</m>"));
  EXPECT_TRUE(root.child(49999)->text(0).contains(QStringLiteral("não é exibido")));
}

}  // namespace
}  // namespace window_shell
