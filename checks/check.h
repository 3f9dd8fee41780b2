#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "binding/document.h"
#include "checks/report.h"
#include "checks/schemas.h"

struct _xmlDoc;

namespace checks {

// What an examiner is given of the file being checked: its bytes as read and the document they
// parse into (libxml2's, opaque here; it belongs to the check and must not be changed). It is
// called only for a file that reads and holds one of the four documents.
struct Examined {
  std::string_view bytes;
  const _xmlDoc* document;
  std::string_view documentName;  // the root's local name: "CancelarNfseEnvio", ...
};

// A check beyond the schemas that its caller brings, as the signature check does: its findings
// join the report after the schema violations; a Problem among them makes the file invalid.
using Examiner = std::function<std::vector<Finding>(const Examined&)>;

struct Options {
  // The schemas to check against; none: the built-in ones (Schemas::BuiltIn()).
  const Schemas* schemas = nullptr;
  // Run in order after the schemas.
  std::vector<Examiner> examiners;
  // The time a date is in the future after; none: the system's clock when the check runs.
  std::optional<std::chrono::system_clock::time_point> now;
  // The message a file carries when its root is none of the four documents (a SOAP envelope,
  // which nfse unwraps), checked in its place, its lines its own; none, or no such function:
  // the file is not one of the documents. A failure is the file's problem.
  std::function<std::optional<std::string>(binding::TXMLDocument& file)> carried;
};

// Checks the bytes of a file (or of standard input): whether they read as XML, which of the
// four documents and which layout they hold, each violation of the service's schemas and the
// warnings beyond them. Nothing fails: what cannot be checked is a Problem of the report.
Report Check(std::string_view bytes, const Options& options = {});

// Reads the file through the checked read (a folder, a device or a pipe is refused without
// blocking) and checks it. A file that cannot be read is a Problem of the report.
Report CheckFile(const std::filesystem::path& file, const Options& options = {});

// The same against the schemas of `schemaFolder`, compiled for this check, or the built-in ones
// when there is none. Fails with SchemaError when the folder's schemas cannot be used.
Report CheckFile(const std::filesystem::path& file,
                 const std::optional<std::filesystem::path>& schemaFolder, Options options = {});

// The report of a file that could not be read, for `reason`.
Report Unreadable(std::string_view reason);

}  // namespace checks
