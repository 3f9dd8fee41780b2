#pragma once

#include <optional>
#include <string>
#include <vector>

#include "nfse/commands.h"
#include "nfse/output.h"

// `nfse validate`: whether the service's schemas accept each file, and why not.
namespace nfse {

// Checks each file (a document, or the message a SOAP envelope carries) against the built-in
// schemas, or the platform's own in `schemaFolder`, and prints its findings and its verdict:
//   text  one line per finding, "FILE:LINE: PATH: message" (no LINE or PATH where none is
//         known), then "FILE: válido" or "FILE: inválido";
//   json  an array of one object per file: "file", "document", "layout", "valid", "problems",
//         "warnings" and "notes" (each an array of objects of "line", "path" and "message").
// Returns kSucceeded when every file is valid, kFailed when any is not or cannot be read, and
// kUsageError, having checked nothing, when the schema folder cannot be used.
int ValidateFiles(const std::vector<std::string>& files,
                  const std::optional<std::string>& schemaFolder, Format format,
                  const Streams& streams);

}  // namespace nfse
