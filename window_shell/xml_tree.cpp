/*
 * Turns XML bytes into tree items: one line per element, text run, comment, processing instruction
 * or declaration, each keeping its text and its (kind, length) colour runs. TreeBuilder walks a
 * QXmlStreamReader and keeps a stack of Frames for the open elements. Opening an element creates
 * its item at once, and closing it writes the finished line into that item. Text is held on the
 * open element until a child appears, so a leaf becomes a single line. A parse error discards
 * every item and reports the reader's message with line and column.
 */
#include "window_shell/xml_tree.h"

#include <QList>
#include <QXmlStreamReader>

namespace window_shell {

namespace {

// A line of the tree: its plain text, for display and search, and its coloured runs.
struct Line {
  QString text;
  QList<int> runs;

  // Empty parts add nothing, so no run has length zero and the runs always sum to the text's
  // length.
  Line& Add(XmlRunKind kind, const QString& part) {
    if (part.isEmpty()) return *this;
    text += part;
    runs << kind << static_cast<int>(part.size());
    return *this;
  }
  Line& Add(const Line& other) {
    text += other.text;
    runs += other.runs;
    return *this;
  }
  void Into(QTreeWidgetItem& item) const {
    item.setText(0, text);
    item.setData(0, kXmlRunsRole, QVariant::fromValue(runs));
  }
};

// The tag is left open here; Close appends ">", "/>" or the content and end tag once it knows
// which applies.
Line StartTag(const QXmlStreamReader& xml) {
  Line line;
  line.Add(kMarkup, QStringLiteral("<")).Add(kName, xml.qualifiedName().toString());
  for (const QXmlStreamNamespaceDeclaration& ns : xml.namespaceDeclarations()) {
    // A default namespace shows as plain xmlns, and a prefixed one as xmlns:p.
    const QString name = ns.prefix().isEmpty() ? QStringLiteral("xmlns")
                                               : QStringLiteral("xmlns:") + ns.prefix().toString();
    line.Add(kMarkup, QStringLiteral(" "))
        .Add(kAttributeName, name)
        .Add(kMarkup, QStringLiteral("="));
    // The quotes belong to the value's run, so "v" gives a run of length 3.
    line.Add(kAttributeValue, QLatin1Char('"') + ns.namespaceUri().toString() + QLatin1Char('"'));
  }
  for (const QXmlStreamAttribute& attribute : xml.attributes()) {
    line.Add(kMarkup, QStringLiteral(" "))
        .Add(kAttributeName, attribute.qualifiedName().toString())
        .Add(kMarkup, QStringLiteral("="));
    line.Add(kAttributeValue, QLatin1Char('"') + attribute.value().toString() + QLatin1Char('"'));
  }
  return line;
}

Line Markup(const QString& open, const QString& body, const QString& close, XmlRunKind kind) {
  Line line;
  return line.Add(kind, open + body + close);
}

// An element being read: its item, its start tag, and its text while it has no child element
// (a leaf shows as one line "<a>text</a>").
struct Frame {
  QTreeWidgetItem* item;
  QString name;
  Line start;
  Line content;
  bool hasChildren = false;
};

class TreeBuilder {
 public:
  XmlTree Build(const QByteArray& bytes) {
    QXmlStreamReader xml(bytes);
    while (!xml.atEnd()) {
      switch (xml.readNext()) {
        case QXmlStreamReader::StartDocument:
          // Only a document that starts with an XML declaration has a version, so other documents
          // get no declaration line.
          if (!xml.documentVersion().isEmpty()) AddDeclaration(xml);
          break;
        case QXmlStreamReader::StartElement:
          // The root counts too; past the limit, the partial tree is returned with no error.
          if (++elements_ > kMaxElements) {
            Truncate();
            return {std::move(top_), {}};
          }
          Open(xml);
          break;
        case QXmlStreamReader::EndElement:
          Close();
          break;
        case QXmlStreamReader::Characters:
          // Whitespace-only text, such as indentation between elements, gets no line.
          if (!xml.isWhitespace()) AddText(xml);
          break;
        case QXmlStreamReader::EntityReference:
          AddContent(
              Markup(QStringLiteral("&"), xml.name().toString(), QStringLiteral(";"), kText));
          break;
        case QXmlStreamReader::Comment:
          AddLine(Markup(QStringLiteral("<!--"), xml.text().toString(), QStringLiteral("-->"),
                         kComment));
          break;
        case QXmlStreamReader::ProcessingInstruction:
          AddLine(Markup(QStringLiteral("<?"),
                         xml.processingInstructionTarget().toString() + QLatin1Char(' ') +
                             xml.processingInstructionData().toString(),
                         QStringLiteral("?>"), kComment));
          break;
        case QXmlStreamReader::DTD:
          AddLine(Markup({}, xml.text().toString(), {}, kComment));
          break;
        default:
          break;
      }
    }
    // On error top_ is left behind and freed with the builder, so no partial tree reaches the
    // caller.
    if (xml.hasError()) {
      return {{},
              QStringLiteral("%1 (linha %2, coluna %3)")
                  .arg(xml.errorString())
                  .arg(xml.lineNumber())
                  .arg(xml.columnNumber())};
    }
    return {std::move(top_), {}};
  }

