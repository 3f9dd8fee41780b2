#pragma once

#include <optional>
#include <string>

namespace signatures {

// What a signer's certificate says of them, as the reports show it (UTF-8).
struct Certificate {
  std::string subject;  // the subject's distinguished name, one line
  std::string name;     // the signer's name: the common name before its colon
  // The taxpayer's number: ICP-Brasil's otherName 2.16.76.1.3.3 (a company's CNPJ) or
  // 2.16.76.1.3.1 (a person's CPF) in the subjectAltName, else the common name after its colon.
  std::optional<std::string> cnpj;
  std::optional<std::string> cpf;
  // The validity period, in UTC, as "2025-01-31T23:59:59Z".
  std::string notBefore;
  std::string notAfter;
};

// The last day the certificate is valid on, "2025-01-31" (UTC).
inline std::string LastValidDay(const Certificate& certificate) {
  return certificate.notAfter.substr(0, 10);
}

}  // namespace signatures
