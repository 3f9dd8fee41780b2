/*
 * Prints each file `nfse verify` checked, either as indented text lines or as one JSON object.
 * Both writers walk the signature reports in order. They read the certificate's fields only when a
 * signer is present. The JSON writer builds one insertion-ordered object per signature, then wraps
 * the list with the file's document and error.
 */
#include "nfse/verify_output.h"

#include <nlohmann/json.hpp>

#include "nfse/io.h"

namespace nfse {

namespace {

using Json = nlohmann::ordered_json;

// The taxpayer's number as the text shows it: "CNPJ 12345678000195".
std::string Taxpayer(const signatures::Certificate& signer) {
  // A certificate carrying both numbers shows only its CNPJ.
  if (signer.cnpj) return "CNPJ " + *signer.cnpj;
  if (signer.cpf) return "CPF " + *signer.cpf;
  return "no CNPJ or CPF";
}

}  // namespace

void WriteText(std::ostream& out, const Verified& verified) {
  out << ShownName(verified.file) << ": " << verified.document.value_or("(not an NFS-e message)")
      << '\n';
  // Signatures are numbered from 1, in the order the report lists them.
  int number = 0;
  for (const signatures::SignatureReport& s : verified.signatures) {
    out << "  signature " << ++number << " (" << s.signaturePath << ") of "
        << (s.signedPath.empty() ? "?" : s.signedPath) << ": "
        << (s.valid ? "valid" : "invalid: " + Reason(s.reason)) << '\n';
    // Without a signer the certificate lines are skipped, but the algorithm and chain lines are
    // still written.
    if (s.signer) {
      out << "    signer: " << Reason(s.signer->name) << ", " << Taxpayer(*s.signer) << '\n'
          << "    certificate valid from " << s.signer->notBefore << " to " << s.signer->notAfter
          << '\n';
    }
    out << "    algorithms: " << s.canonicalization << ", " << s.signatureMethod << ", "
        << s.digestMethod << '\n'
        << "    chain: " << (s.chainChecked ? "checked" : "not checked (no --trust given)") << '\n';
    // An invalid signature's reason already went on its verdict line, so only a valid one gets it
    // here.
    if (s.valid) out << "    " << s.reason << '\n';
  }
}

namespace {

// An absent value becomes JSON null, so the key is written either way.
template <class T>
Json OrNull(const std::optional<T>& value) {
  return value ? Json(*value) : Json(nullptr);
}

Json SignatureObject(const signatures::SignatureReport& s) {
  Json object = {{"signature", s.signaturePath}, {"path", s.signedPath}, {"valid", s.valid}};
  object["signer"] = s.signer ? Json(s.signer->name) : Json(nullptr);
  // The cnpj and cpf keys appear only when the certificate gave that number, so an object may have
  // either, both or neither; signer and the dates are null instead when there is no signer.
  if (s.signer && s.signer->cnpj) object["cnpj"] = *s.signer->cnpj;
  if (s.signer && s.signer->cpf) object["cpf"] = *s.signer->cpf;
  object["not_before"] = s.signer ? Json(s.signer->notBefore) : Json(nullptr);
  object["not_after"] = s.signer ? Json(s.signer->notAfter) : Json(nullptr);
  object["canonicalization"] = s.canonicalization;
  object["signature_method"] = s.signatureMethod;
  object["digest_method"] = s.digestMethod;
  object["chain_checked"] = s.chainChecked;
  object["reason"] = s.reason;
  return object;
}

}  // namespace

void WriteJson(std::ostream& out, const Verified& verified) {
  Json signatures = Json::array();
  for (const auto& s : verified.signatures) signatures.push_back(SignatureObject(s));
  const Json object = {{"file", verified.file},
                       {"document", OrNull(verified.document)},
                       {"signatures", std::move(signatures)},
                       {"error", OrNull(verified.error)}};
  // Compact and on one line, with no line break after it; non-ASCII is written as UTF-8, and
  // invalid UTF-8 is replaced with U+FFFD instead of throwing.
  out << object.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace nfse
