// Enveloped signatures as the service takes them: inclusive C14N 1.0, RSA with SHA-1 (or
// SHA-256), the enveloped-signature and C14N transforms, and the signer's certificate. The
// template is made without the line breaks xmlsec1 puts between its elements, and its base64
// values come out on one line: several services refuse either.

#include "signatures/signing.h"

#include <xmlsec/crypto.h>
#include <xmlsec/templates.h>
#include <xmlsec/xmltree.h>

#include "binding/text.h"
#include "cancel_documents/namespaces.h"
#include "files/files.h"
#include "query_documents/namespaces.h"
#include "signatures/certificate_fields.h"
#include "signatures/dom.h"
#include "signatures/errors.h"
#include "signatures/signing_key_impl.h"

namespace signatures {

using namespace library;

// This build links xmlsec1, so it reports true without any check.
bool SigningAvailable() { return true; }

namespace {

enum class Request { Cancel, Query };

// Only these two root names are accepted, matched exactly; the namespace is matched ignoring ASCII
// case, and any other root throws naming both.
Request RequestOf(const xmlNode* root) {
  const std::string_view name = dom::View(root->name);
  const std::string_view ns = dom::NamespaceOf(root);
  if (name == "CancelarNfseEnvio" &&
      binding::EqualsIgnoringAsciiCase(ns, cancel_documents::request::TargetNamespace))
    return Request::Cancel;
  if (name == "ConsultarNfseRpsEnvio" &&
      binding::EqualsIgnoringAsciiCase(ns, query_documents::RequestNamespace))
    return Request::Query;
  throw Error("not a request to sign: its root element is \"" + std::string(name) +
              "\" in the namespace \"" + std::string(ns) + "\"");
}

// Where the signature goes: under `parent`, after `after` (or last when null), signing `uri`.
struct Place {
  xmlNode* parent;
  xmlNode* after;
  std::string uri;
};

Place PlaceFor(xmlDoc* doc, Placement placement) {
  xmlNode* root = xmlDocGetRootElement(doc);
  const Request request = RequestOf(root);
  // The request is identified first, so a document that is no request fails whatever the
  // placement; an empty URI signs the whole document.
  if (placement == Placement::Document) return {root, nullptr, ""};
  if (request == Request::Query)
    throw Error("the query request is signed as a whole document: use the document placement");
  xmlNode* pedido = dom::Child(root, "Pedido");
  xmlNode* signed_ = pedido ? dom::Child(pedido, "InfPedidoCancelamento") : nullptr;
  if (!signed_) throw Error("the request has no Pedido/InfPedidoCancelamento to sign");
  const std::string id = dom::Attribute(signed_, "Id");
  if (id.empty()) throw Error("InfPedidoCancelamento has no Id to sign it by");
  if (!dom::ReferenceableId(id))
    throw Error("the Id \"" + id +
                "\" of InfPedidoCancelamento cannot be referenced by a signature");
  dom::Ids(doc).Resolve(doc, id);
  // The Signature goes inside Pedido right after InfPedidoCancelamento; for the Id "abc" the
  // reference is "#abc".
  return {pedido, signed_, "#" + id};
}

// Signing again replaces the signature at that place; any other stays.
void RemoveSignatures(xmlNode* parent) {
  // next is taken before the node is freed, since n->next cannot be read afterwards; only direct
  // children of parent are looked at.
  for (xmlNode* n = parent->children; n;) {
    xmlNode* next = n->next;
    if (dom::IsSignatureElement(n, "Signature")) {
      xmlUnlinkNode(n);
      xmlFreeNode(n);
    }
    n = next;
  }
}

// Blank text nodes go at every depth, before signing, because SignedInfo is canonicalised and
// signed with whatever whitespace it holds.
void RemoveLineBreaks(xmlNode* element) {
  for (xmlNode* n = element->children; n;) {
    xmlNode* next = n->next;
    if (n->type == XML_TEXT_NODE && xmlIsBlankNode(n)) {
      xmlUnlinkNode(n);
      xmlFreeNode(n);
    } else if (n->type == XML_ELEMENT_NODE) {
      RemoveLineBreaks(n);
    }
    n = next;
  }
}

// xmlsec1 still ends a certificate with a line feed. Neither SignatureValue nor KeyInfo is
// signed, so their line breaks go after signing.
void RemoveLineBreaksFromValues(xmlNode* signature) {
  // The nodes are gathered first and edited afterwards; each text child loses its CR and LF, so a
  // value ending in a line feed no longer does.
  std::vector<xmlNode*> values;
  dom::Collect(signature, values, [](xmlNode* n) {
    return dom::IsSignatureElement(n, "SignatureValue") ||
           dom::IsSignatureElement(n, "X509Certificate");
  });
  for (xmlNode* value : values) {
    for (xmlNode* n = value->children; n; n = n->next) {
      if (n->type != XML_TEXT_NODE) continue;
      std::string text(dom::View(n->content));
      std::erase_if(text, [](char c) { return c == '\r' || c == '\n'; });
      xmlNodeSetContent(n, dom::Chars(text.c_str()));
    }
  }
}

xmlNode* Template(xmlDoc* doc, const Place& place, Digest digest) {
  // Sha1 pairs RSA-SHA1 with a SHA-1 digest and Sha256 pairs RSA-SHA256 with SHA-256; the two are
  // never mixed.
  const bool sha1 = digest == Digest::Sha1;
  xmlNode* signature = xmlSecTmplSignatureCreate(
      doc, xmlSecTransformInclC14NId, sha1 ? xmlSecTransformRsaSha1Id : xmlSecTransformRsaSha256Id,
      nullptr);
  if (!signature) throw Error("xmlsec1 could not make the signature");
  if (place.after) {
    xmlAddNextSibling(place.after, signature);
  } else {
    xmlAddChild(place.parent, signature);
  }
  xmlNode* reference = xmlSecTmplSignatureAddReference(
      signature, sha1 ? xmlSecTransformSha1Id : xmlSecTransformSha256Id, nullptr,
      dom::Chars(place.uri.c_str()), nullptr);
  xmlNode* keyInfo = xmlSecTmplSignatureEnsureKeyInfo(signature, nullptr);
  xmlNode* x509 = keyInfo ? xmlSecTmplKeyInfoAddX509Data(keyInfo) : nullptr;
  // The enveloped transform comes before C14N, so the Signature is left out of what is
  // canonicalised; the empty X509Certificate is filled by xmlsec1 from the key.
  if (!reference || !xmlSecTmplReferenceAddTransform(reference, xmlSecTransformEnvelopedId) ||
      !xmlSecTmplReferenceAddTransform(reference, xmlSecTransformInclC14NId) || !x509 ||
      !xmlSecTmplX509DataAddCertificate(x509)) {
    throw Error("xmlsec1 could not make the signature");
  }
  RemoveLineBreaks(signature);
  return signature;
}

}  // namespace

std::string SignedBytes(std::string_view document, const SigningKey& key,
                        const SigningOptions& options) {
  Initialise();
  RequireValidNow(key.impl().certificate.get());
  const dom::Doc doc = dom::Parse(document);
  const Place place = PlaceFor(doc.get(), options.placement);
  // Old signatures at this place go before the template is added, so the new one is not removed
  // with them.
  RemoveSignatures(place.parent);
  xmlNode* signature = Template(doc.get(), place, options.digest);

  // Reasons starts here and clears OpenSSL's queue, so the message names only what failed while
  // signing.
  const Reasons reasons;
  // No keys manager: the key is given directly, and the restricted context still allows every
  // transform the template uses.
  const DSigContext context = RestrictedContext(nullptr);
  // The context destroys its signKey with itself, so it gets a duplicate and the SigningKey stays
  // usable for the next document.
  context->signKey = xmlSecKeyDuplicate(key.impl().key.get());
  // Both the return value and the status are checked: a run that returns without error but with a
  // status other than succeeded still fails.
  if (!context->signKey || xmlSecDSigCtxSign(context.get(), signature) < 0 ||
      context->status != xmlSecDSigStatusSucceeded) {
    throw Error("the document could not be signed: " + reasons.Text());
  }
  RemoveLineBreaksFromValues(signature);
  return dom::Serialise(doc.get(), document);
}

void SignFile(const std::filesystem::path& in, const std::filesystem::path& out,
              const SigningKey& key, const SigningOptions& options) {
  // The input is read whole before anything is written, which is why out may be the same path as
  // in.
  files::WriteFileAtomically(out, SignedBytes(files::ReadFileBytes(in), key, options));
}

}  // namespace signatures
