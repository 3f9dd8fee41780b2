// The layouts by name, the layout a parsed document is in, and a document copied into the other
// layout. What each layout does when reading and writing is its rules' (layout_rules.cpp).

#include "binding/document.h"
#include "binding/layout_rules.h"
#include "binding/platform.h"
#include "binding/text.h"
#include "binding/xml.h"

namespace binding {

namespace {

const NodeType* const kPlain = &kNodeType<TXMLNode>;

// One side of a conversion: a document and the rules of its layout.
struct Side {
  const TXMLDocument& document;
  const LayoutRules& rules;
};

// The declaration of `element` among those of `type` in `from`, or an undeclared one that keeps
// it in its parent's namespace.
Property DeclarationOf(Side from, const xmlNode* element, const NodeType* type) {
  for (const Property& q : type->children())
    if (from.rules.Declares(from.document, element, q)) return q;
  return Property(xml::View(element->name), Ns::Inherit, Kind::Value, nullptr);
}

// Copies the children of `from` (bound as `type`) under `to`, in order.
void CopyChildren(Side source, Side target, const xmlNode* from, const NodeType* type,
                  xmlNode* to) {
  for (const xmlNode* c = from->children; c; c = c->next) {
    if (c->type != XML_ELEMENT_NODE) {
      xml::Append(to, xml::CopyNode(c, to->doc));
      continue;
    }
    const Property p = DeclarationOf(source, c, type);
    xmlNode* made = target.rules.NewChild(target.document, to, p);
    xml::Append(to, made);
    xml::CopyAttributes(c, made);
    CopyChildren(source, target, c, p.type ? p.type : kPlain, made);
  }
}

}  // namespace

std::string_view LayoutName(Layout layout) {
  return layout == Layout::Service ? "service" : "specified";
}

std::optional<Layout> LayoutNamed(std::string_view name) {
  if (name == "specified") return Layout::Specified;
  if (name == "service") return Layout::Service;
  return std::nullopt;
}

std::optional<Layout> DetectLayout(const TXMLDocument& document) {
  const xmlNode* root = xml::RootElement(document.dom_);
  if (!root) return std::nullopt;
  const std::string_view own = xml::NamespaceOf(root);
  bool anyElement = false;
  // Depth first through the elements below the root, passing over signatures: they are in the
  // XML Signature namespace under either layout.
  for (const xmlNode* n = root->children; n;) {
    const bool signature = n->type == XML_ELEMENT_NODE &&
                           EqualsIgnoringAsciiCase(xml::NamespaceOf(n), XmlSignatureNamespace);
    if (n->type == XML_ELEMENT_NODE && !signature) {
      if (!EqualsIgnoringAsciiCase(xml::NamespaceOf(n), own)) return Layout::Service;
      anyElement = true;
    }
    if (n->children && n->type == XML_ELEMENT_NODE && !signature) {
      n = n->children;
      continue;
    }
    while (n != root && !n->next) n = n->parent;
    n = n == root ? nullptr : n->next;
  }
  return anyElement ? std::optional<Layout>(Layout::Specified) : std::nullopt;
}

bool OpenedInTheOtherLayout(const TXMLDocument& document) {
  return document.NamespaceLayout() == Layout::Service &&
         DetectLayout(document) == Layout::Specified;
}

std::shared_ptr<TXMLDocument> ConvertLayout(TXMLNode& root, Layout target) {
  const std::shared_ptr<TXMLDocument> source = root.OwnerDocument();
  xmlNode* from = TXMLDocument::ElementOf(root);
  if (!from) throw Error("The node views no element");
  const NodeType* type = TXMLDocument::TypeOf(root);
  const std::shared_ptr<TXMLDocument> made = NewDocument("1.0", target);
  xml::SetDeclarationField(made->dom_->version, source->Version());
  xml::SetDeclarationField(made->dom_->encoding, source->Encoding());
  made->dom_->standalone = source->dom_->standalone;
  made->hasDeclaration_ = source->hasDeclaration_;

  const std::string tag = xml::String(from->name);
  const std::string ns =
      source->ownNamespace_.empty() ? std::string(xml::NamespaceOf(from)) : source->ownNamespace_;
  xmlNode* documentNode = xml::AsNode(made->dom_);
  for (const xmlNode* c = source->dom_->children; c; c = c->next) {
    if (c != from) {
      xml::Append(documentNode, xml::CopyNode(c, made->dom_));
      continue;
    }
    xmlNode* to = made->Rules().NewRoot(documentNode, tag, ns, type);
    xml::Append(documentNode, to);
    xml::CopyAttributes(from, to);
    CopyChildren({*source, source->Rules()}, {*made, made->Rules()}, from, type, to);
  }
  made->BindRoot(tag, ns, type);
  return made;
}

std::shared_ptr<TXMLDocument> DocumentInLayout(TXMLNode& root, Layout layout) {
  std::shared_ptr<TXMLDocument> document = root.OwnerDocument();
  if (document->NamespaceLayout() == layout) return document;
  return ConvertLayout(root, layout);
}

}  // namespace binding
