#pragma once

#include <optional>
#include <string>
#include <vector>

#include "nfse/commands.h"
#include "nfse/output.h"
#include "signatures/signing.h"

// `nfse sign` and `nfse verify`: a request signed with the user's key, and every signature of
// each file checked and reported.
namespace nfse {

// The environment variable a password may come from.
inline constexpr const char* kPasswordVariable = "NFSE_KEY_PASSWORD";

struct SignArguments {
  std::string key;
  std::optional<std::string> certificate;
  std::optional<std::string> passwordFile;
  signatures::SigningOptions options;
  std::string in;
  std::string out;
};

// Signs `in` into `out` through the safe save; on any failure nothing is written. The key's
// password, when it has one, comes from the password file, else from NFSE_KEY_PASSWORD, else
// from the terminal without echo; never from the command line.
int SignDocument(const SignArguments& arguments, const Streams& streams);

// Verifies every signature of each file (a document, or an envelope carrying one) and reports
// them in `format`. Succeeds only when every file holds signatures and every one holds.
int VerifyFiles(const std::vector<std::string>& files, const std::optional<std::string>& trust,
                Format format, const Streams& streams);

}  // namespace nfse
