// Trust anchors from a file or a folder of certificate files, PEM or DER. In a folder, files that
// hold no certificate are passed over; links are followed as the file layer follows them.

#include <openssl/err.h>
#include <openssl/pem.h>

#include <system_error>

#include "files/files.h"
#include "signatures/errors.h"
#include "signatures/trust_impl.h"

namespace signatures {

using namespace library;

namespace {

// Every certificate in `bytes`, added to `store`; how many.
int AddCertificates(const std::string& bytes, X509_STORE* store) {
  int added = 0;
  const auto add = [&](X509* certificate) {
    if (X509_STORE_add_cert(store, certificate) == 1) ++added;
    X509_free(certificate);
  };
  Bio bio(BIO_new_mem_buf(bytes.data(), static_cast<int>(bytes.size())));
  while (X509* certificate = PEM_read_bio_X509(bio.get(), nullptr, nullptr, nullptr))
    add(certificate);
  if (added == 0) {
    bio.reset(BIO_new_mem_buf(bytes.data(), static_cast<int>(bytes.size())));
    if (X509* certificate = d2i_X509_bio(bio.get(), nullptr)) add(certificate);
  }
  ERR_clear_error();
  return added;
}

}  // namespace

TrustAnchors::TrustAnchors(const std::filesystem::path& path) : impl_(std::make_unique<Impl>()) {
  Initialise();
  impl_->store.reset(X509_STORE_new());
  if (!impl_->store) throw Error("out of memory making the trust store");
  int added = 0;
  std::error_code error;
  if (std::filesystem::is_directory(path, error)) {
    for (const auto& entry : std::filesystem::directory_iterator(path, error)) {
      if (!entry.is_regular_file(error)) continue;
      try {
        added += AddCertificates(files::ReadFileBytes(entry.path()), impl_->store.get());
      } catch (const files::Error&) {
        // An unreadable file among the anchors is not one of them.
      }
    }
    if (error) throw Error("the trust folder could not be read: " + error.message());
  } else {
    added = AddCertificates(files::ReadFileBytes(path), impl_->store.get());
  }
  if (added == 0) throw Error("\"" + path.filename().string() + "\" holds no certificate to trust");
}

TrustAnchors::~TrustAnchors() = default;
TrustAnchors::TrustAnchors(TrustAnchors&&) noexcept = default;
TrustAnchors& TrustAnchors::operator=(TrustAnchors&&) noexcept = default;

}  // namespace signatures
