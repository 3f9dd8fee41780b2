#include "signatures/testing/test_keys.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/pkcs12.h>
#include <openssl/provider.h>
#include <openssl/rsa.h>
#include <openssl/x509v3.h>

#include <functional>
#include <memory>
#include <stdexcept>

#include "test_support/temp_folder.h"

namespace signatures::testing {

namespace {

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Cert = std::unique_ptr<X509, decltype(&X509_free)>;

void Require(bool ok, const char* what) {
  if (!ok) throw std::runtime_error(std::string("making test keys: ") + what);
}

Key NewKey() {
  Key key(EVP_RSA_gen(2048), &EVP_PKEY_free);
  Require(key != nullptr, "RSA key");
  return key;
}

void AddExtension(X509* cert, X509* issuer, int nid, const char* value) {
  X509V3_CTX context;
  X509V3_set_ctx(&context, issuer, cert, nullptr, nullptr, 0);
  X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
  Require(extension && X509_add_ext(cert, extension, -1), "extension");
  X509_EXTENSION_free(extension);
}

// The ICP-Brasil otherName `oid` holding `value` as an OCTET STRING.
GENERAL_NAME* OtherName(const char* oid, const std::string& value) {
  GENERAL_NAME* name = GENERAL_NAME_new();
  ASN1_OCTET_STRING* octets = ASN1_OCTET_STRING_new();
  ASN1_OCTET_STRING_set(octets, reinterpret_cast<const unsigned char*>(value.data()),
                        static_cast<int>(value.size()));
  ASN1_TYPE* type = ASN1_TYPE_new();
  ASN1_TYPE_set(type, V_ASN1_OCTET_STRING, octets);
  Require(GENERAL_NAME_set0_othername(name, OBJ_txt2obj(oid, 1), type), "otherName");
  return name;
}

struct Subject {
  std::string commonName;
  const char* oid = nullptr;  // the otherName carrying the taxpayer's number, if any
  std::string value;
  const char* notBefore = nullptr;  // "YYYYMMDDHHMMSSZ", or now
  const char* notAfter = nullptr;   // or a year from now
};

Cert Issue(const Subject& subject, EVP_PKEY* key, X509* issuer, EVP_PKEY* issuerKey, bool ca) {
  static long serial = 1;
  Cert cert(X509_new(), &X509_free);
  X509_set_version(cert.get(), 2);
  ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), ++serial);
  X509_NAME* name = X509_get_subject_name(cert.get());
  X509_NAME_add_entry_by_txt(name, "C", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("BR"),
                             -1, -1, 0);
  X509_NAME_add_entry_by_txt(name, "O", MBSTRING_UTF8,
                             reinterpret_cast<const unsigned char*>("ICP-Brasil de Teste"), -1, -1,
                             0);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_UTF8,
                             reinterpret_cast<const unsigned char*>(subject.commonName.c_str()), -1,
                             -1, 0);
  X509_set_issuer_name(cert.get(), issuer ? X509_get_subject_name(issuer) : name);
  if (subject.notBefore) {
    ASN1_TIME_set_string_X509(X509_getm_notBefore(cert.get()), subject.notBefore);
    ASN1_TIME_set_string_X509(X509_getm_notAfter(cert.get()), subject.notAfter);
  } else {
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), 365L * 24 * 3600);
  }
  X509_set_pubkey(cert.get(), key);
  X509* signer = issuer ? issuer : cert.get();
  AddExtension(cert.get(), signer, NID_basic_constraints, ca ? "critical,CA:TRUE" : "CA:FALSE");
  AddExtension(cert.get(), signer, NID_key_usage,
               ca ? "critical,keyCertSign,cRLSign" : "critical,digitalSignature,nonRepudiation");
  if (subject.oid) {
    GENERAL_NAMES* names = sk_GENERAL_NAME_new_null();
    sk_GENERAL_NAME_push(names, OtherName(subject.oid, subject.value));
    X509_add1_ext_i2d(cert.get(), NID_subject_alt_name, names, 0, 0);
    GENERAL_NAMES_free(names);
  }
  Require(X509_sign(cert.get(), issuerKey ? issuerKey : key, EVP_sha256()) > 0, "signing");
  return cert;
}

void Write(const std::filesystem::path& path, const std::function<int(BIO*)>& write) {
  BIO* bio = BIO_new_file(path.string().c_str(), "wb");
  Require(bio && write(bio) > 0, "writing");
  BIO_free(bio);
}

void WritePem(const std::filesystem::path& path, X509* cert) {
  Write(path, [&](BIO* bio) { return PEM_write_bio_X509(bio, cert); });
}

