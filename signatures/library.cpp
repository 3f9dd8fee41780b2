// xmlsec1 and OpenSSL, started once. Whatever they say of a failure is kept for the caller's
// message instead of printed: a program's output belongs to the program.

#include "signatures/library.h"

#include <libxml/parser.h>
#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/provider.h>
#include <xmlsec/base64.h>
#include <xmlsec/crypto.h>
#include <xmlsec/errors.h>
#include <xmlsec/io.h>
#include <xmlsec/transforms.h>
#include <xmlsec/xmlsec.h>

#include <climits>
#include <vector>

#include "signatures/errors.h"
#include "signatures/password.h"

namespace signatures {

void WipeSecret(void* data, std::size_t size) { OPENSSL_cleanse(data, size); }

namespace library {

namespace {

// Where xmlsec1's reasons go on this thread: the innermost Reasons in scope, or nowhere.
thread_local std::vector<std::string>* said = nullptr;

// xmlsec1's code for each of its errors, in the words of its own table.
std::string CodeText(int code) {
  for (xmlSecSize i = 0; xmlSecErrorsGetMsg(i); ++i)
    if (xmlSecErrorsGetCode(i) == code) return xmlSecErrorsGetMsg(i);
  return {};
}

// Keeps the causes: each function that failed because another did says so too, which tells
// nothing a reader can act on.
void Collect(const char*, int, const char*, const char*, const char*, int code,
             const char* message) {
  if (!said || code == XMLSEC_ERRORS_R_XMLSEC_FAILED) return;
  std::string text = CodeText(code);
  std::string details = message ? message : "";
  if (details == "details=NULL" || details == " ") details.clear();
  if (!details.empty() && details != text) text += (text.empty() ? "" : ": ") + details;
  for (const std::string& earlier : *said)
    if (earlier == text) return;
  said->push_back(std::move(text));
}

// A loaded provider stays loaded until the program ends, and is unloaded then: left loaded, it
// outlives OpenSSL's own clean-up, which frees only what it loaded itself.
struct Provider {
  explicit Provider(const char* name) : loaded(OSSL_PROVIDER_load(nullptr, name)) {
    if (!loaded) throw Error(std::string("OpenSSL's ") + name + " provider could not be loaded");
  }
  ~Provider() { OSSL_PROVIDER_unload(loaded); }
  Provider(const Provider&) = delete;
  Provider& operator=(const Provider&) = delete;
  OSSL_PROVIDER* loaded;
};

void Check(int result, const char* what) {
  if (result < 0) throw Error(std::string("xmlsec1 could not start: ") + what);
}

}  // namespace

void Initialise() {
  static const bool started = [] {
    xmlInitParser();
    static const Provider legacy("legacy");
    static const Provider base("default");
    Check(xmlSecInit(), "xmlSecInit");
    Check(xmlSecCheckVersion(), "its version differs from the headers'");
    Check(xmlSecCryptoAppInit(nullptr), "xmlSecCryptoAppInit");
    Check(xmlSecCryptoInit(), "xmlSecCryptoInit");
    xmlSecErrorsSetCallback(&Collect);
    // Nothing is ever read through xmlsec1's I/O: only same-document references are followed.
    xmlSecIOCleanupCallbacks();
    // Services refuse line breaks in base64 values; a line size of 0 is refused by the
    // certificate writer, so one longer than any value is used.
    xmlSecBase64SetDefaultLineSize(INT_MAX / 4);
    return true;
  }();
  (void)started;
}

Reasons::Reasons() : outer_(said) {
  said = &said_;
  ERR_clear_error();
}

Reasons::~Reasons() { said = outer_; }

std::string Reasons::Text() const {
  std::string text;
  for (const std::string& reason : said_) text += (text.empty() ? "" : "; ") + reason;
  const std::string openssl = OpenSslReason();
  if (!openssl.empty()) text += (text.empty() ? "" : "; ") + openssl;
  return text;
}

void FreeCertStack(STACK_OF(X509) * certs) { sk_X509_pop_free(certs, X509_free); }

std::string OpenSslReason() {
  const unsigned long code = ERR_peek_last_error();
  std::string text;
  if (code) {
    const char* reason = ERR_reason_error_string(code);
    text = reason ? reason : "OpenSSL error " + std::to_string(code);
  }
  ERR_clear_error();
  return text;
}

KeysManager NewKeysManager() {
  KeysManager manager(xmlSecKeysMngrCreate());
  if (!manager || xmlSecCryptoAppDefaultKeysMngrInit(manager.get()) < 0)
    throw Error("xmlsec1 could not make a keys manager");
  return manager;
}

DSigContext RestrictedContext(xmlSecKeysMngr* manager) {
  DSigContext context(xmlSecDSigCtxCreate(manager));
  if (!context) throw Error("xmlsec1 could not make a signature context");
  xmlSecDSigCtx* c = context.get();
  c->enabledReferenceUris = static_cast<xmlSecTransformUriType>(xmlSecTransformUriTypeEmpty |
                                                                xmlSecTransformUriTypeSameDocument);
  const xmlSecTransformId canonicalisations[] = {
      xmlSecTransformInclC14NId,   xmlSecTransformInclC14NWithCommentsId,
      xmlSecTransformInclC14N11Id, xmlSecTransformInclC14N11WithCommentsId,
      xmlSecTransformExclC14NId,   xmlSecTransformExclC14NWithCommentsId,
  };
  const xmlSecTransformId digests[] = {xmlSecTransformSha1Id, xmlSecTransformSha256Id,
                                       xmlSecTransformSha384Id, xmlSecTransformSha512Id};
  const xmlSecTransformId methods[] = {xmlSecTransformRsaSha1Id, xmlSecTransformRsaSha256Id,
                                       xmlSecTransformRsaSha384Id, xmlSecTransformRsaSha512Id};
  bool enabled = true;
  for (xmlSecTransformId id : canonicalisations) {
    enabled = enabled && xmlSecDSigCtxEnableReferenceTransform(c, id) >= 0 &&
              xmlSecDSigCtxEnableSignatureTransform(c, id) >= 0;
  }
  enabled = enabled && xmlSecDSigCtxEnableReferenceTransform(c, xmlSecTransformEnvelopedId) >= 0;
  for (xmlSecTransformId id : digests)
    enabled = enabled && xmlSecDSigCtxEnableReferenceTransform(c, id) >= 0;
  for (xmlSecTransformId id : methods)
    enabled = enabled && xmlSecDSigCtxEnableSignatureTransform(c, id) >= 0;
  // A key only from the certificates in KeyInfo: no key names, retrieval methods or encrypted
  // keys, nothing looked up elsewhere.
  enabled = enabled &&
            xmlSecPtrListAdd(&c->keyInfoReadCtx.enabledKeyData,
                             const_cast<void*>(static_cast<const void*>(xmlSecKeyDataX509Id))) >= 0;
  c->keyInfoReadCtx.maxRetrievalMethodLevel = 0;
  if (!enabled) throw Error("xmlsec1 could not restrict a signature context");
  return context;
}

}  // namespace library
}  // namespace signatures
