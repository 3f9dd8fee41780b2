#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "signatures/signing_key.h"

namespace signatures {

// Whether this build signs and verifies. A build without xmlsec1 (Windows, until its OpenSSL
// and xmlsec1 are built) has every entry of this folder fail with Error saying so.
bool SigningAvailable();

// Where the enveloped signature goes and what it signs.
enum class Placement {
  // The whole document (Reference URI=""), the Signature as the root's last child: as the
  // service's own traffic signs. The only placement of the query request.
  Document,
  // The cancellation's InfPedidoCancelamento by its Id (URI="#Id"), the Signature inside Pedido
  // right after it.
  Element,
};

// RSA-SHA1 with a SHA-1 digest, as the service's traffic uses, or RSA-SHA256 with SHA-256.
enum class Digest { Sha1, Sha256 };

struct SigningOptions {
  Placement placement = Placement::Document;
  Digest digest = Digest::Sha1;
};

// The request in `document` (a cancellation or query request, in either layout) signed with
// `key`: canonicalised with inclusive C14N 1.0, the signer's certificate in KeyInfo, every
// base64 value on one line. A signature already at that place is replaced; the rest of the
// document is written as it came (line breaks of a file written with CR LF stay CR LF). Fails
// with Error when the document is no request, the placement does not fit it, or the
// certificate is not valid today (naming its dates).
std::string SignedBytes(std::string_view document, const SigningKey& key,
                        const SigningOptions& options);

// Signs the file `in` and writes the result to `out` (which may be `in`) through the safe save:
// on any failure nothing is written.
void SignFile(const std::filesystem::path& in, const std::filesystem::path& out,
              const SigningKey& key, const SigningOptions& options);

}  // namespace signatures
