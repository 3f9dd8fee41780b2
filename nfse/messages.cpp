#include "nfse/messages.h"

#include <span>

#include "cancel_documents/cancel_documents.h"
#include "listings/cancel.h"
#include "listings/query.h"
#include "nfse/envelope.h"
#include "query_documents/query_documents.h"

namespace nfse {

namespace {

using binding::Layout;
using CancelRequest = cancel_documents::request::TXMLCancelarNfseEnvio;
using CancelResponse = cancel_documents::response::TXMLCancelarNfseResposta;
using QueryRequest = query_documents::TXMLConsultarNfseRpsEnvio;
using QueryResponse = query_documents::TXMLConsultarNfseRpsResposta;

// One row per document: its root's name and namespace, how its root is bound and what the
// programs list of it. A fifth document is one more row (and its name in Document).
struct Kind {
  Document document;
  std::string_view root;
  const std::string& ns;
  std::shared_ptr<binding::TXMLNode> (*bind)(const std::shared_ptr<binding::TXMLDocument>&,
                                             const Kind&);
  listings::Listing (*list)(binding::TXMLNode& root);
};

// The row of a document whose root binds as `Root` and lists through `list`.
template <class Root, listings::Listing (*list)(Root&)>
constexpr Kind Row(Document document, std::string_view root, const std::string& ns) {
  return {document, root, ns,
          [](const std::shared_ptr<binding::TXMLDocument>& dom, const Kind& kind) {
            return std::shared_ptr<binding::TXMLNode>(
                binding::BindDocument<Root>(dom, kind.root, kind.ns));
          },
          // The root was bound as Root when the message was opened.
          [](binding::TXMLNode& bound) { return list(static_cast<Root&>(bound)); }};
}

// The rows, in the order of Document.
std::span<const Kind> Kinds() {
  static const Kind kinds[] = {
      Row<CancelRequest, listings::ListCancelRequest>(Document::CancelRequest,
                                                      cancel_documents::request::RootName,
                                                      cancel_documents::request::TargetNamespace),
      Row<CancelResponse, listings::ListCancelResponse>(
          Document::CancelResponse, cancel_documents::response::RootName,
          cancel_documents::response::TargetNamespace),
      Row<QueryRequest, listings::ListQueryRequest>(Document::QueryRequest,
                                                    query_documents::RequestRootName,
                                                    query_documents::RequestNamespace),
      Row<QueryResponse, listings::ListQueryResponse>(Document::QueryResponse,
                                                      query_documents::ResponseRootName,
                                                      query_documents::ResponseNamespace),
  };
  return kinds;
}

const Kind& KindOf(Document document) { return Kinds()[static_cast<std::size_t>(document)]; }

// XInclude is never followed: a document that holds an inclusion is not whole as it is read,
// and its listing would tell nothing of what it includes, so it fails. Only a file whose bytes
// name the namespace is walked; one that names it otherwise (in UTF-16, or through character
// references) is listed as it reads, its inclusion unfollowed all the same.
constexpr std::string_view kXIncludeNamespace = "http://www.w3.org/2001/XInclude";

bool HoldsElementIn(binding::TXMLNode& element, std::string_view ns) {
  for (const auto& child : element.ChildNodes())
    if (child->IsElement() && (child->NamespaceURI() == ns || HoldsElementIn(*child, ns)))
      return true;
  return false;
}

bool HoldsXInclude(std::string_view bytes, binding::TXMLNode& root) {
  return bytes.find(kXIncludeNamespace) != std::string_view::npos &&
         HoldsElementIn(root, kXIncludeNamespace);
}

// The layout bytes are parsed in first when none is asked for. The service layout keeps all a
// file holds, which an envelope needs; it is taken for anything that may be an envelope or in
// that layout (naming the shared types namespace, or not 8-bit text). Anything else is most
// likely in the specified layout and so parsed only once. A wrong guess costs a second parse.
Layout FirstGuess(std::string_view bytes) {
  const bool mayBeService = bytes.find('\0') != std::string_view::npos ||
                            bytes.find("Envelope") != std::string_view::npos ||
                            bytes.find(binding::SharedTypesNamespace) != std::string_view::npos;
  return mayBeService ? Layout::Service : Layout::Specified;
}

Message OpenDocument(std::shared_ptr<binding::TXMLDocument> document, std::string_view bytes,
                     std::optional<Layout> layout, bool envelopeAllowed) {
  const std::shared_ptr<binding::TXMLNode> element = document->DocumentElement();
  if (envelopeAllowed && IsEnvelope(*element)) {
    const std::string carried = CarriedMessage(*document);
    const Layout first = layout.value_or(FirstGuess(carried));
    return OpenDocument(binding::ParseDocument(carried, first), carried, layout, false);
  }
  const std::optional<Document> kind = DocumentOf(element->LocalName(), element->NamespaceURI());
  if (!kind) {
    throw Failure("not an NFS-e message: its root element is \"" + element->LocalName() +
                  "\" in the namespace \"" + element->NamespaceURI() + "\"");
  }
  if (HoldsXInclude(bytes, *element))
    throw Failure("it holds an XInclude element, and what that would include is never read");
  // As the windows refuse it under the service choice: every value would read as left out.
  if (layout == Layout::Service && binding::OpenedInTheOtherLayout(*document)) {
    throw Failure(
        "its elements are in the specified layout: read it with --layout specified or auto");
  }
  const Layout chosen =
      layout ? *layout : binding::DetectLayout(*document).value_or(Layout::Specified);
  // Whitespace between elements is kept or dropped as the parse's layout says, so a document
  // read in another layout than it was parsed in is parsed again.
  if (chosen != document->NamespaceLayout()) document = binding::ParseDocument(bytes, chosen);
  return {*kind, chosen, KindOf(*kind).bind(document, KindOf(*kind))};
}

}  // namespace

std::optional<Document> DocumentOf(std::string_view localName, std::string_view ns) {
  for (const Kind& kind : Kinds())
    if (localName == kind.root && binding::EqualsIgnoringAsciiCase(ns, kind.ns))
      return kind.document;
  return std::nullopt;
}

std::string_view RootName(Document document) { return KindOf(document).root; }

Message OpenMessage(std::string_view bytes, std::optional<Layout> layout) {
  const Layout first = layout.value_or(FirstGuess(bytes));
  return OpenDocument(binding::ParseDocument(bytes, first), bytes, layout, true);
}

bool HoldsSignature(const Message& message) {
  return HoldsElementIn(*message.root, "http://www.w3.org/2000/09/xmldsig#");
}

listings::Listing List(const Message& message) {
  return KindOf(message.document).list(*message.root);
}

std::shared_ptr<binding::TXMLDocument> Convert(const Message& message, Layout target) {
  return binding::ConvertLayout(*message.root, target);
}

std::string ConvertedBytes(const Message& message, Layout target) {
  std::string bytes = Convert(message, target)->XmlBytes();
  try {
    if (OpenMessage(bytes, std::nullopt).document == message.document) return bytes;
  } catch (const std::exception& e) {
    throw Failure(std::string("the converted document would not read back: ") + e.what());
  }
  throw Failure("the converted document would not read back as the same document");
}

}  // namespace nfse
