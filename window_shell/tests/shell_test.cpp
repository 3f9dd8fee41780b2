// The shell's parts on their own: log line, grid, text box, preview pane.

#include <gtest/gtest.h>

#include <QTreeWidget>

#include "window_shell/tests/stand_in.h"

namespace window_shell {
namespace {

using fixture::StandInTest;

// With the pt_BR locale, the date comes first as day/month/year; the time is added only when it is
// not midnight, and fractions of a second are ignored, so 00:00:00.500 still shows the date alone
// while 00:00:01 shows the time.
TEST(LogLine, ShowsTheDateAloneExactlyAtMidnight) {
  const QLocale brazil(QStringLiteral("pt_BR"));
  const QDate day(2015, 2, 4);
  // The suffix is appended directly after the date or time, so it carries its own leading " - "
  // separator.
  EXPECT_EQ(LogLine(QDateTime(day, QTime(0, 0)), QStringLiteral(" - x"), brazil),
            QStringLiteral("04/02/2015 - x"));
  EXPECT_EQ(LogLine(QDateTime(day, QTime(0, 0, 0, 500)), QStringLiteral(" - x"), brazil),
            QStringLiteral("04/02/2015 - x"));
  EXPECT_EQ(LogLine(QDateTime(day, QTime(0, 0, 1)), QStringLiteral(" - x"), brazil),
            QStringLiteral("04/02/2015 00:00:01 - x"));
  EXPECT_EQ(LogLine(QDateTime(day, QTime(14, 30, 5)), QStringLiteral(" - x"), brazil),
            QStringLiteral("04/02/2015 14:30:05 - x"));
}

TEST(LogLine, LeavesTheTimeZoneOutOfEveryLongTimeFormat) {
  // Each pair maps a long-time format to what WithoutTimeZone keeps. The "t" or "tt" token and the
  // space beside it are dropped, wherever they stand. Quoted literal text stays. A "t" joined to
  // another token ("tAPh") leaves that token untouched.
  const std::pair<const char*, const char*> formats[] = {
      {"HH:mm:ss t", "HH:mm:ss"},
      {"h:mm:ss AP t", "h:mm:ss AP"},
      {"t HH:mm:ss", "HH:mm:ss"},
      {"tAPh:mm:ss", "APh:mm:ss"},
      {"HH 'h' mm 'min' ss 's' t", "HH 'h' mm 'min' ss 's'"},
      {"HH:mm:ss 'at' tt", "HH:mm:ss 'at'"},
      {"HH:mm:ss", "HH:mm:ss"},
  };
  for (const auto& [format, expected] : formats) {
    EXPECT_EQ(WithoutTimeZone(QString::fromUtf8(format)), QString::fromUtf8(expected)) << format;
  }
  // Under en_US the date is month/day/two-digit year and the time uses 12 hours with AM/PM. No
  // zone name follows the seconds.
  const QLocale us(QStringLiteral("en_US"));
  EXPECT_EQ(LogLine(QDateTime(QDate(2015, 2, 4), QTime(14, 30, 5)), QStringLiteral(" - x"), us),
            QStringLiteral("2/4/15 2:30:05 PM - x"));
}

// The grid counts a title row in RowCount, so two keys give 3. Lookups ignore case, and an unknown
// key reads as an empty string.
TEST(ValueListEditor, FindsKeysIgnoringCaseAndAppendsUnknownOnes) {
  TValueListEditor grid;
  grid.SetValue(QStringLiteral("id"), QStringLiteral("1"));
  grid.SetValue(QStringLiteral("numero"), QStringLiteral("2"));
  EXPECT_EQ(grid.RowCount(), 3);  // the title row and two keys
  EXPECT_EQ(grid.Value(QStringLiteral("ID")), QStringLiteral("1"));
  EXPECT_EQ(grid.Value(QStringLiteral("absent")), QString());

  // Setting a known key in other case updates its value in place. The key keeps its first
  // spelling, "numero", and no row is added.
  grid.SetValue(QStringLiteral("Numero"), QStringLiteral("3"));
  EXPECT_EQ(grid.RowCount(), 3);
  EXPECT_EQ(grid.KeyAt(2), QStringLiteral("numero"));
  EXPECT_EQ(grid.Value(QStringLiteral("numero")), QStringLiteral("3"));

  // An unknown key is appended as a new last row.
  grid.SetValue(QStringLiteral("extra"), QStringLiteral("4"));
  EXPECT_EQ(grid.RowCount(), 4);
  EXPECT_EQ(grid.KeyAt(3), QStringLiteral("extra"));
  // The key cell is read-only; only the value cell can be edited.
  EXPECT_FALSE(grid.item(0, 0)->flags() & Qt::ItemIsEditable);
  EXPECT_TRUE(grid.item(0, 1)->flags() & Qt::ItemIsEditable);
  EXPECT_EQ(grid.horizontalHeaderItem(0)->text(), QStringLiteral("Key"));
  EXPECT_EQ(grid.horizontalHeaderItem(1)->text(), QStringLiteral("Value"));
  EXPECT_EQ(grid.columnWidth(0), 150);
}

// An empty first line is kept as a line, so the text starts with "\n" instead of dropping it.
TEST(Memo, KeepsAnEmptyFirstLineAsALine) {
  TMemo memo;
  memo.AddLine(QString());
  memo.AddLine(QStringLiteral("x"));
  EXPECT_EQ(memo.toPlainText(), QStringLiteral("\nx"));
  memo.AddLines(std::vector<std::string>{"", "y"});
  EXPECT_EQ(memo.toPlainText(), QStringLiteral("\nx\n\ny"));
  // Four lines so far: "", "x", "", "y".
  EXPECT_EQ(memo.LineCount(), 4);
  // UTF-8 lines keep characters beyond the 16-bit range.
  memo.AddLines(std::vector<std::string>{"中文 𝄞"});
  EXPECT_EQ(memo.toPlainText(), QStringLiteral("\nx\n\ny\n中文 𝄞"));
}

// The fixture is used only for its test folder (Write and Path). Each test builds its own browser.
class WebBrowserTest : public StandInTest, public ::testing::Test {};

TEST_F(WebBrowserTest, ShowsElementsAsAnIndentedTree) {
  const QString path = Write(QStringLiteral("a.xml"),
                             "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                             "<a xmlns=\"urn:x\" k=\"v\"><b>text</b><c/><!--note--></a>");
  TWebBrowser browser;
  // Navigate stores the path both in path() and in the Qt property "path".
  browser.Navigate(path);
  EXPECT_EQ(browser.path(), path);
  EXPECT_EQ(browser.property("path").toString(), path);
  ASSERT_EQ(browser.currentWidget(), &browser.Tree());
  QTreeWidget& tree = browser.Tree();
  // The XML declaration is its own top-level item, placed before the root element.
  ASSERT_EQ(tree.topLevelItemCount(), 2);
  EXPECT_EQ(tree.topLevelItem(0)->text(0),
            QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
  QTreeWidgetItem* root = tree.topLevelItem(1);
  // The root shows its start tag with attributes and namespace as written, and is expanded.
  EXPECT_EQ(root->text(0), QStringLiteral("<a xmlns=\"urn:x\" k=\"v\">"));
  EXPECT_TRUE(root->isExpanded());
  ASSERT_EQ(root->childCount(), 3);
  // An element holding only text fits on one line with its end tag. An empty element shows as
  // self-closing, and comments are listed as children too.
  EXPECT_EQ(root->child(0)->text(0), QStringLiteral("<b>text</b>"));
  EXPECT_EQ(root->child(1)->text(0), QStringLiteral("<c/>"));
  EXPECT_EQ(root->child(2)->text(0), QStringLiteral("<!--note-->"));
}

TEST_F(WebBrowserTest, ShowsTheReasonForAFileThatDoesNotParseOrCannotBeRead) {
  const QString path = Write(QStringLiteral("bad.xml"), "<a><b></a>");
  TWebBrowser browser;
  browser.Navigate(path);
  // A parse failure switches the view to the source pane. The pane shows a reason naming the line,
  // followed by the raw file text.
  ASSERT_EQ(browser.currentWidget(), &browser.Source());
  const QString shown = browser.Source().toPlainText();
  EXPECT_TRUE(shown.contains(QStringLiteral("linha 1"))) << shown.toStdString();
  EXPECT_TRUE(shown.endsWith(QStringLiteral("<a><b></a>"))) << shown.toStdString();

  // A file it cannot read shows the reason, as one that does not parse does.
  const QString missing = Path(QStringLiteral("missing.xml"));
  browser.Navigate(missing);
  ASSERT_EQ(browser.currentWidget(), &browser.Source());
  EXPECT_TRUE(browser.Source().toPlainText().contains(QStringLiteral("No such file or directory")))
      << browser.Source().toPlainText().toStdString();

  // The next good file brings the tree back.
  browser.Navigate(Write(QStringLiteral("good.xml"), "<a/>"));
  // A file that parses switches the view back to the tree and replaces its items.
  EXPECT_EQ(browser.currentWidget(), &browser.Tree());
  EXPECT_EQ(browser.Tree().topLevelItem(0)->text(0), QStringLiteral("<a/>"));
}

}  // namespace
}  // namespace window_shell
