#pragma once

// Signing requests with the user's certificate and verifying every XML signature of a document:
// keys from PKCS#12 or PEM files, enveloped signatures in the service's placements, and reports
// of each signature's signer, algorithms and verdict.

#include "signatures/certificate.h"
#include "signatures/errors.h"
#include "signatures/password.h"
#include "signatures/signer.h"
#include "signatures/signing.h"
#include "signatures/signing_key.h"
#include "signatures/verifying.h"
