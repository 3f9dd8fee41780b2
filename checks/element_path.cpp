/*
 * Builds the element paths shown in findings. It walks parent links from a node up to just below
 * the root, naming each step by its local name plus an index when needed. SameElement decides
 * which siblings count toward that index, and TextOf reads the direct text that value checks
 * quote.
 */
#include "checks/element_path.h"

#include <cstring>
#include <vector>

namespace checks {

namespace {

// Only element nodes match, by name and namespace URI; a missing namespace compares as the empty
// string. Text and comment siblings therefore never affect indices.
bool SameElement(const xmlNode* a, const xmlNode* b) {
  if (a->type != XML_ELEMENT_NODE || b->type != XML_ELEMENT_NODE) return false;
  if (std::strcmp(reinterpret_cast<const char*>(a->name), reinterpret_cast<const char*>(b->name)))
    return false;
  const auto* nsA = a->ns ? reinterpret_cast<const char*>(a->ns->href) : "";
  const auto* nsB = b->ns ? reinterpret_cast<const char*>(b->ns->href) : "";
  return std::strcmp(nsA, nsB) == 0;
}

// A return message is an item of its list even when it is the only one, as the listings name it.
std::string Step(const xmlNode* element) {
  std::string step = LocalName(element);
  // index counts earlier siblings of the same name; a later one only needs to exist, so that scan
  // stops at the first. Three Codigo siblings give Codigo[0], Codigo[1] and Codigo[2]. A lone
  // Codigo gets no index, and a lone MensagemRetorno gets [0].
  int index = 0;
  bool repeated = step == "MensagemRetorno";
  for (const xmlNode* n = element->prev; n; n = n->prev)
    if (SameElement(n, element)) ++index;
  for (const xmlNode* n = element->next; n && !repeated; n = n->next)
    repeated = SameElement(n, element);
  if (index > 0 || repeated) step += "[" + std::to_string(index) + "]";
  return step;
}

}  // namespace

std::string LocalName(const xmlNode* node) {
  return node && node->name ? reinterpret_cast<const char*>(node->name) : "";
}

std::string ElementPath(const xmlNode* node) {
  if (!node) return {};
  std::vector<std::string> steps;
  // An attribute contributes its own step, then the walk continues from its owner element.
  if (node->type == XML_ATTRIBUTE_NODE) {
    steps.push_back("@" + LocalName(node));
    node = node->parent;
  }
  // Every element below the root; the root itself names no step.
  for (; node && node->type == XML_ELEMENT_NODE && node->parent &&
         node->parent->type == XML_ELEMENT_NODE;
       node = node->parent) {
    steps.push_back(Step(node));
  }
  // Steps were gathered leaf first, so they are joined in reverse: attribute x of the second B
  // under A under the root gives "A/B[1]/@x".
  std::string path;
  for (auto step = steps.rbegin(); step != steps.rend(); ++step)
    path += (path.empty() ? "" : "/") + *step;
  return path;
}

// Only direct children are read, not deeper descendants. An attribute node keeps its value in text
// children, so this works for attributes too.
std::string TextOf(const xmlNode* node) {
  std::string text;
  if (!node) return text;
  for (const xmlNode* child = node->children; child; child = child->next) {
    if ((child->type == XML_TEXT_NODE || child->type == XML_CDATA_SECTION_NODE) && child->content)
      text += reinterpret_cast<const char*>(child->content);
  }
  return text;
}

}  // namespace checks
