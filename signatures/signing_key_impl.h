#pragma once

// Private to signatures/: what a loaded SigningKey holds.

#include "signatures/library.h"
#include "signatures/signing_key.h"

namespace signatures {

struct SigningKey::Impl {
  library::Key key;  // the private key with the signer's certificate, as xmlsec1 signs with it
  library::Cert certificate;
  Certificate signer;
};

}  // namespace signatures