 private:
  // Before a child's item is made, the parent's pending text becomes its own line. In
  // "<a>x<b>y</b>z</a>", opening b flushes "x" under a, and the later "z" goes straight to a line
  // of its own.
  QTreeWidgetItem* NewItem() {
    if (stack_.empty()) {
      top_.push_back(std::make_unique<QTreeWidgetItem>());
      return top_.back().get();
    }
    Frame& parent = stack_.back();
    FlushText(parent);
    parent.hasChildren = true;
    return new QTreeWidgetItem(parent.item);
  }

  void AddLine(const Line& line) { line.Into(*NewItem()); }

  void AddDeclaration(const QXmlStreamReader& xml) {
    QString body = QStringLiteral("version=\"%1\"").arg(xml.documentVersion().toString());
    if (!xml.documentEncoding().isEmpty()) {
      body += QStringLiteral(" encoding=\"%1\"").arg(xml.documentEncoding().toString());
    }
    if (xml.isStandaloneDocument()) body += QStringLiteral(" standalone=\"yes\"");
    AddLine(Markup(QStringLiteral("<?xml "), body, QStringLiteral("?>"), kComment));
  }

  void Open(const QXmlStreamReader& xml) {
    QTreeWidgetItem* item = NewItem();
    stack_.push_back(Frame{item, xml.qualifiedName().toString(), StartTag(xml), {}, false});
  }

  void Close() {
    Frame frame = std::move(stack_.back());
    stack_.pop_back();
    Line line = frame.start;
    // There are three shapes: an element with children shows only its start tag, an empty one
    // shows as "<c/>", and otherwise the line reads "<b>text</b>".
    if (frame.hasChildren) {
      line.Add(kMarkup, QStringLiteral(">"));
    } else if (frame.content.text.isEmpty()) {
      line.Add(kMarkup, QStringLiteral("/>"));
    } else {
      line.Add(kMarkup, QStringLiteral(">")).Add(frame.content);
      line.Add(kMarkup, QStringLiteral("</"))
          .Add(kName, frame.name)
          .Add(kMarkup, QStringLiteral(">"));
    }
    // The item was made at Open, so the line keeps its place among its siblings.
    line.Into(*frame.item);
  }

  void AddText(const QXmlStreamReader& xml) {
    if (xml.isCDATA()) {
      AddContent(
          Markup(QStringLiteral("<![CDATA["), xml.text().toString(), QStringLiteral("]]>"), kText));
    } else {
      AddContent(Line().Add(kText, xml.text().toString()));
    }
  }

  // Text of the open element: kept for a leaf line until a child element shows up.
  void AddContent(const Line& line) {
    // Text outside every element is dropped.
    if (stack_.empty()) return;
    Frame& frame = stack_.back();
    if (frame.hasChildren) {
      AddLine(line);
    } else {
      frame.content.Add(line);
    }
  }

  void FlushText(Frame& frame) {
    if (frame.hasChildren || frame.content.text.isEmpty()) return;
    frame.content.Into(*new QTreeWidgetItem(frame.item));
    frame.content = {};
  }

  static constexpr int kMaxElements = 50000;

  // The note becomes a child of the innermost open element; then every open element is closed so
  // that its start tag is written.
  void Truncate() {
    AddLine(
        Markup({}, QStringLiteral("… (arquivo extenso: o restante não é exibido)"), {}, kComment));
    while (!stack_.empty()) Close();
  }

  std::vector<Frame> stack_;
  std::vector<std::unique_ptr<QTreeWidgetItem>> top_;
  int elements_ = 0;
};

}  // namespace

// A fresh builder is used for each call, so no stack or element count carries over.
XmlTree BuildXmlTree(const QByteArray& bytes) { return TreeBuilder().Build(bytes); }

}  // namespace window_shell
