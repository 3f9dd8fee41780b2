#pragma once

// Private to signatures/: what a certificate says of its holder, read with OpenSSL.

#include <openssl/x509.h>

#include "signatures/certificate.h"

namespace signatures {

Certificate Describe(X509* certificate);

// Fails with Error, naming the dates, when `certificate` is not valid now.
void RequireValidNow(X509* certificate);

}  // namespace signatures
