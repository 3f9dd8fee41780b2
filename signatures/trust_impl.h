#pragma once

// Private to signatures/: what TrustAnchors holds.

#include "signatures/library.h"
#include "signatures/verifying.h"

namespace signatures {

struct TrustAnchors::Impl {
  library::Store store;  // the anchors, as OpenSSL checks a chain against them
};

}  // namespace signatures