void WritePkcs12(const std::filesystem::path& path, EVP_PKEY* key, X509* cert, const char* password,
                 int keyNid = 0, int certNid = 0, X509* ca = nullptr) {
  STACK_OF(X509)* chain = nullptr;
  if (ca) {
    chain = sk_X509_new_null();
    sk_X509_push(chain, ca);
  }
  PKCS12* p12 = PKCS12_create(password, "teste", key, cert, chain, keyNid, certNid, 0, 0, 0);
  sk_X509_free(chain);
  Require(p12 != nullptr, "PKCS#12");
  Write(path, [&](BIO* bio) { return i2d_PKCS12_bio(bio, p12); });
  PKCS12_free(p12);
}

TestKeys Make(const std::filesystem::path& folder) {
  // Legacy PKCS#12 needs OpenSSL's legacy provider, as reading one does; both are unloaded when
  // the program ends, before OpenSSL cleans up.
  using Provider = std::unique_ptr<OSSL_PROVIDER, decltype(&OSSL_PROVIDER_unload)>;
  static const Provider legacy(OSSL_PROVIDER_load(nullptr, "legacy"), &OSSL_PROVIDER_unload);
  static const Provider base(OSSL_PROVIDER_load(nullptr, "default"), &OSSL_PROVIDER_unload);
  TestKeys keys;
  const Key caKey = NewKey();
  const Cert ca = Issue({"AC DE TESTE", nullptr, {}}, caKey.get(), nullptr, nullptr, true);
  // Another name over the same key: a chain to it fails on the issuer's name.
  const Cert otherCa = Issue({"OUTRA AC", nullptr, {}}, caKey.get(), nullptr, nullptr, true);
  const Key key = NewKey();
  const std::string companyCn = std::string(kCompanyName) + ":" + kCnpj;
  const Cert company =
      Issue({companyCn, "2.16.76.1.3.3", kCnpj}, key.get(), ca.get(), caKey.get(), false);
  // Birth date (8 digits), CPF (11), NIS (11), RG and its issuer.
  const Cert person = Issue({std::string("FULANA DE TESTE:") + kCpf, "2.16.76.1.3.1",
                             std::string("01011980") + kCpf + "00000000000" + "1234567SSPSP"},
                            key.get(), ca.get(), caKey.get(), false);
  const Cert expired =
      Issue({companyCn, "2.16.76.1.3.3", kCnpj, "20200101000000Z", "20201231235959Z"}, key.get(),
            ca.get(), caKey.get(), false);
  const Cert future =
      Issue({companyCn, "2.16.76.1.3.3", kCnpj, "20900101000000Z", "20910101000000Z"}, key.get(),
            ca.get(), caKey.get(), false);

  const auto at = [&](const char* name) { return folder / name; };
  WritePem(keys.ca = at("ca.pem"), ca.get());
  WritePem(keys.otherCa = at("other-ca.pem"), otherCa.get());
  WritePkcs12(keys.company = at("company.pfx"), key.get(), company.get(), kPassword,
              NID_aes_256_cbc, NID_aes_256_cbc);
  WritePkcs12(keys.companyLegacy = at("company-legacy.p12"), key.get(), company.get(), kPassword,
              NID_pbe_WithSHA1And3_Key_TripleDES_CBC, NID_pbe_WithSHA1And40BitRC2_CBC);
  WritePkcs12(keys.companyChain = at("company-chain.pfx"), key.get(), company.get(), kPassword,
              NID_aes_256_cbc, NID_aes_256_cbc, ca.get());
  Write(keys.companyKey = at("company-key.pem"), [&](BIO* bio) {
    return PEM_write_bio_PrivateKey(bio, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
  });
  Write(keys.companyKeyEncrypted = at("company-key-encrypted.pem"), [&](BIO* bio) {
    return PEM_write_bio_PrivateKey(bio, key.get(), EVP_aes_256_cbc(), nullptr, 0, nullptr,
                                    const_cast<char*>(kPassword));
  });
  WritePem(keys.companyCertificate = at("company.pem"), company.get());
  Write(keys.companyKeyAndCertificate = at("company-both.pem"), [&](BIO* bio) {
    return PEM_write_bio_PrivateKey(bio, key.get(), nullptr, nullptr, 0, nullptr, nullptr) &&
           PEM_write_bio_X509(bio, company.get());
  });
  WritePkcs12(keys.person = at("person.pfx"), key.get(), person.get(), kPassword);
  WritePkcs12(keys.expired = at("expired.pfx"), key.get(), expired.get(), kPassword);
  WritePem(keys.expiredCertificate = at("expired.pem"), expired.get());
  WritePkcs12(keys.notYetValid = at("not-yet-valid.pfx"), key.get(), future.get(), kPassword);
  WritePkcs12(keys.unprotected = at("unprotected.pfx"), key.get(), company.get(), "");
  return keys;
}

}  // namespace

const TestKeys& Keys() {
  static const test_support::TempFolder folder;
  static const TestKeys keys = Make(folder.path());
  return keys;
}

}  // namespace signatures::testing
