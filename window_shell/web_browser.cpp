/*
 * Shows an XML file either as a coloured tree or, when it cannot be read or parsed, as plain text
 * with the reason. Both pages are built lazily by MakePages on first use. Navigate reads the
 * bytes, hands them to BuildXmlTree and moves the resulting items into the tree widget.
 * RunsDelegate paints each tree line by splitting its text into the (kind, length) runs stored
 * under kXmlRunsRole.
 */
#include "window_shell/web_browser.h"

#include <QHeaderView>
#include <QList>
#include <QPainter>
#include <QPlainTextEdit>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <filesystem>

#include "files/files.h"
#include "window_shell/xml_tree.h"

using namespace window_shell;

namespace {

// The table is indexed by XmlRunKind, with one entry per kind before kKindCount.
QColor ColourOf(int kind) {
  static const QColor colours[kKindCount] = {QColor(0x4b, 0x4b, 0x9c), QColor(0x8b, 0x1a, 0x4f),
                                             QColor(0xb0, 0x5a, 0x00), QColor(0x1a, 0x6e, 0x2a),
                                             QColor(0x20, 0x20, 0x20), QColor(0x80, 0x80, 0x80)};
  return colours[kind];
}

class RunsDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    QStyleOptionViewItem base = option;
    initStyleOption(&base, index);
    const QString text = base.text;
    // The style draws the background, selection and focus without text; the runs then draw the
    // text on top.
    base.text.clear();
    base.widget->style()->drawControl(QStyle::CE_ItemViewItem, &base, painter, base.widget);

    const QList<int> runs = index.data(kXmlRunsRole).value<QList<int>>();
    const bool selected = option.state & QStyle::State_Selected;
    // Text starts 3 pixels in from the item's left edge.
    QRect area = option.rect.adjusted(3, 0, 0, 0);
    painter->save();
    qsizetype at = 0;
    // The loop stops once the pairs run out or no width is left; a trailing unpaired value is
    // ignored.
    for (qsizetype i = 0; i + 1 < runs.size() && area.width() > 0; i += 2) {
      const QString part = text.mid(at, runs[i + 1]);
      at += runs[i + 1];
      // Selected rows use the palette's highlighted text colour, so every run stays readable.
      painter->setPen(selected ? option.palette.highlightedText().color() : ColourOf(runs[i]));
      painter->drawText(area, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, part);
      area.setLeft(area.left() + option.fontMetrics.horizontalAdvance(part));
    }
    painter->restore();
  }
};

}  // namespace

TWebBrowser::TWebBrowser(QWidget* parent) : QStackedWidget(parent) {}

void TWebBrowser::MakePages() {
  // Both pages are built only once; the accessors, showEvent and Navigate all call this first.
  if (tree_ != nullptr) return;
  tree_ = new QTreeWidget(this);
  source_ = new QPlainTextEdit(this);
  tree_->setObjectName(QStringLiteral("XmlTree"));
  tree_->setHeaderHidden(true);
  tree_->setColumnCount(1);
  tree_->setUniformRowHeights(true);
  tree_->setItemDelegate(new RunsDelegate(tree_));
  // The single column widens to its longest line instead of eliding it.
  tree_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  tree_->header()->setStretchLastSection(false);
  source_->setObjectName(QStringLiteral("XmlSource"));
  source_->setReadOnly(true);
  source_->setLineWrapMode(QPlainTextEdit::NoWrap);
  addWidget(tree_);
  addWidget(source_);
}

QTreeWidget& TWebBrowser::Tree() {
  MakePages();
  return *tree_;
}

QPlainTextEdit& TWebBrowser::Source() {
  MakePages();
  return *source_;
}

void TWebBrowser::showEvent(QShowEvent* event) {
  MakePages();
  QStackedWidget::showEvent(event);
}

void TWebBrowser::Navigate(const QString& path) {
  path_ = path;
  QByteArray bytes;
  QString error;
  // Read as the documents are, so a path swapped after the open cannot hang or flood the pane.
  try {
    const std::string read = files::ReadFileBytes(std::filesystem::path(path.toStdU16String()));
    bytes = QByteArray(read.data(), static_cast<qsizetype>(read.size()));
  } catch (const files::Error& e) {
    error = QString::fromUtf8(e.what());
  }
  MakePages();
  // The tree is cleared before either outcome, so a failed file never leaves the previous tree
  // behind.
  tree_->clear();
  XmlTree tree;
  if (error.isEmpty()) {
    tree = BuildXmlTree(bytes);
    error = tree.error;
  }
  if (!error.isEmpty()) {
    // After a read failure the bytes are empty, so only the message shows.
    source_->setPlainText(QStringLiteral("Não foi possível exibir %1 como XML: %2\n\n%3")
                              .arg(path, error, QString::fromUtf8(bytes)));
    setCurrentWidget(source_);
    return;
  }
  QList<QTreeWidgetItem*> items;
  // The widget takes ownership of each released item.
  for (std::unique_ptr<QTreeWidgetItem>& item : tree.items) items.append(item.release());
  tree_->addTopLevelItems(items);
  tree_->expandAll();
  setCurrentWidget(tree_);
}
