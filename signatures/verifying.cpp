// Every signature of a document, checked one by one with xmlsec1 against the key of its own
// certificate. Before xmlsec1 sees a signature, its references and transforms are checked here
// against what this program follows, so that what is refused is refused with a reason; xmlsec1's
// context is restricted the same way besides (library::RestrictedContext). A chain is checked
// apart, with OpenSSL, so that a broken chain is told apart from a broken signature.

#include "signatures/verifying.h"

#include <openssl/x509_vfy.h>
#include <xmlsec/crypto.h>
#include <xmlsec/openssl/x509.h>

#include <array>

#include "signatures/certificate_fields.h"
#include "signatures/dom.h"
#include "signatures/errors.h"
#include "signatures/trust_impl.h"

namespace signatures {

using namespace library;

namespace {

// Beyond these a document is hostile, not signed: a legitimate one has a few signatures of one
// reference each, and values of a few kilobytes. Each reference to the whole document costs a
// pass over it, so their number is bounded.
constexpr std::size_t kMostSignatures = 64;
constexpr std::size_t kMostReferences = 8;
constexpr std::size_t kLongestValue = 64 * 1024;

struct Algorithm {
  std::string_view uri;
  std::string_view name;
  bool transform;  // allowed as a Reference's Transform
};

constexpr std::array kAlgorithms = {
    Algorithm{"http://www.w3.org/TR/2001/REC-xml-c14n-20010315", "C14N 1.0", true},
    Algorithm{"http://www.w3.org/TR/2001/REC-xml-c14n-20010315#WithComments",
              "C14N 1.0 with comments", true},
    Algorithm{"http://www.w3.org/2006/12/xml-c14n11", "C14N 1.1", true},
    Algorithm{"http://www.w3.org/2006/12/xml-c14n11#WithComments", "C14N 1.1 with comments", true},
    Algorithm{"http://www.w3.org/2001/10/xml-exc-c14n#", "exclusive C14N", true},
    Algorithm{"http://www.w3.org/2001/10/xml-exc-c14n#WithComments", "exclusive C14N with comments",
              true},
    Algorithm{"http://www.w3.org/2000/09/xmldsig#enveloped-signature", "enveloped signature", true},
    Algorithm{"http://www.w3.org/2000/09/xmldsig#rsa-sha1", "RSA-SHA1", false},
    Algorithm{"http://www.w3.org/2001/04/xmldsig-more#rsa-sha256", "RSA-SHA256", false},
    Algorithm{"http://www.w3.org/2001/04/xmldsig-more#rsa-sha384", "RSA-SHA384", false},
    Algorithm{"http://www.w3.org/2001/04/xmldsig-more#rsa-sha512", "RSA-SHA512", false},
    Algorithm{"http://www.w3.org/2000/09/xmldsig#sha1", "SHA-1", false},
    Algorithm{"http://www.w3.org/2001/04/xmlenc#sha256", "SHA-256", false},
    Algorithm{"http://www.w3.org/2001/04/xmldsig-more#sha384", "SHA-384", false},
    Algorithm{"http://www.w3.org/2001/04/xmlenc#sha512", "SHA-512", false},
};

const Algorithm* Known(std::string_view uri) {
  for (const Algorithm& a : kAlgorithms)
    if (a.uri == uri) return &a;
  return nullptr;
}

// The algorithm its child `element` names, by short name.
std::string AlgorithmOf(const xmlNode* parent, std::string_view element) {
  const xmlNode* child = parent ? dom::Child(parent, element) : nullptr;
  if (!child) return {};
  const std::string uri = dom::Attribute(child, "Algorithm");
  const Algorithm* known = Known(uri);
  return known ? std::string(known->name) : uri;
}

std::vector<xmlNode*> SignatureChildren(const xmlNode* parent, std::string_view name) {
  std::vector<xmlNode*> children;
  if (!parent) return children;
  for (xmlNode* n = parent->children; n; n = n->next)
    if (dom::IsSignatureElement(n, name)) children.push_back(n);
  return children;
}

// The element a Reference signs, once its URI and transforms are found to be ones this program
// follows; fails with Error saying which is not.
xmlNode* SignedBy(const xmlNode* reference, xmlDoc* doc, const dom::Ids& ids) {
  if (!xmlHasNsProp(reference, dom::Chars("URI"), nullptr))
    throw Error("a Reference names no URI, and none is taken for granted");
  const std::string uri = dom::Attribute(reference, "URI");
  for (const xmlNode* transform :
       SignatureChildren(dom::Child(reference, "Transforms"), "Transform")) {
    const std::string algorithm = dom::Attribute(transform, "Algorithm");
    const Algorithm* known = Known(algorithm);
    if (!known || !known->transform)
      throw Error("the transform \"" + algorithm + "\" is not allowed");
  }
  if (uri.empty()) return xmlDocGetRootElement(doc);
  if (uri[0] != '#' || !dom::ReferenceableId(std::string_view(uri).substr(1)))
    throw Error("the reference \"" + uri +
                "\" is not allowed: only the whole document (\"\") or an element by its Id");
  return ids.Resolve(doc, uri.substr(1));
}

// A value so long that it can be nothing but an attack on the decoder.
void RequireBoundedValues(xmlNode* signature) {
  std::vector<xmlNode*> elements;
  dom::Collect(signature, elements, [](xmlNode*) { return true; });
  for (xmlNode* element : elements) {
    for (xmlNode* n = element->children; n; n = n->next) {
      if (n->type == XML_TEXT_NODE && xmlStrlen(n->content) > static_cast<int>(kLongestValue)) {
        throw Error("the value of " + std::string(dom::View(element->name)) + " is too long (" +
                    std::to_string(xmlStrlen(n->content)) + " bytes)");
      }
    }
  }
}

// The certificate the signature's key came from, and the others KeyInfo carried; the key's data
// owns them all, the list only refers to them.
void FreeList(STACK_OF(X509) * certificates) { sk_X509_free(certificates); }
using CertificateList = Owned<STACK_OF(X509), FreeList>;

struct Signer {
  X509* certificate = nullptr;
  STACK_OF(X509) * others = nullptr;
};

Signer SignerOf(xmlSecKey* key) {
  Signer signer;
  xmlSecKeyData* data = key ? xmlSecKeyGetData(key, xmlSecOpenSSLKeyDataX509Id) : nullptr;
  if (!data) return signer;
  signer.certificate = xmlSecOpenSSLKeyDataX509GetKeyCert(data);
  signer.others = sk_X509_new_null();
  for (xmlSecSize i = 0; i < xmlSecOpenSSLKeyDataX509GetCertsSize(data); ++i) {
    X509* certificate = xmlSecOpenSSLKeyDataX509GetCert(data, i);
    if (certificate && signer.others) sk_X509_push(signer.others, certificate);
  }
  return signer;
}

// Why a signature that xmlsec1 checked does not hold: the first reference whose digest differs,
// or else the signature value.
std::string WhyInvalid(xmlSecDSigCtx* context, const std::vector<std::string>& signedPaths) {
  const xmlSecSize count = xmlSecPtrListGetSize(&context->signedInfoReferences);
  for (xmlSecSize i = 0; i < count; ++i) {
    const auto* reference = static_cast<xmlSecDSigReferenceCtx*>(
        xmlSecPtrListGetItem(&context->signedInfoReferences, i));
    if (reference && reference->status != xmlSecDSigStatusSucceeded) {
      const std::string path = i < signedPaths.size() ? signedPaths[i] : "the signed element";
      return "the digest of " + path + " does not match: it changed after signing";
    }
  }
  return "the signature value does not match its signed information: it changed after signing, "
         "or another key signed it";
}

// Checks the chain from the signer's certificate to the anchors; "" when it holds.
std::string ChainFailure(const Signer& signer, const TrustAnchors& trust) {
  const StoreContext context(X509_STORE_CTX_new());
  if (!context || !X509_STORE_CTX_init(context.get(), trust.impl().store.get(), signer.certificate,
                                       signer.others)) {
    return "the chain could not be checked";
  }
  if (X509_verify_cert(context.get()) == 1) return {};
  return "the certificate chain does not hold: " +
         std::string(X509_verify_cert_error_string(X509_STORE_CTX_get_error(context.get())));
}

SignatureReport Examine(xmlNode* signature, xmlDoc* doc, const dom::Ids& ids,
                        const TrustAnchors* trust) {
  SignatureReport report;
  report.signaturePath = dom::PathOf(signature);
  const xmlNode* signedInfo = dom::Child(signature, "SignedInfo");
  report.canonicalization = AlgorithmOf(signedInfo, "CanonicalizationMethod");
  report.signatureMethod = AlgorithmOf(signedInfo, "SignatureMethod");
  const std::vector<xmlNode*> references = SignatureChildren(signedInfo, "Reference");
  if (!references.empty()) report.digestMethod = AlgorithmOf(references.front(), "DigestMethod");
  try {
    if (!signedInfo) throw Error("the signature has no SignedInfo");
    if (references.empty()) throw Error("the signature signs nothing: it has no Reference");
    if (references.size() > kMostReferences)
      throw Error("the signature has " + std::to_string(references.size()) + " references");
    std::vector<std::string> signedPaths;
    for (const xmlNode* reference : references)
      signedPaths.push_back(dom::PathOf(SignedBy(reference, doc, ids)));
    for (const std::string& path : signedPaths)
      report.signedPath += (report.signedPath.empty() ? "" : ", ") + path;
    RequireBoundedValues(signature);

    const Reasons reasons;
    const KeysManager manager = NewKeysManager();
    const DSigContext context = RestrictedContext(manager.get());
    context->keyInfoReadCtx.flags |= XMLSEC_KEYINFO_FLAGS_X509DATA_DONT_VERIFY_CERTS;
    const int checked = xmlSecDSigCtxVerify(context.get(), signature);
    const Signer signer = SignerOf(context->signKey);
    const CertificateList others(signer.others);
    if (signer.certificate) report.signer = Describe(signer.certificate);
    if (checked < 0) throw Error("the signature could not be checked: " + reasons.Text());
    if (context->status != xmlSecDSigStatusSucceeded)
      throw Error(WhyInvalid(context.get(), signedPaths));
    if (!signer.certificate) throw Error("the signature's key came with no certificate");
    if (trust) {
      report.chainChecked = true;
      const std::string failure = ChainFailure(signer, *trust);
      if (!failure.empty()) throw Error(failure);
      report.reason = "the signature and its certificate chain hold";
    } else {
      report.reason = "the signature holds; the certificate chain was not checked";
    }
    report.valid = true;
  } catch (const Error& e) {
    report.valid = false;
    report.reason = e.what();
  }
  return report;
}

}  // namespace

VerifiedDocument VerifySignatures(std::string_view document, const TrustAnchors* trust) {
  Initialise();
  const dom::Doc doc = dom::Parse(document);
  xmlNode* root = xmlDocGetRootElement(doc.get());
  VerifiedDocument verified{
      std::string(dom::View(root->name)), std::string(dom::NamespaceOf(root)), {}};
  std::vector<xmlNode*> signatures;
  dom::Collect(root, signatures,
               [](xmlNode* n) { return dom::IsSignatureElement(n, "Signature"); });
  if (signatures.size() > kMostSignatures) {
    throw Error("the document holds " + std::to_string(signatures.size()) +
                " signatures, more than any message has");
  }
  const dom::Ids ids(doc.get());
  for (xmlNode* signature : signatures)
    verified.signatures.push_back(Examine(signature, doc.get(), ids, trust));
  return verified;
}

}  // namespace signatures
