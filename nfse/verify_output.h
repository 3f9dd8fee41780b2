#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "nfse/output.h"
#include "signatures/verifying.h"

// How `nfse verify` prints what it found in each file.
namespace nfse {

// One file as verified: the document its root names (none when it is not one of the four, or
// was not read that far), its signatures in document order, and why it failed, if it did.
struct Verified {
  std::string file;
  std::optional<std::string> document;
  std::vector<signatures::SignatureReport> signatures;
  std::optional<std::string> error;
};

// How a verified file is printed:
//   text  a line "FILE: DOCUMENT", then per signature a line naming it, the element it signs and
//         its verdict ("valid" or "invalid: REASON"), and indented lines with its signer, the
//         certificate's dates, the algorithms and whether the chain was checked;
//   json  an object: "file", "document", "signatures" (objects of "signature", "path", "valid",
//         "signer", "cnpj" or "cpf", "not_before", "not_after", "canonicalization",
//         "signature_method", "digest_method", "chain_checked", "reason") and "error".
void WriteText(std::ostream& out, const Verified& verified);
void WriteJson(std::ostream& out, const Verified& verified);

using VerificationWriter = FileWriter<Verified>;

}  // namespace nfse
