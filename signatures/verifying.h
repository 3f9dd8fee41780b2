#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "signatures/certificate.h"

namespace signatures {

// Certificates a chain must lead to: a file of one or more certificates (PEM or DER), or a
// folder of such files.
class TrustAnchors {
 public:
  struct Impl;
  // Fails with Error when `path` holds no certificate.
  explicit TrustAnchors(const std::filesystem::path& path);
  ~TrustAnchors();
  TrustAnchors(TrustAnchors&&) noexcept;
  TrustAnchors& operator=(TrustAnchors&&) noexcept;
  const Impl& impl() const { return *impl_; }

 private:
  std::unique_ptr<Impl> impl_;
};

// One signature of a document as verified.
struct SignatureReport {
  std::string signaturePath;  // where the Signature element sits: "CancelarNfseEnvio/Signature"
  std::string signedPath;     // the element it signs: the root for URI=""
  // The algorithms, by short name: "C14N 1.0", "RSA-SHA1", "SHA-1" (a URI when not known).
  std::string canonicalization;
  std::string signatureMethod;
  std::string digestMethod;
  std::optional<Certificate> signer;  // none when no certificate could be read
  bool valid = false;
  bool chainChecked = false;  // a trust anchor was given and the chain checked against it
  std::string reason;         // why it is valid or not, one line
};

// A document's signatures in document order, with its root element's name.
struct VerifiedDocument {
  std::string rootName;
  std::string rootNamespace;
  std::vector<SignatureReport> signatures;
};

// Verifies every Signature of the XML Signature namespace in `document`, each with the key of its
// own certificate: every reference's digest and the signature value, and with `trust` the
// certificate chain too. Only references to the whole document (URI="") or to an element by its
// Id ("#Id"), and only the enveloped-signature and canonicalisation transforms, are followed:
// anything else fails that signature with its reason, and nothing is fetched from anywhere.
// Fails with Error only when `document` is not XML.
VerifiedDocument VerifySignatures(std::string_view document, const TrustAnchors* trust = nullptr);

}  // namespace signatures
