/*
 * Keeps the last loaded SigningKey with its path, reloading only when the path differs (compared
 * as written, not resolved), then signs the file onto itself.
 */
#include "signatures/signer.h"

namespace signatures {

Certificate Signer::SignInPlace(const std::filesystem::path& file,
                                const std::filesystem::path& keyFile, const PasswordPrompt& prompt,
                                const SigningOptions& options) {
  if (!key_ || keyFile != keyFile_) {
    key_.reset();
    key_.emplace(LoadSigningKey(keyFile, std::nullopt, prompt));
    keyFile_ = keyFile;
  }
  SignFile(file, file, *key_, options);
  return key_->Signer();
}

}  // namespace signatures
