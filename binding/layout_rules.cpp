#include "binding/layout_rules.h"

#include "binding/document.h"
#include "binding/platform.h"
#include "binding/xml.h"

namespace binding {

namespace {

bool IsElement(const xmlNode* n) { return n && n->type == XML_ELEMENT_NODE; }

// By name in its parent's namespace, the rule of the specified layout: the service layout finds
// the document's own children (its root) this way too.
bool DeclaredInParentsNamespace(const xmlNode* child, const Property& p) {
  if (child->type != XML_ELEMENT_NODE) return false;
  const xmlNode* parent = child->parent;
  // A child written in its parent's namespace mostly shares its parent's declaration.
  if (IsElement(parent) && child->ns == parent->ns) return xml::NameMatches(child, p.tag);
  return xml::ElementMatches(child, p.tag, parent ? xml::NamespaceOf(parent) : "");
}

// Every child in its parent's namespace; reading an absent element or attribute creates it empty,
// and a new child goes at the end of its parent.
class SpecifiedRules final : public LayoutRules {
 public:
  bool KeepsWhitespace() const override { return false; }
  bool ReachingCreates() const override { return true; }

  bool Declares(const TXMLDocument&, const xmlNode* child, const Property& p) const override {
    return DeclaredInParentsNamespace(child, p);
  }
  // An item's namespace plays no part: its local name, or failing that its qualified name.
  bool IsItemNamed(const TXMLDocument&, const xmlNode* child, const Property& name) const override {
    return xml::NameMatches(child, name.tag);
  }

  xmlNode* NewChild(const TXMLDocument&, xmlNode* parent, const Property& p) const override {
    return xml::NewElementLikeParent(parent, p.tag);
  }
  xmlNode* NewItem(const TXMLDocument&, xmlNode* element, const Property& name,
                   std::string_view itemNamespace) const override {
    return xml::NewElementInNamespace(element, name.tag, itemNamespace);
  }
  xmlNode* NextSibling(const TXMLDocument&, xmlNode*, std::span<const Property>,
                       const Property&) const override {
    return nullptr;
  }

  // Its own namespace as the default one.
  xmlNode* NewRoot(xmlNode* documentNode, std::string_view tag, std::string_view ns,
                   const NodeType*) const override {
    return xml::NewElementInNamespace(documentNode, tag, ns);
  }
};

// A new service-layout root declares its own namespace and the shared types namespace, once.
// Its own is the default namespace, unless a child of the root is in no namespace: then it takes
// this prefix, so that child needs no undeclaration.
constexpr std::string_view kOwnPrefix = "p1";
constexpr std::string_view kTypesPrefix = "tipos";

bool HasChildInNoNamespace(const NodeType* type) {
  for (const Property& p : type->children())
    if (p.ns == Ns::None) return true;
  return false;
}

// Each element in the namespace its declaration gives, whatever its prefix; reading changes
// nothing, and a new child goes where its parent's sequence puts it.
class ServiceRules final : public LayoutRules {
 public:
  bool KeepsWhitespace() const override { return true; }  // a signature's text saves as it came
  bool ReachingCreates() const override { return false; }

  bool Declares(const TXMLDocument& document, const xmlNode* child,
                const Property& p) const override {
    if (child->type != XML_ELEMENT_NODE || !IsElement(child->parent))
      return DeclaredInParentsNamespace(child, p);
    // The name first: it tells most siblings apart, and costs less than the namespace.
    return xml::LocalNameIs(child, p.local) &&
           xml::ElementIn(child, p.local, document.NamespaceFor(p.ns, child->parent));
  }
  bool IsItemNamed(const TXMLDocument& document, const xmlNode* child,
                   const Property& name) const override {
    if (!IsElement(child->parent)) return xml::NameMatches(child, name.tag);
    return xml::ElementIn(child, name.local, document.NamespaceFor(name.ns, child->parent));
  }

  xmlNode* NewChild(const TXMLDocument& document, xmlNode* parent,
                    const Property& p) const override {
    if (!IsElement(parent)) return xml::NewElementLikeParent(parent, p.tag);
    return xml::NewElementIn(parent, p.tag, document.NamespaceFor(p.ns, parent));
  }
  // Its declared namespace, whatever the collection's item namespace says.
  xmlNode* NewItem(const TXMLDocument& document, xmlNode* element, const Property& name,
                   std::string_view) const override {
    return NewChild(document, element, name);
  }
  // The first child that the sequence puts after `p`.
  xmlNode* NextSibling(const TXMLDocument& document, xmlNode* parent,
                       std::span<const Property> sequence, const Property& p) const override {
    const auto indexOf = [&](const xmlNode* c) {
      for (std::size_t i = 0; i < sequence.size(); ++i)
        if (Declares(document, c, sequence[i])) return i;
      return sequence.size();
    };
    std::size_t index = sequence.size();
    for (std::size_t i = 0; i < sequence.size() && index == sequence.size(); ++i)
      if (sequence[i].local == p.local && sequence[i].ns == p.ns) index = i;
    if (index == sequence.size()) return nullptr;
    for (xmlNode* c = parent->children; c; c = c->next) {
      if (c->type != XML_ELEMENT_NODE) continue;
      const std::size_t at = indexOf(c);
      if (at != sequence.size() && at > index) return c;
    }
    return nullptr;
  }

  xmlNode* NewRoot(xmlNode* documentNode, std::string_view tag, std::string_view ns,
                   const NodeType* type) const override {
    const std::string prefixed = std::string(kOwnPrefix) + ":" + std::string(tag);
    xmlNode* root =
        xml::NewElementIn(documentNode, HasChildInNoNamespace(type) ? prefixed : tag, ns);
    xml::Declare(root, SharedTypesNamespace, kTypesPrefix);
    return root;
  }
};

const SpecifiedRules kSpecifiedRules;
const ServiceRules kServiceRules;

}  // namespace

const LayoutRules& LayoutRules::Of(Layout layout) {
  return layout == Layout::Service ? static_cast<const LayoutRules&>(kServiceRules)
                                   : kSpecifiedRules;
}

}  // namespace binding
