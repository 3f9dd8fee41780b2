/*
 * Checks each named file against the schemas and writes, for each file, its findings and then a
 * verdict, either as text lines or as one JSON array. ValidateFiles first loads the optional
 * schema folder; a bad folder is a usage error before any file is read. Each file then goes
 * through CheckOne, which turns a read failure into an unreadable report, and the report goes to
 * WriteText or JsonOf. Carried is passed to the checks, so an envelope is judged by the message it
 * carries. The exit status is a failure if any file is invalid or the output could not be written.
 */
#include "nfse/validate.h"

#include <nlohmann/json.hpp>

#include "checks/checks.h"
#include "nfse/envelope.h"
#include "nfse/io.h"
#include "nfse/output.h"
#include "nfse/platform.h"

namespace nfse {

namespace {

using Json = nlohmann::ordered_json;

// An envelope is checked by the message it carries, as list and convert take it.
std::optional<std::string> Carried(binding::TXMLDocument& file) {
  // A document without a root element, or whose root is not an envelope, is checked as it stands.
  const std::shared_ptr<binding::TXMLNode> root = file.DocumentElement();
  if (!root || !IsEnvelope(*root)) return std::nullopt;
  return CarriedMessage(file);
}

checks::Report CheckOne(const std::string& file, const checks::Options& options, std::istream& in) {
  std::string bytes;
  try {
    // ReadInput throws on any read failure, and its reason becomes an unreadable report, so one
    // bad file still gets its verdict and the loop goes on.
    bytes = ReadInput(file, in);
  } catch (const std::exception& e) {
    return checks::Unreadable(Reason(e));
  }
  return checks::Check(bytes, options);
}

void WriteText(std::ostream& out, const std::string& file, const checks::Report& report) {
  const std::string name = ShownName(file);
  for (const checks::Finding& finding : report.findings) {
    out << name;
    if (finding.line > 0) out << ':' << finding.line;
    out << ": " << Reason(checks::Described(finding)) << '\n';
  }
  out << name << ": " << checks::VerdictWord(report.Valid()) << '\n';
}

Json Findings(const checks::Report& report, checks::Severity severity) {
  Json found = Json::array();
  for (const checks::Finding& f : report.Of(severity)) {
    // The same rule as the text output: a line of 0 becomes null in JSON.
    found.push_back({{"line", f.line > 0 ? Json(f.line) : Json(nullptr)},
                     {"path", f.path},
                     {"message", f.message}});
  }
  return found;
}

Json JsonOf(const std::string& file, const checks::Report& report) {
  // ordered_json keeps the keys in the order written here.
  return {{"file", file},
          {"document", report.document ? Json(*report.document) : Json(nullptr)},
          {"layout", report.layout ? Json(binding::LayoutName(*report.layout)) : Json(nullptr)},
          {"valid", report.Valid()},
          {"problems", Findings(report, checks::Severity::Problem)},
          {"warnings", Findings(report, checks::Severity::Warning)},
          {"notes", Findings(report, checks::Severity::Note)}};
}

}  // namespace

int ValidateFiles(const std::vector<std::string>& files,
                  const std::optional<std::string>& schemaFolder, Format format,
                  const Streams& streams) {
  // Declared outside the try because options keeps a pointer into it for the whole loop; without a
  // folder the pointer stays null.
  std::optional<checks::Schemas> ownSchemas;
  if (schemaFolder) {
    try {
      ownSchemas = checks::Schemas::FromFolder(platform::PathNamed(*schemaFolder));
    } catch (const std::exception& e) {
      streams.err << FailureLine(*schemaFolder, Reason(e)) << '\n';
      return kUsageError;
    }
  }
  checks::Options options;
  options.schemas = ownSchemas ? &*ownSchemas : nullptr;
  options.carried = &Carried;

  bool allValid = true;
  // first decides between the opening bracket and a comma, and also marks the empty case, which
  // prints "[]".
  bool first = true;
  for (const std::string& file : files) {
    const checks::Report report = CheckOne(file, options, streams.in);
    allValid = allValid && report.Valid();
    if (format == Format::Text) {
      WriteText(streams.out, file, report);
    } else {
      streams.out << (first ? "[\n" : ",\n")
                  << JsonOf(file, report).dump(-1, ' ', false, Json::error_handler_t::replace);
    }
    first = false;
  }
  // Two files give "[\n{...},\n{...}\n]\n"; no files give "[]\n".
  if (format == Format::Json) streams.out << (first ? "[]\n" : "\n]\n");
  streams.out.flush();
  // Checked after the flush, so a write that failed anywhere in the loop fails the run, even when
  // every file was valid.
  if (!streams.out) {
    streams.err << "nfse: the output could not be written\n";
    return kFailed;
  }
  return allValid ? kSucceeded : kFailed;
}

}  // namespace nfse
