#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "signatures/certificate.h"
#include "signatures/password.h"

namespace signatures {

// A private key with the certificate it signs under, ready to sign with; it holds the key only
// in memory, never writes it and never shows it.
class SigningKey {
 public:
  struct Impl;
  explicit SigningKey(std::unique_ptr<Impl> impl);
  ~SigningKey();
  SigningKey(SigningKey&&) noexcept;
  SigningKey& operator=(SigningKey&&) noexcept;

  const Certificate& Signer() const;
  const Impl& impl() const { return *impl_; }

 private:
  std::unique_ptr<Impl> impl_;
};

// Loads the key in `keyFile`: a PKCS#12 file (.pfx, .p12), including one encrypted the legacy
// way (RC2-40, 3DES), which holds its certificate; or a PEM private key, with its certificate in
// `certificateFile` or else in the same file. `prompt` is asked for the password only when the
// key is encrypted. Fails with WrongPassword when the password does not open it, and with Error
// when the file is not a key, holds no certificate, or the key is not the certificate's. The
// messages speak of "it", the file the caller names.
SigningKey LoadSigningKey(const std::filesystem::path& keyFile,
                          const std::optional<std::filesystem::path>& certificateFile,
                          const PasswordPrompt& prompt);

}  // namespace signatures
