#pragma once

#include <filesystem>
#include <optional>

#include "signatures/certificate.h"
#include "signatures/password.h"
#include "signatures/signing.h"
#include "signatures/signing_key.h"

namespace signatures {

// Signing files over a program's run, as the windows do: the key of the file last signed with
// stays loaded, so its password is asked once; a key that fails to load (a wrong password) leaves
// nothing loaded, and its password is asked again the next time.
class Signer {
 public:
  // Signs `file` in place through the safe save with the key in `keyFile` (a PKCS#12 file, or a
  // PEM file holding the key and its certificate), loading it first unless it is the one loaded,
  // and asking `prompt` then if it needs a password. Returns the signer's certificate; fails as
  // LoadSigningKey and SignFile do, leaving the file as it was.
  Certificate SignInPlace(const std::filesystem::path& file, const std::filesystem::path& keyFile,
                          const PasswordPrompt& prompt, const SigningOptions& options = {});

 private:
  std::filesystem::path keyFile_;
  std::optional<SigningKey> key_;
};

}  // namespace signatures
