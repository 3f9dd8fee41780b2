#pragma once

// Private to signatures/: the documents as xmlsec1 needs them, a libxml2 tree parsed from the
// file's bytes with every text kept, so that what was signed is written back exactly.

#include <libxml/tree.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace signatures::dom {

inline constexpr std::string_view kSignatureNamespace = "http://www.w3.org/2000/09/xmldsig#";

struct FreeDoc {
  void operator()(xmlDoc* doc) const { xmlFreeDoc(doc); }
};
using Doc = std::unique_ptr<xmlDoc, FreeDoc>;

inline std::string_view View(const xmlChar* s) {
  return s ? std::string_view(reinterpret_cast<const char*>(s)) : std::string_view();
}
inline const xmlChar* Chars(const char* s) { return reinterpret_cast<const xmlChar*>(s); }

// Parses untrusted bytes: nothing fetched, no DTD loaded, no entity expanded, libxml2's limits on;
// whitespace kept. Fails with Error naming the parser's first complaint and its line.
Doc Parse(std::string_view bytes);
// The document as it is now, in its declaration's encoding, with a declaration when `bytes` (the
// file it was read from) had one, and with CR LF line breaks when `bytes` used them.
std::string Serialise(xmlDoc* doc, std::string_view bytes);

bool IsElement(const xmlNode* node, std::string_view localName);
bool IsSignatureElement(const xmlNode* node, std::string_view localName);
std::string_view NamespaceOf(const xmlNode* node);
// The first element child named `localName` (in any namespace), or null.
xmlNode* Child(const xmlNode* parent, std::string_view localName);
// An attribute in no namespace, or "" when absent.
std::string Attribute(const xmlNode* element, const char* name);
// The element's path from the root: local names joined by "/", an index from 0 where siblings
// share the name ("CancelarNfseEnvio/Pedido/Signature").
std::string PathOf(const xmlNode* element);
// Every element below and including `from`, in document order, that passes `keep`.
template <class Keep>
void Collect(xmlNode* from, std::vector<xmlNode*>& into, Keep&& keep) {
  for (xmlNode* n = from; n;) {
    if (n->type == XML_ELEMENT_NODE && keep(n)) into.push_back(n);
    if (n->type == XML_ELEMENT_NODE && n->children) {
      n = n->children;
      continue;
    }
    while (n && n != from && !n->next) n = n->parent;
    if (!n || n == from) break;
    n = n->next;
  }
}

// Whether a reference "#id" can name `id`: xmlsec1 resolves it as an XPointer expression, which
// quotes, brackets, slashes and spaces would change.
inline bool ReferenceableId(std::string_view id) {
  return !id.empty() && id.find_first_of("()/ '\"") == std::string_view::npos;
}

// The elements carrying each value of the attribute Id, which references name as "#value".
class Ids {
 public:
  explicit Ids(xmlDoc* doc);
  // The one element with that Id, registered as the document's ID so that xmlsec1 resolves it;
  // fails with Error when none or more than one carry it.
  xmlNode* Resolve(xmlDoc* doc, const std::string& id) const;

 private:
  std::map<std::string, std::vector<xmlNode*>, std::less<>> elements_;
};

}  // namespace signatures::dom
