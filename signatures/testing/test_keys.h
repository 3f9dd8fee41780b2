#pragma once

#include <filesystem>
#include <string>

// Keys and certificates made at test time with OpenSSL, never committed: a test CA and, issued
// by it, an A1-like company certificate (its CNPJ in the subjectAltName otherName 2.16.76.1.3.3),
// a person's (a CPF in 2.16.76.1.3.1), an expired one and one not valid yet, in the files users
// hold them in.
namespace signatures::testing {

inline constexpr const char* kPassword = "senha de teste";
inline constexpr const char* kCnpj = "12345678000195";
inline constexpr const char* kCpf = "12345678909";
inline constexpr const char* kCompanyName = "EMPRESA DE TESTE LTDA";

struct TestKeys {
  std::filesystem::path ca;                   // the test CA's certificate, PEM
  std::filesystem::path otherCa;              // a CA that issued none of these, PEM
  std::filesystem::path company;              // PKCS#12, AES-256, kPassword
  std::filesystem::path companyLegacy;        // PKCS#12 the legacy way: RC2-40 and 3DES, kPassword
  std::filesystem::path companyChain;         // PKCS#12 that carries the CA too, kPassword
  std::filesystem::path companyKey;           // PEM private key, not encrypted
  std::filesystem::path companyKeyEncrypted;  // PEM private key, AES-256 with kPassword
  std::filesystem::path companyCertificate;   // PEM
  std::filesystem::path companyKeyAndCertificate;  // one PEM file holding both, not encrypted
  std::filesystem::path person;              // PKCS#12 of a person's certificate (CPF), kPassword
  std::filesystem::path expired;             // PKCS#12 of a certificate valid in 2020 only
  std::filesystem::path expiredCertificate;  // that certificate (same key as company's), PEM
  std::filesystem::path notYetValid;         // PKCS#12 of a certificate valid from 2090 on
  std::filesystem::path unprotected;         // PKCS#12 with an empty password
};

// Made once per test program, in a folder removed when it ends.
const TestKeys& Keys();

}  // namespace signatures::testing
