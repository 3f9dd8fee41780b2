/*
 * Implements the live node views of the binding layer over a libxml2 tree: each TXMLNode finds its
 * element again by name on every call, asking the document's LayoutRules where a child sits and
 * whether reaching one creates it. A DOM node's _private field points at the node object currently
 * handed out for it. Wrap replaces that object when a different bound type is wanted, and the
 * older objects stay owned by the document. Under a layout that does not create on reach, an
 * absent child becomes a pending view that remembers its parent and declaration; Dom resolves it
 * lazily and Materialize creates it, pending parents first, through CreateChild. Every change to a
 * child list goes through the document's ChildrenChanged so its watch counters move.
 */
#include "binding/node.h"

#include "binding/collection.h"
#include "binding/document.h"
#include "binding/layout_rules.h"
#include "binding/node_state.h"
#include "binding/xml.h"

namespace binding {

namespace {

// Raised by TextOf and SetText when an element holds more than one child, or a child that is not
// text-like.
constexpr const char* kNotSingleText = "Element does not contain a single text node";
// The type of plain, unbound nodes: given to non-elements, undeclared children and registrations
// whose type is null.
const NodeType* const kPlain = &kNodeType<TXMLNode>;

}  // namespace

TXMLNode::TXMLNode(const NodeInit& init) : document_(init.document_), node_(init.node_) {}

TXMLNode::~TXMLNode() = default;

// Extras are allocated on first need, so most node objects carry only a null pointer for them.
TXMLNode::Extras& TXMLNode::MoreState() {
  if (!extras_) extras_ = std::make_unique<Extras>();
  return *extras_;
}

// Share aliases this pointer, so every handle keeps the whole document alive.
std::shared_ptr<TXMLDocument> TXMLNode::Keeper() const { return document_->shared_from_this(); }

std::shared_ptr<TXMLDocument> TXMLNode::OwnerDocument() const { return Keeper(); }

const LayoutRules& TXMLNode::Rules() const { return document_->Rules(); }

xmlNode* TXMLNode::Dom() {
  // A node that has its element, or has no pending state, answers directly; only pending or hosted
  // views resolve late.
  if (node_ || !extras_) return node_;
  if (extras_->host) {
    node_ = extras_->host->Dom();
  } else if (extras_->pendingParent) {
    // Another view of the same child may have created its element since.
    node_ = extras_->pendingParent->FindChild(extras_->pendingAs);
    // The first view to find the element claims it, unless another object is already its current
    // one.
    if (node_ && !node_->_private) node_->_private = this;
  }
  return node_;
}

xmlNode* TXMLNode::Materialize() {
  if (xmlNode* dom = Dom()) return dom;
  // A node with neither a host nor a pending parent has nothing to create its element from.
  if (!extras_ || (!extras_->host && !extras_->pendingParent))
    throw Error("The node views no element");
  if (extras_->host) return node_ = extras_->host->Materialize();
  // CreateChild materializes the parent first, so a chain of pending views is created top down.
  node_ = extras_->pendingParent->CreateChild(extras_->pendingAs);
  node_->_private = this;
  return node_;
}

TXMLNode* TXMLNode::Current() {
  if (!node_ || !node_->_private) return this;
  return static_cast<TXMLNode*>(node_->_private);
}

bool TXMLNode::Exists() { return Dom() != nullptr; }

bool TXMLNode::IsElement() const {
  return node_ ? node_->type == XML_ELEMENT_NODE : extras_ && extras_->pendingParent;
}

std::string TXMLNode::NodeName() const {
  if (!node_) return extras_ ? extras_->pendingTag : std::string();
  const std::string_view prefix = xml::PrefixOf(node_);
  // An unprefixed name, or a node kind without a namespace field, reads as its local name alone.
  if (!xml::HasNamespaceField(node_) || prefix.empty()) return xml::String(node_->name);
  return std::string(prefix) + ":" + xml::String(node_->name);
}

std::string TXMLNode::LocalName() const {
  if (!node_) return extras_ ? std::string(extras_->pendingAs.local) : std::string();
  return xml::String(node_->name);
}

std::string TXMLNode::Prefix() const {
  if (!node_) {
    const std::string_view tag = extras_ ? extras_->pendingAs.tag : std::string_view();
    // For a pending "dsig:Signature" the prefix is "dsig"; a tag without a colon has none.
    const std::size_t colon = tag.find(':');
    return colon == std::string_view::npos ? std::string() : std::string(tag.substr(0, colon));
  }
  return std::string(xml::PrefixOf(node_));
}

std::string TXMLNode::NamespaceURI() const {
  if (node_) return std::string(xml::NamespaceOf(node_));
  if (!extras_ || !extras_->pendingParent) return {};
  const TXMLNode* parent = extras_->pendingParent;
  // The parent may itself be pending, so its node_ is passed as it stands, null in that case.
  return std::string(document_->NamespaceFor(extras_->pendingAs.ns, parent->node_));
}

std::shared_ptr<TXMLNode> TXMLNode::ParentNode() const {
  // A pending view reports the node that will create it as its parent.
  if (!node_) return extras_ && extras_->pendingParent ? Share(extras_->pendingParent) : nullptr;
  if (node_->type == XML_ATTRIBUTE_NODE || node_->type == XML_DOCUMENT_NODE || !node_->parent)
    return nullptr;
  return Share(static_cast<TXMLNode*>(node_->parent->_private));
}

std::vector<std::shared_ptr<TXMLNode>> TXMLNode::ChildNodes() {
  std::vector<std::shared_ptr<TXMLNode>> out;
  if (xmlNode* dom = Dom())
    for (xmlNode* c = dom->children; c; c = c->next)
      out.push_back(Share(Wrap(c, RegisteredType(c))));
  return out;
}

std::vector<std::shared_ptr<TXMLNode>> TXMLNode::AttributeNodes() {
  Extras& extras = MoreState();
  // The list is cached; SetAttributeValue clears attributesBuilt so the next call rebuilds it.
  if (!extras.attributesBuilt) {
    extras.attributes.clear();
    xmlNode* dom = Dom();
    if (dom && dom->type == XML_ELEMENT_NODE) {
      for (xmlAttr* a = dom->properties; a; a = a->next) {
        if (!a->_private)
          a->_private = document_->Own(MakeNode<TXMLNode>(document_->InitFor(xml::AsNode(a))));
        extras.attributes.push_back(static_cast<TXMLNode*>(a->_private));
      }
    }
    extras.attributesBuilt = true;
  }
  std::vector<std::shared_ptr<TXMLNode>> out;
  for (TXMLNode* a : extras.attributes) out.push_back(Share(a));
  return out;
}

// The child's wrapping: the first registration that names it, those made through
// RegisterChildType first, then those its parent's type declares.
const NodeType* TXMLNode::RegisteredType(xmlNode* child) {
  if (child->type != XML_ELEMENT_NODE) return kPlain;
  // Registrations live on the current object, so they follow whichever object the element hands
  // out.
  TXMLNode* current = Current();
  if (current->extras_)
    for (const Registration& r : current->extras_->registrations)
      if (xml::ElementMatches(child, r.tag, r.ns)) return r.type ? r.type : kPlain;
  const LayoutRules& rules = Rules();
  for (const Property& q : current->type_->children())
    if (q.type && rules.Declares(*document_, child, q)) return q.type;
  return kPlain;
}

// The object of a DOM child, as `type`: the one it has when that is of the type, else a new one,
// which from then on is the one its element hands out.
TXMLNode* TXMLNode::Wrap(xmlNode* dom, const NodeType* type) {
  auto* existing = static_cast<TXMLNode*>(dom->_private);
  // An object of the requested type is reused, so repeated reads hand out the same pointer.
  if (existing && existing->type_ == type) return existing;
  TXMLNode* node = document_->Own(type->make(document_->InitFor(dom)));
  node->type_ = type;
  // The replacement inherits the registrations, which would otherwise stay behind on the old
  // current object.
  if (existing && existing->extras_ && !existing->extras_->registrations.empty())
    node->MoreState().registrations = existing->extras_->registrations;
  // The old object is not freed: the document still owns it, so handles taken earlier keep
  // working.
  dom->_private = node;
  return node;
}

Property TXMLNode::Declared(std::string_view tag) const {
  // Declarations come from the current object's type, which a later Wrap may have changed.
  const TXMLNode* current =
      node_ && node_->_private ? static_cast<TXMLNode*>(node_->_private) : this;
  for (const Property& q : current->type_->children())
    if (q.tag == tag) return q;
  // An undeclared name sits in the parent's namespace and is read as a plain value.
  return Property(tag, Ns::Inherit, Kind::Value, nullptr);
}

xmlNode* TXMLNode::FindChild(const Property& p) {
  xmlNode* parent = Dom();
  // A pending view has no children to search.
  if (!parent) return nullptr;
  const LayoutRules& rules = Rules();
  for (xmlNode* c = parent->children; c; c = c->next)
    if (rules.Declares(*document_, c, p)) return c;
  return nullptr;
}

xmlNode* TXMLNode::NextSibling(xmlNode* element, const Property& p) {
  return Rules().NextSibling(*document_, element, Current()->type_->children(), p);
}

void TXMLNode::PutChild(xmlNode* parent, xmlNode* child, xmlNode* next) {
  if (next)
    xml::InsertBefore(next, child);
  else
    xml::Append(parent, child);
  document_->ChildrenChanged(parent);
}

void TXMLNode::TakeOut(xmlNode* child) {
  // The parent is read before the unlink so its watchers can be told afterwards.
  xmlNode* parent = child->parent;
  xml::Unlink(child);
  // The document keeps the detached subtree, so node objects viewing it stay valid.
  document_->KeepDetached(child);
  document_->ChildrenChanged(parent);
}

const std::uint32_t* TXMLNode::WatchChildren(const xmlNode* element) {
  return document_->Watch(element);
}

xmlNode* TXMLNode::CreateChild(const Property& p) {
  // Materializing the parent creates any pending ancestors first.
  xmlNode* parent = Materialize();
  // The document node creates only its missing document element.
  if (parent->type == XML_DOCUMENT_NODE && xml::RootElement(parent->doc))
    throw NotFoundError(p.tag);
  xmlNode* element = Rules().NewChild(*document_, parent, p);
  PutChild(parent, element, NextSibling(parent, p));
  return element;
}

xmlNode* TXMLNode::FindOrCreate(const Property& p) {
  if (xmlNode* found = FindChild(p)) return found;
  return CreateChild(p);
}

TXMLNode* TXMLNode::PendingChild(const Property& p) {
  Extras& extras = MoreState();
  for (TXMLNode* child : extras.pending) {
    // A repeated read of the same absent child returns the same pending view, matched by tag and
    // namespace.
    const Property& q = child->extras_->pendingAs;
    if (q.tag == p.tag && q.ns == p.ns) return child;
  }
  const NodeType* type = p.type ? p.type : kPlain;
  TXMLNode* child = document_->Own(type->make(document_->InitFor(nullptr)));
  child->type_ = type;
  Extras& more = child->MoreState();
  more.pendingParent = this;
  // The tag is copied into the child and pendingAs is rebuilt over that copy, so its views do not
  // point into the caller's Property.
  more.pendingTag = p.tag;
  more.pendingAs = Property(more.pendingTag, p.ns, p.kind, p.type);
  extras.pending.push_back(child);
  return child;
}

TXMLNode* TXMLNode::ChildNode(const Property& p) {
  const auto typeOf = [&](xmlNode* dom) {
    // A declared child with no registrations in force takes its declared type; otherwise a
    // registration may override it.
    const bool declaredOnly =
        p.kind == Kind::Child && (!Current()->extras_ || Current()->extras_->registrations.empty());
    return declaredOnly ? p.type : RegisteredType(dom);
  };
  if (xmlNode* found = FindChild(p)) return Wrap(found, typeOf(found));
  // The document node creates its missing root under either layout.
  if (!Rules().ReachingCreates() && !(node_ && node_->type == XML_DOCUMENT_NODE))
    return PendingChild(p);
  xmlNode* created = CreateChild(p);
  return Wrap(created, typeOf(created));
}

// The text of an element with no child but one text or CDATA node. An empty element reads as
// empty text; where reaching an element creates it (the specified layout), it first gets an
// empty text child, as reading it there always has.
std::string_view TXMLNode::TextOf(xmlNode* element) {
  xmlNode* only = element->children;
  if (!only) {
    if (Rules().ReachingCreates()) {
      xml::AppendText(element, "");
      document_->ChildrenChanged(element);
    }
    return {};
  }
  // For <a>x<b/></a> the second child fails the read, as would a lone element child.
  if (only->next || !xml::IsTextLike(only)) throw Error(kNotSingleText);
  // The view points into the DOM and lasts until the text changes.
  return xml::View(only->content);
}

void TXMLNode::SetText(xmlNode* element, std::string_view utf8) {
  xmlNode* only = element->children;
  if (!only) {
    xml::AppendText(element, utf8);
    // Only adding a node changes the child list; replacing content below leaves the counter alone.
    document_->ChildrenChanged(element);
    return;
  }
  if (only->next || !xml::IsTextLike(only)) throw Error(kNotSingleText);
  xml::SetContent(only, utf8);
}

std::string_view TXMLNode::ReadText(const Property& p) {
  xmlNode* child = FindChild(p);
  if (!child) {
    // Under the service layout an absent element reads as empty text and nothing is created.
    if (!Rules().ReachingCreates()) return {};
    child = CreateChild(p);
  }
  return TextOf(child);
}

DomValue TXMLNode::ReadValue(const Property& p, std::string_view typeName) {
  xmlNode* child = FindChild(p);
  if (!child) {
    // An absent element has no value to convert, so the read fails naming typeName.
    if (!Rules().ReachingCreates()) throw MissingValueError(kNoValueTypeName, typeName);
    child = CreateChild(p);
  }
  const std::string_view text = TextOf(child);
  // Empty text reads as no value, not as an empty string.
  return text.empty() ? DomValue() : DomValue(text);
}

// Text XML cannot hold fails the write. Where reaching an element creates it (the specified
// layout) the element is reached first, as it always has been, so it stays behind; elsewhere
// nothing changes.
void TXMLNode::WriteText(const Property& p, std::string_view utf8) {
  // Checked first here so that bad text leaves the document as it was; an absent element stays
  // absent.
  if (!Rules().ReachingCreates()) CheckXmlText(utf8);
  xmlNode* element = FindOrCreate(p);
  // Under the specified layout the element is reached before this check, so a failing write still
  // leaves it created.
  CheckXmlText(utf8);
  SetText(element, utf8);
}

std::string TXMLNode::ReadAttribute(std::string_view name) {
  if (xmlNode* dom = Dom(); dom && dom->type == XML_ELEMENT_NODE)
    for (xmlAttr* a = dom->properties; a; a = a->next)
      if (xml::NameMatches(xml::AsNode(a), name)) return xml::AttributeText(a);
  // Under the specified layout reading an absent attribute adds it with empty text.
  if (Rules().ReachingCreates()) SetAttributeValue(name, "");
  return {};
}

std::string TXMLNode::NodeText() {
  xmlNode* dom = Dom();
  // A pending view reads as empty text without creating its element.
  return dom ? std::string(TextOf(dom)) : std::string();
}

void TXMLNode::SetNodeText(std::string_view utf8) {
  // Checked before Materialize, so bad text does not create a pending element.
  CheckXmlText(utf8);
  SetText(Materialize(), utf8);
}

std::optional<std::string> TXMLNode::NodeValue() {
  std::string text = NodeText();
  if (text.empty()) return std::nullopt;
  return text;
}

std::optional<std::string> TXMLNode::CharacterData() {
  std::string text;
  if (xmlNode* dom = Dom()) {
    for (const xmlNode* c = dom->children; c; c = c->next) {
      // For x<![CDATA[y]]>z the result is "xyz"; an element child gives no value, while a view
      // with no element gives empty text.
      if (xml::IsTextLike(c))
        text += xml::View(c->content);
      else if (c->type != XML_COMMENT_NODE && c->type != XML_PI_NODE)
        return std::nullopt;
    }
  }
  return text;
}

std::shared_ptr<TXMLNode> TXMLNode::ChildElement(std::string_view tag) {
  return Share(ChildNode(Declared(tag)));
}

std::string TXMLNode::ElementText(std::string_view tag) {
  return std::string(ReadText(Declared(tag)));
}

std::optional<std::string> TXMLNode::ElementValue(std::string_view tag) {
  const Property p = Declared(tag);
  // Under the service layout an absent element is no value, instead of the MissingValueError that
  // ReadValue would raise.
  if (!Rules().ReachingCreates() && !FindChild(p)) return std::nullopt;
  const DomValue value = ReadValue(p, "Variant");
  return value ? std::optional<std::string>(*value) : std::nullopt;
}

void TXMLNode::SetElementValue(std::string_view tag, std::string_view utf8) {
  WriteText(Declared(tag), utf8);
}

std::string TXMLNode::AttributeValue(std::string_view name) { return ReadAttribute(name); }

void TXMLNode::SetAttributeValue(std::string_view name, std::string_view utf8) {
  xmlNode* dom = Materialize();
  // The document node and attribute nodes cannot hold attributes.
  if (dom->type != XML_ELEMENT_NODE) throw Error("Attributes belong to elements only");
  CheckXmlText(utf8);
  xml::SetAttribute(dom, name, utf8);
  // The cached attribute list is now stale.
  if (extras_) extras_->attributesBuilt = false;
}

void TXMLNode::RegisterChildType(std::string_view tag, const NodeType* type, std::string_view ns) {
  // An empty namespace means this element's own, resolved now; a pending view resolves it through
  // its parent.
  const std::string uri = ns.empty() ? NamespaceURI() : std::string(ns);
  std::vector<Registration>& entries = Current()->MoreState().registrations;
  for (Registration& r : entries) {
    // An existing (tag, namespace) entry is overwritten, so the newest registration wins; a null
    // type stays as an entry that makes matches plain.
    if (r.tag == tag && r.ns == uri) {
      r.type = type;
      return;
    }
  }
  entries.push_back({std::string(tag), uri, type});
}

}  // namespace binding
