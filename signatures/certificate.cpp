// The fields of an ICP-Brasil certificate the reports show. Issuers write the otherName values
// in different string types (OCTET STRING, UTF8String, PrintableString, IA5String): their bytes
// are read whatever the type.

#include <openssl/asn1.h>
#include <openssl/objects.h>
#include <openssl/x509v3.h>

#include <cctype>
#include <cstdio>
#include <ctime>
#include <memory>

#include "signatures/certificate_fields.h"
#include "signatures/errors.h"

namespace signatures {

namespace {

constexpr const char* kCnpjOid = "2.16.76.1.3.3";    // a company's CNPJ
constexpr const char* kPersonOid = "2.16.76.1.3.1";  // birth date (8 digits), then the CPF (11)

// Converts any ASN.1 string type to UTF-8; a failed conversion gives an empty string, and
// OpenSSL's buffer is freed after copying.
std::string Utf8(const ASN1_STRING* s) {
  unsigned char* utf8 = nullptr;
  const int length = ASN1_STRING_to_UTF8(&utf8, s);
  if (length < 0) return {};
  std::string text(reinterpret_cast<const char*>(utf8), static_cast<std::size_t>(length));
  OPENSSL_free(utf8);
  return text;
}

// Only the subject's first common name is read; a subject without one gives an empty string.
std::string CommonName(X509* certificate) {
  const X509_NAME* subject = X509_get_subject_name(certificate);
  const int at = X509_NAME_get_index_by_NID(subject, NID_commonName, -1);
  if (at < 0) return {};
  return Utf8(X509_NAME_ENTRY_get_data(X509_NAME_get_entry(subject, at)));
}

std::string OneLine(const X509_NAME* name) {
  BIO* bio = BIO_new(BIO_s_mem());
  if (!bio) return {};
  // RFC 2253 form, most specific part first, without ESC_MSB so that bytes above 127 stay as UTF-8
  // instead of being escaped.
  X509_NAME_print_ex(bio, name, 0, XN_FLAG_RFC2253 & ~ASN1_STRFLGS_ESC_MSB);
  char* data = nullptr;
  // The memory BIO's data is not NUL-terminated, so its length bounds the copy.
  const long length = BIO_get_mem_data(bio, &data);
  std::string text(data, static_cast<std::size_t>(length > 0 ? length : 0));
  BIO_free(bio);
  return text;
}

// Keeps only ASCII digits: "12.345.678/0001-95" gives "12345678000195".
std::string Digits(std::string_view text) {
  std::string digits;
  for (char c : text)
    if (std::isdigit(static_cast<unsigned char>(c))) digits += c;
  return digits;
}

// The raw bytes of an otherName's value, whatever its string type.
std::string OtherNameBytes(const OTHERNAME* other) {
  const ASN1_TYPE* value = other->value;
  // Booleans, nulls and object identifiers carry no string bytes, so they give an empty value.
  if (!value || value->type == V_ASN1_BOOLEAN || value->type == V_ASN1_NULL ||
      value->type == V_ASN1_OBJECT || !value->value.asn1_string)
    return {};
  const ASN1_STRING* s = value->value.asn1_string;
  return std::string(reinterpret_cast<const char*>(ASN1_STRING_get0_data(s)),
                     static_cast<std::size_t>(ASN1_STRING_length(s)));
}

void ReadAlternativeNames(X509* certificate, Certificate& described) {
  using Names = std::unique_ptr<GENERAL_NAMES, decltype(&GENERAL_NAMES_free)>;
  Names names(static_cast<GENERAL_NAMES*>(
                  X509_get_ext_d2i(certificate, NID_subject_alt_name, nullptr, nullptr)),
              &GENERAL_NAMES_free);
  // With no subjectAltName both numbers stay unset; the unique_ptr frees the decoded names on
  // every path.
  if (!names) return;
  for (int i = 0; i < sk_GENERAL_NAME_num(names.get()); ++i) {
    const GENERAL_NAME* name = sk_GENERAL_NAME_value(names.get(), i);
    if (name->type != GEN_OTHERNAME) continue;
    char oid[64];
    // The dotted numeric form, for comparison with the OID constants.
    OBJ_obj2txt(oid, sizeof oid, name->d.otherName->type_id, 1);
    const std::string digits = Digits(OtherNameBytes(name->d.otherName));
    // A later matching otherName overwrites an earlier one.
    if (std::string_view(oid) == kCnpjOid && digits.size() >= 14) {
      described.cnpj = digits.substr(0, 14);
    } else if (std::string_view(oid) == kPersonOid && digits.size() >= 19) {
      // Skips the 8-digit birth date: of 19 or more digits, those at 8 to 18 are the CPF; an
      // all-zero CPF is left unset.
      const std::string cpf = digits.substr(8, 11);
      if (cpf.find_first_not_of('0') != std::string::npos) described.cpf = cpf;
    }
  }
}

std::string Iso(const ASN1_TIME* time) {
  std::tm tm{};
  if (!time || !ASN1_TIME_to_tm(time, &tm)) return {};
  char text[80];
  // tm counts years from 1900 and months from 0, so tm_year 125 and tm_mon 0 give "2025-01-..."; a
  // missing or unreadable time gives "".
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02dZ", tm.tm_year + 1900,
                tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec);
  return text;
}

}  // namespace

Certificate Describe(X509* certificate) {
  Certificate described;
  described.subject = OneLine(X509_get_subject_name(certificate));
  const std::string common = CommonName(certificate);
  // With no colon, rfind gives npos and the name is the whole common name.
  const std::size_t colon = common.rfind(':');
  described.name = common.substr(0, colon);
  ReadAlternativeNames(certificate, described);
  // The common name's tail is used only when the subjectAltName gave neither number:
  // "NAME:12345678000195" yields 14 digits, a CNPJ; 11 digits give a CPF; any other count sets
  // nothing.
  if (!described.cnpj && !described.cpf && colon != std::string::npos) {
    const std::string digits = Digits(common.substr(colon + 1));
    if (digits.size() == 14) described.cnpj = digits;
    if (digits.size() == 11) described.cpf = digits;
  }
  described.notBefore = Iso(X509_get0_notBefore(certificate));
  described.notAfter = Iso(X509_get0_notAfter(certificate));
  return described;
}

// The period is built first so either message names both dates; X509_cmp_current_time is positive
// while notBefore is still ahead and negative once notAfter has passed.
void RequireValidNow(X509* certificate) {
  const Certificate described = Describe(certificate);
  const std::string period =
      " (valid from " + described.notBefore + " to " + described.notAfter + ")";
  if (X509_cmp_current_time(X509_get0_notBefore(certificate)) > 0)
    throw Error("the certificate is not valid yet" + period);
  if (X509_cmp_current_time(X509_get0_notAfter(certificate)) < 0)
    throw Error("the certificate has expired" + period);
}

}  // namespace signatures
