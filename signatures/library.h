#pragma once

// Private to signatures/: starting xmlsec1 and OpenSSL once, collecting their reasons for a
// failure, and owning handles of their objects.

#include <libxml/tree.h>
#include <openssl/bio.h>
#include <openssl/pkcs12.h>
#include <openssl/x509.h>
#include <xmlsec/keys.h>
#include <xmlsec/keysmngr.h>
#include <xmlsec/xmldsig.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace signatures::library {

// Starts libxml2, OpenSSL's default and legacy providers (old PKCS#12 files need the latter) and
// xmlsec1 with its OpenSSL backend, once per process; never shut down. xmlsec1's messages are
// collected (Reasons) instead of printed, and its base64 values written on one line.
void Initialise();

// What xmlsec1 and OpenSSL said of failures since the scope began: each distinct reason once,
// on one line.
class Reasons {
 public:
  Reasons();
  ~Reasons();
  Reasons(const Reasons&) = delete;
  Reasons& operator=(const Reasons&) = delete;
  // "" when nothing was said.
  std::string Text() const;

 private:
  std::vector<std::string> said_;
  std::vector<std::string>* outer_;
};

// Owning handles, freed by the libraries' own functions.
template <class T, void (*Free)(T*)>
struct Freer {
  void operator()(T* p) const { Free(p); }
};
template <class T, void (*Free)(T*)>
using Owned = std::unique_ptr<T, Freer<T, Free>>;

using Bio = Owned<BIO, BIO_free_all>;
using Cert = Owned<X509, X509_free>;
using Pkcs12 = Owned<PKCS12, PKCS12_free>;
using PrivateKey = Owned<EVP_PKEY, EVP_PKEY_free>;
using Store = Owned<X509_STORE, X509_STORE_free>;
using StoreContext = Owned<X509_STORE_CTX, X509_STORE_CTX_free>;
using Key = Owned<xmlSecKey, xmlSecKeyDestroy>;
using KeysManager = Owned<xmlSecKeysMngr, xmlSecKeysMngrDestroy>;
using DSigContext = Owned<xmlSecDSigCtx, xmlSecDSigCtxDestroy>;
void FreeCertStack(STACK_OF(X509) * certs);
using CertStack = Owned<STACK_OF(X509), FreeCertStack>;

// A signature context that follows only what this program signs with: references to the whole
// document or to an element by its Id, the enveloped-signature and canonicalisation transforms,
// RSA with SHA-1 or SHA-2 and their digests, and keys from the X509 certificates of KeyInfo only.
DSigContext RestrictedContext(xmlSecKeysMngr* manager);

// A keys manager with xmlsec1's stores, empty.
KeysManager NewKeysManager();

// The last OpenSSL error on this thread, as its library says it, and clears the queue.
std::string OpenSslReason();

}  // namespace signatures::library
