/*
 * Parses a file's bytes into a libxml2 tree and rejects anything not well-formed with the parser's
 * first error. Serialise writes the tree back with the file's declaration and CR LF line breaks
 * kept. Navigation helpers find elements by local name and build readable paths for messages. Ids
 * indexes the elements carrying an Id attribute, holding pointers into that tree. Resolve turns
 * one id into its single element and registers it as the document's ID for xmlsec1.
 */
#include "signatures/dom.h"

#include <libxml/parser.h>
#include <libxml/valid.h>
#include <libxml/xmlsave.h>

#include <climits>

#include "signatures/errors.h"

namespace signatures::dom {

namespace {

// Deleters, so the parser context and save buffer are freed on every exit, thrown errors included.
struct FreeParser {
  void operator()(xmlParserCtxt* parser) const { xmlFreeParserCtxt(parser); }
};
struct FreeBuffer {
  void operator()(xmlBuffer* buffer) const { xmlBufferFree(buffer); }
};

// The parser's structured errors reach it with the parser as context.
void KeepFirstError(void* context, xmlError* error) {
  auto* first = static_cast<std::string*>(static_cast<xmlParserCtxt*>(context)->_private);
  // Only the first message of error level or worse is kept; warnings and every later error are
  // ignored. Trailing line breaks are cut so the text fits "line N: message".
  if (!first->empty() || error->level < XML_ERR_ERROR) return;
  std::string message = error->message ? error->message : "not well-formed";
  while (!message.empty() && (message.back() == '\n' || message.back() == '\r')) message.pop_back();
  *first = "line " + std::to_string(error->line) + ": " + message;
}

bool UsesCrLf(std::string_view bytes) {
  const std::size_t lf = bytes.find('\n');
  // False when there is no line feed or it is the first byte; only the first line break decides
  // for the whole file.
  return lf != std::string_view::npos && lf > 0 && bytes[lf - 1] == '\r';
}

}  // namespace

Doc Parse(std::string_view bytes) {
  // xmlCtxtReadMemory takes an int length.
  if (bytes.size() > static_cast<std::size_t>(INT_MAX)) throw Error("the file is too large");
  const std::unique_ptr<xmlParserCtxt, FreeParser> parser(xmlNewParserCtxt());
  if (!parser) throw Error("the XML parser could not be made");
  std::string first;
  // KeepFirstError finds `first` through _private.
  parser->_private = &first;
  parser->sax->serror = &KeepFirstError;
  Doc doc(xmlCtxtReadMemory(
      parser.get(), bytes.data(), static_cast<int>(bytes.size()), nullptr, nullptr,
      XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_BIG_LINES));
  // A recorded error rejects the document even when libxml2 recovered from it and returned a tree.
  if (!doc || !first.empty() || !parser->wellFormed || !parser->nsWellFormed ||
      !xmlDocGetRootElement(doc.get())) {
    throw Error("not a well-formed XML document" + (first.empty() ? "" : ": " + first));
  }
  return doc;
}

std::string Serialise(xmlDoc* doc, std::string_view bytes) {
  const std::unique_ptr<xmlBuffer, FreeBuffer> buffer(xmlBufferCreate());
  // A declaration that named an encoding is written again, as one in UTF-8 text is.
  const bool declared = bytes.starts_with("<?xml") || bytes.starts_with("\xEF\xBB\xBF<?xml") ||
                        doc->encoding != nullptr;
  const auto* encoding = reinterpret_cast<const char*>(doc->encoding);
  // A null encoding makes libxml2 write UTF-8; when the source had no declaration and the tree
  // declares no encoding, the output has none either.
  xmlSaveCtxt* save = xmlSaveToBuffer(buffer.get(), encoding, declared ? 0 : XML_SAVE_NO_DECL);
  if (!save) throw Error("the document could not be written in its encoding");
  const long written = xmlSaveDoc(save, doc);
  xmlSaveClose(save);
  if (written < 0) throw Error("the document could not be written in its encoding");
  std::string out(reinterpret_cast<const char*>(xmlBufferContent(buffer.get())),
                  static_cast<std::size_t>(xmlBufferLength(buffer.get())));
  // A line break read as CR LF reads as LF: writing it back as CR LF changes no signed byte.
  // Only 8-bit encodings are rewritten; a 16-bit one keeps libxml2's line feeds.
  if (UsesCrLf(bytes) && out.find('\0') == std::string::npos) {
    // When the file's first LF followed a CR, a CR is put before every LF written; the reserve
    // allows for one added byte per 32.
    std::string crlf;
    crlf.reserve(out.size() + out.size() / 32);
    for (char c : out) {
      if (c == '\n') crlf += '\r';
      crlf += c;
    }
    out = std::move(crlf);
  }
  return out;
}

bool IsElement(const xmlNode* node, std::string_view localName) {
  return node && node->type == XML_ELEMENT_NODE && View(node->name) == localName;
}

std::string_view NamespaceOf(const xmlNode* node) {
  return node->ns ? View(node->ns->href) : std::string_view();
}

bool IsSignatureElement(const xmlNode* node, std::string_view localName) {
  return IsElement(node, localName) && NamespaceOf(node) == kSignatureNamespace;
}

xmlNode* Child(const xmlNode* parent, std::string_view localName) {
  for (xmlNode* n = parent->children; n; n = n->next)
    if (IsElement(n, localName)) return n;
  return nullptr;
}

std::string Attribute(const xmlNode* element, const char* name) {
  xmlChar* value = xmlGetNoNsProp(element, Chars(name));
  std::string text(View(value));
  xmlFree(value);
  return text;
}

std::string PathOf(const xmlNode* element) {
  std::string path;
  // Walks up to the document node, putting one step in front of the path per element.
  for (const xmlNode* n = element; n && n->type == XML_ELEMENT_NODE; n = n->parent) {
    int before = 0;
    bool repeated = false;
    // Siblings are matched by local name alone, ignoring the namespace: three Rps siblings give
    // Rps[0], Rps[1] and Rps[2], and a lone one gets no index.
    for (const xmlNode* s = n->prev; s; s = s->prev) before += IsElement(s, View(n->name));
    for (const xmlNode* s = n->next; s && !repeated; s = s->next)
      repeated = IsElement(s, View(n->name));
    std::string step(View(n->name));
    if (before > 0 || repeated) step += "[" + std::to_string(before) + "]";
    path = path.empty() ? step : step + "/" + path;
  }
  return path;
}

Ids::Ids(xmlDoc* doc) {
  std::vector<xmlNode*> carriers;
  Collect(xmlDocGetRootElement(doc), carriers,
          [](xmlNode* n) { return xmlHasNsProp(n, Chars("Id"), nullptr) != nullptr; });
  // Elements are kept per value in document order, so a duplicate Id stays visible for Resolve to
  // report.
  for (xmlNode* element : carriers) elements_[Attribute(element, "Id")].push_back(element);
}

xmlNode* Ids::Resolve(xmlDoc* doc, const std::string& id) const {
  const auto found = elements_.find(id);
  if (found == elements_.end()) throw Error("no element carries the Id \"" + id + "\"");
  if (found->second.size() > 1) {
    // Two elements with Id "R1" give "2 elements carry the Id "R1": A/B and A/C", naming only the
    // first two.
    throw Error(std::to_string(found->second.size()) + " elements carry the Id \"" + id +
                "\": " + PathOf(found->second[0]) + " and " + PathOf(found->second[1]));
  }
  xmlNode* element = found->second.front();
  xmlAttr* attribute = xmlHasNsProp(element, Chars("Id"), nullptr);
  // An Id already registered is not added again, so resolving the same id twice is allowed.
  if (!xmlGetID(doc, Chars(id.c_str())) && !xmlAddID(nullptr, doc, Chars(id.c_str()), attribute))
    throw Error("the Id \"" + id + "\" could not be registered");
  return element;
}

}  // namespace signatures::dom
