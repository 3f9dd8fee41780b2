/*
 * Reads a finished Report: its verdict, its findings filtered by severity, and the Portuguese text
 * each finding is shown with.
 */
#include "checks/report.h"

#include <algorithm>

namespace checks {

// Warnings and Notes never change the verdict, and a report with no findings is valid.
bool Report::Valid() const {
  return std::none_of(findings.begin(), findings.end(),
                      [](const Finding& f) { return f.severity == Severity::Problem; });
}

std::vector<Finding> Report::Of(Severity severity) const {
  std::vector<Finding> of;
  std::copy_if(findings.begin(), findings.end(), std::back_inserter(of),
               [severity](const Finding& f) { return f.severity == severity; });
  return of;
}

std::string_view VerdictWord(bool valid) { return valid ? "válido" : "inválido"; }

std::string Described(const Finding& finding) {
  std::string text = finding.path.empty() ? std::string() : finding.path + ": ";
  if (finding.severity == Severity::Warning) text += "aviso: ";
  return text + finding.message;
}

std::vector<std::string> Lines(const Report& report) {
  std::vector<std::string> lines;
  for (const Finding& f : report.findings) {
    lines.push_back(f.line > 0 ? "linha " + std::to_string(f.line) + ": " + Described(f)
                               : Described(f));
  }
  return lines;
}

}  // namespace checks
