#pragma once

#include <QByteArray>
#include <QString>
#include <QTreeWidgetItem>
#include <memory>
#include <vector>

// The preview's tree of an XML file, as a browser shows one: a line per element (a leaf as
// "<a>text</a>"), declaration, comment and processing instruction, nested as the elements are,
// each line with its coloured runs. Built from the bytes alone, apart from any widget.
namespace window_shell {

// What a run of a line is; the preview gives each its colour.
enum XmlRunKind { kMarkup, kName, kAttributeName, kAttributeValue, kText, kComment, kKindCount };

// The item data role under which a line keeps its runs, as (kind, length) pairs in order; the
// runs cover the line's text exactly.
constexpr int kXmlRunsRole = Qt::UserRole + 1;

struct XmlTree {
  std::vector<std::unique_ptr<QTreeWidgetItem>> items;  // the top-level lines, children below
  QString error;  // why the bytes are not well-formed XML; there are no lines then
};

// The tree of `bytes`. A file of more than 50,000 elements shows its first ones, then a line
// saying the rest is not shown, so the pane stays quick to fill and to scroll; the listings show
// the whole file.
XmlTree BuildXmlTree(const QByteArray& bytes);

}  // namespace window_shell
