// A build without xmlsec1 and OpenSSL (Windows, until they are built for it): every entry fails
// saying so, and a password is still wiped.

#include "signatures/errors.h"
#include "signatures/signing.h"
#include "signatures/verifying.h"

namespace signatures {

namespace {
// Marked noreturn so the entries below that return a value can end with this call and need no
// return statement.
[[noreturn]] void NoSigning() {
  throw Error("this build has no signing: it was built without xmlsec1 and OpenSSL");
}
}  // namespace

// The one entry here that does not throw, so callers can ask it before calling any of the others.
bool SigningAvailable() { return false; }

void WipeSecret(void* data, std::size_t size) {
  // Writing through volatile keeps the compiler from dropping these stores, even though nothing
  // reads the buffer afterwards.
  auto* bytes = static_cast<volatile unsigned char*>(data);
  for (std::size_t i = 0; i < size; ++i) bytes[i] = 0;
}

// Holds nothing in this build, and LoadSigningKey here never builds a key.
struct SigningKey::Impl {};
SigningKey::SigningKey(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
SigningKey::~SigningKey() = default;
SigningKey::SigningKey(SigningKey&&) noexcept = default;
SigningKey& SigningKey::operator=(SigningKey&&) noexcept = default;
const Certificate& SigningKey::Signer() const { NoSigning(); }

SigningKey LoadSigningKey(const std::filesystem::path&, const std::optional<std::filesystem::path>&,
                          const PasswordPrompt&) {
  NoSigning();
}

std::string SignedBytes(std::string_view, const SigningKey&, const SigningOptions&) { NoSigning(); }

void SignFile(const std::filesystem::path&, const std::filesystem::path&, const SigningKey&,
              const SigningOptions&) {
  NoSigning();
}

struct TrustAnchors::Impl {};
// Throws before any member is set, so no TrustAnchors object can be made in this build.
TrustAnchors::TrustAnchors(const std::filesystem::path&) { NoSigning(); }
TrustAnchors::~TrustAnchors() = default;
TrustAnchors::TrustAnchors(TrustAnchors&&) noexcept = default;
TrustAnchors& TrustAnchors::operator=(TrustAnchors&&) noexcept = default;

// Fails for every document, whether it is XML or not and whether or not trust anchors are given.
VerifiedDocument VerifySignatures(std::string_view, const TrustAnchors*) { NoSigning(); }

}  // namespace signatures
