/*
 * Presents the child elements of one element as an indexed list of items that can be read,
 * inserted and deleted. An element counts as an item when its tag matches one of a ';'-separated
 * list of names under the layout's rules and, if an item type is known, its registered type is
 * that type. The names are either set directly or gathered lazily from the type's Items
 * properties. The list of items is cached and scanned again only when the element changes or its
 * children's generation counter moves. Inserts and deletes made through the collection edit the
 * cache in place and then record the current generation.
 */
#include "binding/collection.h"

#include <algorithm>

#include "binding/document.h"
#include "binding/layout_rules.h"
#include "binding/node_state.h"
#include "binding/xml.h"

namespace binding {

TXMLNodeCollection::TXMLNodeCollection(const NodeInit& init) : TXMLNode(init) {}

// A collection hosted by this view: the one made before for that type and those item names, or a
// new one over the same element.
TXMLNodeCollection* TXMLNode::HostedCollection(const Property& items, const NodeType* type) {
  // A second request for the same type and item names returns the earlier collection, so repeated
  // accessor calls share one object and its cache.
  Extras& extras = MoreState();
  for (const Extras::Hosted& h : extras.hosted)
    if (h.type == type && h.itemNames == items.tag) return h.collection;
  // The document owns the new collection, which wraps the same element as this host view.
  auto* collection =
      static_cast<TXMLNodeCollection*>(document_->Own(type->make(document_->InitFor(node_))));
  collection->type_ = type;
  collection->MoreState().host = this;
  collection->SetItems(items.tag, items.ns, items.type);
  extras.hosted.push_back({type, std::string(items.tag), collection});
  return collection;
}

TXMLNodeCollection* TXMLNode::NamedCollection(const NodeType* type, const NodeType* itemType,
                                              std::string_view itemNames) {
  const Property items(itemNames, Ns::Inherit, Kind::Items, itemType);
  TXMLNodeCollection* collection = HostedCollection(items, type);
  // Registering the item type under each name lets RegisteredType match it, which IsItem requires.
  if (itemType)
    for (const Property& name : collection->itemNames_) RegisterChildType(name.tag, itemType);
  return collection;
}

void TXMLNodeCollection::SetItems(std::string_view names, Ns ns, const NodeType* itemType) {
  itemsSet_ = true;
  itemElementName_ = names;
  itemType_ = itemType;
  itemNames_.clear();
  const std::string_view all = itemElementName_;
  // Splits on ';': "A;B" gives A and B, and empty pieces such as those in "A;;B" or after a
  // trailing ';' are skipped; start passes the size only after the last piece.
  for (std::size_t start = 0; start <= all.size();) {
    const std::size_t end = std::min(all.find(';', start), all.size());
    if (end > start)
      itemNames_.emplace_back(all.substr(start, end - start), ns, Kind::Items, itemType);
    start = end + 1;
  }
  // Clearing the watched element forces ItemList to rescan, because the names have changed.
  watched_ = nullptr;
}

// Runs only when no names were set; it joins the tag of every Items property with ';', and
// itemType_ ends up as the type of the last such property.
void TXMLNodeCollection::ResolveItems() {
  if (itemsSet_) return;
  itemsSet_ = true;
  for (const Property& q : type_->children()) {
    if (q.kind != Kind::Items) continue;
    if (!itemElementName_.empty()) itemElementName_ += ';';
    itemElementName_ += q.tag;
    itemNames_.push_back(q);
    itemType_ = q.type;
  }
}

const std::string& TXMLNodeCollection::ItemElementName() {
  ResolveItems();
  return itemElementName_;
}

void TXMLNodeCollection::SetItemElementName(std::string_view names) {
  ResolveItems();
  // Keeps the namespace of the first name, or Inherit when there are no names.
  const Ns ns = itemNames_.empty() ? Ns::Inherit : itemNames_.front().ns;
  SetItems(names, ns, itemType_);
  if (itemType_)
    for (const Property& name : itemNames_) RegisterChildType(name.tag, itemType_);
}

const std::string& TXMLNodeCollection::ItemNamespace() {
  // Until a namespace is set, it follows the collection element's own namespace, looked up anew on
  // each call.
  if (!itemNamespaceSet_) itemNamespace_ = NamespaceURI();
  return itemNamespace_;
}

void TXMLNodeCollection::SetItemNamespace(std::string_view ns) {
  itemNamespace_ = ns;
  itemNamespaceSet_ = true;
}

bool TXMLNodeCollection::IsItem(xmlNode* child) {
  if (child->type != XML_ELEMENT_NODE) return false;
  const LayoutRules& rules = Rules();
  const bool named = std::any_of(itemNames_.begin(), itemNames_.end(), [&](const Property& q) {
    return rules.IsItemNamed(*document_, child, q);
  });
  return named && (!itemType_ || RegisteredType(child) == itemType_);
}

// The items are the matching children, listed again only when the element's children changed.
const std::vector<xmlNode*>& TXMLNodeCollection::ItemList() {
  ResolveItems();
  xmlNode* element = Dom();
  if (!element) {
    items_.clear();
    watched_ = nullptr;
    return items_;
  }
  // The cache is current when it was built for this element and the children's generation has not
  // moved since.
  if (watched_ == element && seen_ == *generation_) return items_;
  // A different element needs its own generation counter.
  if (watched_ != element) generation_ = WatchChildren(element);
  items_.clear();
  for (xmlNode* c = element->children; c; c = c->next)
    if (IsItem(c)) items_.push_back(c);
  watched_ = element;
  seen_ = *generation_;
  return items_;
}

TXMLNode* TXMLNodeCollection::ItemObject(xmlNode* item) {
  TXMLNode* node = Wrap(item, itemType_ ? itemType_ : RegisteredType(item));
  node->collection_ = this;
  return node;
}

std::int32_t TXMLNodeCollection::Count() { return static_cast<std::int32_t>(ItemList().size()); }

TXMLNode* TXMLNodeCollection::NodeAt(std::int32_t index) {
  const std::vector<xmlNode*>& items = ItemList();
  if (index < 0 || static_cast<std::size_t>(index) >= items.size()) throw IndexError(index);
  return ItemObject(items[static_cast<std::size_t>(index)]);
}

std::shared_ptr<TXMLNode> TXMLNodeCollection::Nodes(std::int32_t index) {
  return Share(NodeAt(index));
}

TXMLNode* TXMLNodeCollection::NewItem(xmlNode* before) {
  ResolveItems();
  if (itemNames_.empty()) throw Error("ItemTag property is not initialized");
  xmlNode* element = Materialize();
  // Brings the cache up to date first, because the code below edits items_ directly.
  ItemList();
  const Property& name = itemNames_.front();
  xmlNode* item = Rules().NewItem(*document_, element, name, ItemNamespace());
  // Without `before`, the rules choose the position through NextSibling for the first name.
  PutChild(element, item, before ? before : NextSibling(element, name));
  if (IsItem(item)) {
    // Its place among the items: before the first item that follows it.
    auto at = items_.end();
    // Finds the first following sibling that is an item and inserts before its cache entry, or at
    // the end if there is none. For example, with items [a, b] and the new element placed between
    // them, it goes in at index 1.
    for (xmlNode* next = item->next; next && at == items_.end(); next = next->next)
      if (IsItem(next)) at = std::find(items_.begin(), items_.end(), next);
    items_.insert(at, item);
  }
  // Takes the generation after PutChild's change, so this insertion does not cause a rescan.
  seen_ = *generation_;
  return ItemObject(item);
}

TXMLNode* TXMLNodeCollection::AppendItem() { return NewItem(nullptr); }

// Positions count every child node, not only items. Position 2 puts the item before the element's
// third child, a position equal to the number of children appends, and a larger or negative one
// throws.
TXMLNode* TXMLNodeCollection::InsertItemAt(std::int32_t position) {
  xmlNode* element = Dom();
  std::int32_t count = 0;
  xmlNode* at = element ? element->children : nullptr;
  for (; at && count < position; at = at->next) ++count;
  if (position < 0 || count < position) throw IndexError(position);
  if (!at) return NewItem(nullptr);
  return NewItem(at);
}

// Takes the item's element out of the document; its node objects stay valid.
void TXMLNodeCollection::Unlink(std::size_t index) {
  xmlNode* item = items_[index];
  // _private holds the wrapping node object, if there is one; it loses its link to this
  // collection.
  if (auto* node = static_cast<TXMLNode*>(item->_private)) node->collection_ = nullptr;
  TakeOut(item);
}

void TXMLNodeCollection::Delete(std::int32_t index) {
  const std::vector<xmlNode*>& items = ItemList();
  if (index < 0 || static_cast<std::size_t>(index) >= items.size()) throw IndexError(index);
  Unlink(static_cast<std::size_t>(index));
  items_.erase(items_.begin() + index);
  seen_ = *generation_;
}

std::int32_t TXMLNodeCollection::Remove(const std::shared_ptr<TXMLNode>& node) {
  const std::vector<xmlNode*>& items = ItemList();
  // A null pointer searches for nullptr, which ItemList never holds, so the result is -1.
  const auto it = std::find(items.begin(), items.end(), node ? node->node_ : nullptr);
  if (it == items.end()) return -1;
  const auto index = static_cast<std::int32_t>(it - items.begin());
  Delete(index);
  return index;
}

void TXMLNodeCollection::Clear() {
  ItemList();
  for (std::size_t i = 0; i < items_.size(); ++i) Unlink(i);
  items_.clear();
  // generation_ is still null if ItemList never found an element to watch.
  if (generation_) seen_ = *generation_;
}

DomValue TXMLNodeCollection::ItemDomValue(std::int32_t index) {
  TXMLNode* item = NodeAt(index);
  const std::string_view text = item->TextOf(item->node_);
  // Empty text gives an empty DomValue rather than one that holds "".
  return text.empty() ? DomValue() : DomValue(text);
}

std::string_view TXMLNodeCollection::ItemText(std::int32_t index) {
  TXMLNode* item = NodeAt(index);
  return item->TextOf(item->node_);
}

std::shared_ptr<TXMLNode> TXMLNodeCollection::WithText(TXMLNode* item, std::string_view utf8) {
  item->SetNodeText(utf8);
  return Share(item);
}

}  // namespace binding
