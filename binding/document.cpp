/*
 * Creates, parses, saves and tears down documents, and answers the namespace and declaration
 * questions their nodes ask. Parsing goes through ParseBytes, which takes the parser's flags from
 * the layout, notes whether the bytes began with an XML declaration, and hands the DOM to Adopt.
 * Node objects live in the document's own monotonic memory, each linked to the one made before it,
 * so the destructor can run them all before that memory and the DOM are freed. BindRoot records
 * the root's namespace, which NamespaceFor then prefers over the root element's.
 */
#include "binding/document.h"

#include "binding/layout_rules.h"
#include "binding/platform.h"
#include "binding/xml.h"
#include "files/files.h"

namespace binding {

namespace {

bool StartsWithDeclaration(std::string_view b) {
  using namespace std::string_view_literals;
  // Skips a byte order mark before looking for the declaration, whether it is the three-byte form
  // or one of the two-byte forms.
  if (b.starts_with("\xEF\xBB\xBF")) b.remove_prefix(3);
  if (b.starts_with("\xFF\xFE") || b.starts_with("\xFE\xFF")) b.remove_prefix(2);
  // The second and third patterns are "<?xml" in two-byte units with the zero byte after or before
  // each character.
  return b.starts_with("<?xml") || b.starts_with("<\0?\0x\0m\0l\0"sv) ||
         b.starts_with("\0<\0?\0x\0m\0l"sv);
}

}  // namespace

ParseOptions ParseOptions::For(Layout layout) {
  ParseOptions options;
  // Whitespace is kept or dropped according to the rules of the document's layout.
  options.poPreserveWhiteSpace = LayoutRules::Of(layout).KeepsWhitespace();
  return options;
}

int ParseOptions::ParserFlags() const {
  // Never from the network, never loading a DTD or expanding entities, errors reported to the
  // caller rather than printed. Validation and external resolution are never asked for.
  int flags = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_BIG_LINES;
  // Whitespace-only text between elements is dropped during parsing unless the options keep it.
  if (!poPreserveWhiteSpace) flags |= XML_PARSE_NOBLANKS;
  return flags;
}

TXMLDocument::TXMLDocument(Key, xmlDoc* dom, std::filesystem::path fileName, bool hasDeclaration,
                           Layout layout)
    : dom_(dom),
      fileName_(std::move(fileName)),
      hasDeclaration_(hasDeclaration),
      layout_(layout),
      rules_(&LayoutRules::Of(layout)),
      parseOptions_(ParseOptions::For(layout)) {}

TXMLDocument::~TXMLDocument() {
  // Node objects were made in nodeMemory_, which never runs destructors, so each is destroyed here
  // by walking the chain from the newest back to the oldest.
  for (TXMLNode* node = lastNode_; node;) {
    TXMLNode* before = node->ownedBefore_;
    node->~TXMLNode();
    node = before;
  }
  // Before the DOM's many small blocks are freed: giving back large blocks after them would have
  // the allocator sort all of those at once.
  nodeMemory_.release();
  // Removed subtrees first: they still refer to the document's dictionary.
  for (xmlNode* node : detached_) xml::FreeSubtree(node);
  xml::FreeDoc{}(dom_);
}

std::shared_ptr<TXMLDocument> TXMLDocument::Adopt(xmlDoc* dom, std::filesystem::path fileName,
                                                  bool hasDeclaration, Layout layout) {
  return std::make_shared<TXMLDocument>(Key{}, dom, std::move(fileName), hasDeclaration, layout);
}

TXMLNode* TXMLDocument::Own(TXMLNode* node) {
  node->ownedBefore_ = lastNode_;
  lastNode_ = node;
  return node;
}

TXMLNode* TXMLDocument::DocumentNodeObject() {
  if (!documentNode_) {
    // Made lazily and only once; the DOM document's _private points back at it so later lookups
    // find this object.
    documentNode_ = Own(MakeNode<TXMLNode>(InitFor(xml::AsNode(dom_))));
    dom_->_private = documentNode_;
  }
  return documentNode_;
}

std::shared_ptr<TXMLNode> TXMLDocument::DocumentNode() {
  // Shares ownership with the document, so the returned node keeps the whole document alive.
  return std::shared_ptr<TXMLNode>(shared_from_this(), DocumentNodeObject());
}

std::shared_ptr<TXMLNode> TXMLDocument::DocumentElement() {
  TXMLNode* documentNode = DocumentNodeObject();
  xmlNode* last = nullptr;
  // The last element child wins when the document level holds more than one; none yields a null
  // pointer.
  for (xmlNode* child = dom_->children; child; child = child->next)
    if (child->type == XML_ELEMENT_NODE) last = child;
  if (!last) return nullptr;
  return std::shared_ptr<TXMLNode>(shared_from_this(),
                                   documentNode->Wrap(last, documentNode->RegisteredType(last)));
}

std::shared_ptr<TXMLNode> TXMLDocument::BindRoot(std::string_view tag, std::string_view ns,
                                                 const NodeType* type) {
  // Recorded before the root is made, so NamespaceFor(Ns::Document) already answers with `ns`
  // while the new root is built.
  ownNamespace_ = ns;
  DocumentNodeObject()->RegisterChildType(tag, type, ns);
  xmlNode* documentNode = xml::AsNode(dom_);
  // An existing root, as in a parsed document, is left as it is and only wrapped.
  if (!xml::RootElement(dom_))
    xml::Append(documentNode, rules_->NewRoot(documentNode, tag, ns, type));
  return DocumentElement();
}

std::string_view TXMLDocument::NamespaceFor(Ns ns, const xmlNode* parent) const {
  switch (ns) {
    case Ns::Types:
      return SharedTypesNamespace;
    case Ns::Document:
      if (!ownNamespace_.empty()) return ownNamespace_;
      if (const xmlNode* root = xml::RootElement(dom_)) return xml::NamespaceOf(root);
      return {};
    case Ns::None:
      return {};
    case Ns::Signature:
      return XmlSignatureNamespace;
    // Inherit falls out of the switch and takes the parent's namespace, or an empty one when there
    // is no parent.
    case Ns::Inherit:
      break;
  }
  return parent ? xml::NamespaceOf(parent) : std::string_view();
}

// operator[] adds a zero counter the first time an element is watched; the pointer stays valid
// because unordered_map never moves its elements, even on rehash.
const std::uint32_t* TXMLDocument::Watch(const xmlNode* element) { return &generations_[element]; }

void TXMLDocument::ChildrenChanged(const xmlNode* element) {
  // Nothing watched is the common case, so the lookup is skipped.
  if (generations_.empty()) return;
  if (const auto it = generations_.find(element); it != generations_.end()) ++it->second;
}

std::string TXMLDocument::Version() const { return xml::String(dom_->version); }
std::string TXMLDocument::Encoding() const { return xml::String(dom_->encoding); }
std::string TXMLDocument::Standalone() const {
  // Any value other than 1 or 0, such as -1 when the field is unset, reads as empty.
  return dom_->standalone == 1 ? "yes" : dom_->standalone == 0 ? "no" : "";
}

void TXMLDocument::SetVersion(std::string_view version) {
  // An empty version becomes "1.0", so the declaration always carries one.
  xml::SetDeclarationField(dom_->version, version.empty() ? "1.0" : version);
  hasDeclaration_ = true;
}

void TXMLDocument::SetEncoding(std::string_view encoding) {
  // A declaration needs a version, so one is supplied when the document has none.
  if (!dom_->version) xml::SetDeclarationField(dom_->version, "1.0");
  xml::SetDeclarationField(dom_->encoding, encoding);
  hasDeclaration_ = true;
}

void TXMLDocument::SetStandalone(std::string_view standalone) {
  if (!dom_->version) xml::SetDeclarationField(dom_->version, "1.0");
  // Any text other than "yes" or "no" clears the field to -1.
  dom_->standalone = standalone == "yes" ? 1 : standalone == "no" ? 0 : -1;
  hasDeclaration_ = true;
}

std::string TXMLDocument::XmlBytes() const { return xml::Serialise(dom_, hasDeclaration_); }

void TXMLDocument::SaveToFile(const std::filesystem::path& path) const {
  const std::string bytes = XmlBytes();
  try {
    files::WriteFileAtomically(path, bytes);
  } catch (const files::Error& e) {
    // The file error is rethrown as this layer's Error, keeping its reason and location.
    throw Error(e.what(), e.Reason(), e.Where());
  }
}

std::shared_ptr<TXMLDocument> NewDocument(std::string_view version, Layout layout) {
  // A new document always writes a declaration when saved.
  return TXMLDocument::Adopt(xml::NewDoc(version).release(), {}, true, layout);
}

namespace {

std::shared_ptr<TXMLDocument> ParseBytes(std::string_view bytes, std::filesystem::path fileName,
                                         Layout layout) {
  xml::DocPtr dom = xml::Parse(bytes, ParseOptions::For(layout).ParserFlags());
  return TXMLDocument::Adopt(dom.release(), std::move(fileName), StartsWithDeclaration(bytes),
                             layout);
}

}  // namespace

std::shared_ptr<TXMLDocument> ParseDocument(std::string_view bytes, Layout layout) {
  return ParseBytes(bytes, {}, layout);
}

std::shared_ptr<TXMLDocument> OpenDocument(const std::filesystem::path& path, Layout layout) {
  std::string bytes;
  try {
    bytes = files::ReadFileBytes(path);
  } catch (const files::Error& e) {
    throw ParseError(e);
  }
  try {
    return ParseBytes(bytes, path, layout);
  } catch (ParseError& e) {
    const std::u8string name = path.u8string();
    // Adds the file to the parse error and rethrows the same object, not a copy.
    e.Complete(errors::Context::InFile(std::string(name.begin(), name.end())));
    throw;
  }
}

std::shared_ptr<TXMLDocument> CopyToNewDocument(TXMLNode& element, Layout layout) {
  xmlNode* from = TXMLDocument::ElementOf(element);
  if (!from || from->type != XML_ELEMENT_NODE) throw Error("The node views no element");
  const std::shared_ptr<TXMLDocument> made = NewDocument("1.0", layout);
  // Setting the encoding also supplies version "1.0" and marks the declaration present.
  made->SetEncoding("UTF-8");
  xml::CopyAsRoot(from, made->dom_);
  return made;
}

}  // namespace binding
