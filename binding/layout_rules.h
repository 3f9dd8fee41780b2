#pragma once

// Private to the node layer: what differs between the two namespace layouts, answered in one
// place. A document holds the rules of its layout; its nodes and collections ask them where a
// child is found and created, whether reaching one creates it, where a new one goes and what a
// new document declares, and branch on the layout nowhere else.

#include <libxml/tree.h>

#include <span>
#include <string_view>

#include "binding/layout.h"
#include "binding/schema.h"

namespace binding {

class TXMLDocument;

class LayoutRules {
 public:
  // The rules of `layout`, which live as long as the program.
  static const LayoutRules& Of(Layout layout);

  virtual ~LayoutRules() = default;

  // Whether the parser keeps whitespace-only text between elements.
  virtual bool KeepsWhitespace() const = 0;

  // Whether reaching an element creates it. Where it does, a read of an absent element or
  // attribute creates it empty, an empty element read gets an empty text child, and a write
  // reaches its element before its text is checked. Where it does not, only a write that succeeds
  // creates anything: an absent child is a pending view, read as left out.
  virtual bool ReachingCreates() const = 0;

  // Whether `child` is the element `p` declares among the children of its parent.
  virtual bool Declares(const TXMLDocument& document, const xmlNode* child,
                        const Property& p) const = 0;
  // Whether `child` bears the item name `name` of a collection over its parent.
  virtual bool IsItemNamed(const TXMLDocument& document, const xmlNode* child,
                           const Property& name) const = 0;

  // A new element for `p` that will go under `parent`, named and declared as this layout writes
  // it; not yet in the document.
  virtual xmlNode* NewChild(const TXMLDocument& document, xmlNode* parent,
                            const Property& p) const = 0;
  // A new item `name` of the collection over `element`, whose item namespace is `itemNamespace`.
  virtual xmlNode* NewItem(const TXMLDocument& document, xmlNode* element, const Property& name,
                           std::string_view itemNamespace) const = 0;
  // The child of `parent` before which a new `p` goes, by `sequence`, the schema order of the
  // children of `parent`'s type; none to append it.
  virtual xmlNode* NextSibling(const TXMLDocument& document, xmlNode* parent,
                               std::span<const Property> sequence, const Property& p) const = 0;

  // The document element a new document of this layout gets for a root `tag` in `ns`, bound to
  // `type`; not yet in the document.
  virtual xmlNode* NewRoot(xmlNode* documentNode, std::string_view tag, std::string_view ns,
                           const NodeType* type) const = 0;
};

}  // namespace binding
