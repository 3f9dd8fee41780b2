// Keys from PKCS#12 and PEM files, read with OpenSSL and handed to xmlsec1. A PKCS#12 file's MAC
// is checked with the password first, so a wrong password is told apart from a file OpenSSL
// cannot decrypt; only the signer's certificate goes into the key, so KeyInfo carries one.

#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/pkcs12.h>
#include <xmlsec/crypto.h>
#include <xmlsec/openssl/evp.h>
#include <xmlsec/openssl/x509.h>

#include <climits>
#include <exception>

#include "files/files.h"
#include "signatures/certificate_fields.h"
#include "signatures/errors.h"
#include "signatures/signing_key_impl.h"

namespace signatures {

using namespace library;

SigningKey::SigningKey(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Defined here, where Impl is complete, since destroying a unique_ptr<Impl> needs the whole type.
SigningKey::~SigningKey() = default;
SigningKey::SigningKey(SigningKey&&) noexcept = default;
SigningKey& SigningKey::operator=(SigningKey&&) noexcept = default;
const Certificate& SigningKey::Signer() const { return impl_->signer; }

namespace {

// Key files are secrets too: their bytes are wiped once read.
class SecretBytes {
 public:
  explicit SecretBytes(const std::filesystem::path& path) : bytes_(files::ReadFileBytes(path)) {}
  ~SecretBytes() { WipeSecret(bytes_.data(), bytes_.size()); }
  SecretBytes(const SecretBytes&) = delete;
  SecretBytes& operator=(const SecretBytes&) = delete;
  Bio Read() const {
    // Each call gives a fresh read-only BIO from the first byte, so one file can be parsed twice;
    // it must not outlive this object.
    Bio bio(BIO_new_mem_buf(bytes_.data(), static_cast<int>(bytes_.size())));
    if (!bio) throw Error("out of memory reading a key");
    return bio;
  }
  // An armour line anywhere in the file selects the PEM path; everything else is tried as DER
  // PKCS#12.
  bool IsPem() const { return bytes_.find("-----BEGIN ") != std::string::npos; }

 private:
  std::string bytes_;
};

struct Loaded {
  PrivateKey key;
  Cert certificate;
};

bool MacVerifies(PKCS12* p12, std::string_view password) {
  const bool verified = PKCS12_verify_mac(p12, password.data(), static_cast<int>(password.size()));
  // A failed check leaves errors queued; clearing them keeps them out of a later OpenSslReason.
  ERR_clear_error();
  return verified;
}

Loaded FromPkcs12(const SecretBytes& bytes, const PasswordPrompt& prompt) {
  const Pkcs12 p12(d2i_PKCS12_bio(bytes.Read().get(), nullptr));
  if (!p12) {
    ERR_clear_error();
    throw Error("it is neither a PKCS#12 file (.pfx, .p12) nor a PEM key");
  }
  // A file without a password, or with an empty one, opens without asking.
  Password password;
  // The empty password is tried first and a file with no MAC skips the check, so the prompt is
  // only called when the empty password fails.
  if (PKCS12_mac_present(p12.get()) && !MacVerifies(p12.get(), "")) {
    password = prompt();
    if (!MacVerifies(p12.get(), password.View()))
      throw WrongPassword("wrong password: it does not open the key");
  }
  EVP_PKEY* key = nullptr;
  X509* certificate = nullptr;
  STACK_OF(X509)* chain = nullptr;
  // A default Password views an empty std::string, whose data() is still a NUL-terminated C
  // string, so PKCS12_parse gets "" rather than null.
  const int parsed = PKCS12_parse(p12.get(), password.View().data(), &key, &certificate, &chain);
  // The outputs are owned before parsed is tested, so each is freed on any throw; the chain's
  // other certificates are dropped, leaving only the signer's.
  Loaded loaded{PrivateKey(key), Cert(certificate)};
  const CertStack others(chain);
  if (!parsed) {
    throw Error("the key could not be decrypted: " + OpenSslReason());
  }
  if (!loaded.key) throw Error("it holds no private key");
  if (!loaded.certificate) throw Error("it holds no certificate for its key");
  return loaded;
}

// OpenSSL calls back through C frames, so the prompt's exception is stored here and rethrown after
// the read returns.
struct PemPrompt {
  const PasswordPrompt* prompt;
  bool asked = false;
  std::exception_ptr failure;  // the prompt's own, passed on once OpenSSL has returned
};

// OpenSSL's password callback: asks the prompt only when the key turns out to be encrypted.
int PemPassword(char* buffer, int size, int, void* data) {
  auto* state = static_cast<PemPrompt*>(data);
  state->asked = true;
  try {
    const Password password = (*state->prompt)();
    // A password longer than OpenSSL's buffer returns -1, which FromPem then reports as a wrong
    // password since asked is set.
    if (password.View().size() > static_cast<std::size_t>(size)) return -1;
    password.View().copy(buffer, password.View().size());
    return static_cast<int>(password.View().size());
  } catch (...) {
    state->failure = std::current_exception();
    return -1;
  }
}

Cert PemCertificate(const SecretBytes& bytes) {
  return Cert(PEM_read_bio_X509(bytes.Read().get(), nullptr, nullptr, nullptr));
}

Loaded FromPem(const SecretBytes& bytes,
               const std::optional<std::filesystem::path>& certificateFile,
               const PasswordPrompt& prompt) {
  PemPrompt state{&prompt, false, nullptr};
  Loaded loaded{
      PrivateKey(PEM_read_bio_PrivateKey(bytes.Read().get(), nullptr, &PemPassword, &state)),
      nullptr};
  if (!loaded.key) {
    const std::string reason = OpenSslReason();
    // The prompt's own failure (such as a cancel) wins over the wrong-password verdict, which wins
    // over not being a key.
    if (state.failure) std::rethrow_exception(state.failure);
    if (state.asked) throw WrongPassword("wrong password: it does not open the key");
    throw Error("it holds no PEM private key" + (reason.empty() ? "" : ": " + reason));
  }
  if (certificateFile) {
    const SecretBytes certificateBytes(*certificateFile);
    loaded.certificate = PemCertificate(certificateBytes);
    if (!loaded.certificate) {
      // A certificate file may be PEM or DER: DER is tried on a fresh BIO when PEM finds none.
      loaded.certificate.reset(d2i_X509_bio(certificateBytes.Read().get(), nullptr));
    }
    if (!loaded.certificate) throw Error("the certificate file holds no certificate");
  } else {
    loaded.certificate = PemCertificate(bytes);
    if (!loaded.certificate) throw Error("it holds no certificate: name the key's certificate too");
  }
  // Failed PEM attempts leave errors queued, cleared so they are not reported later.
  ERR_clear_error();
  return loaded;
}

}  // namespace

SigningKey LoadSigningKey(const std::filesystem::path& keyFile,
                          const std::optional<std::filesystem::path>& certificateFile,
                          const PasswordPrompt& prompt) {
  Initialise();
  const SecretBytes bytes(keyFile);
  Loaded loaded =
      bytes.IsPem() ? FromPem(bytes, certificateFile, prompt) : FromPkcs12(bytes, prompt);
  // X509_check_private_key returns 1 only when the key matches the certificate's public key.
  if (X509_check_private_key(loaded.certificate.get(), loaded.key.get()) != 1) {
    ERR_clear_error();
    throw Error("the private key is not the certificate's");
  }

  auto impl = std::make_unique<SigningKey::Impl>();
  impl->signer = Describe(loaded.certificate.get());
  impl->key.reset(xmlSecKeyCreate());
  // The adopt takes the EVP_PKEY into value, so loaded.key is released only once value exists and
  // frees the key on any earlier throw.
  xmlSecKeyData* value = impl->key ? xmlSecOpenSSLEvpKeyAdopt(loaded.key.get()) : nullptr;
  if (!value) throw Error("xmlsec1 could not take the key");
  loaded.key.release();
  if (xmlSecKeySetValue(impl->key.get(), value) < 0) {
    // The key did not take value, so it is destroyed here, and the EVP_PKEY with it.
    xmlSecKeyDataDestroy(value);
    throw Error("xmlsec1 could not take the key");
  }
  xmlSecKeyData* x509 = xmlSecKeyEnsureData(impl->key.get(), xmlSecKeyDataX509Id);
  // xmlsec1 adopts a copy for KeyInfo while the original stays in Impl for the validity check;
  // X509_free does nothing on null and frees an unadopted copy.
  X509* written = X509_dup(loaded.certificate.get());
  if (!x509 || !written || xmlSecOpenSSLKeyDataX509AdoptCert(x509, written) < 0) {
    X509_free(written);
    throw Error("xmlsec1 could not take the certificate");
  }
  impl->certificate = std::move(loaded.certificate);
  return SigningKey(std::move(impl));
}

}  // namespace signatures
