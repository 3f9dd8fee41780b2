#pragma once

// Whether the service's schemas accept a file, and why not, with no Qt: the check of one file
// (check.h), its report of findings (report.h) and the schemas it checks against, built in or
// the platform's own from a folder (schemas.h).
//
//   const checks::Report report = checks::CheckFile(path);
//   for (const checks::Finding& f : report.findings) Show(f.line, checks::Described(f));
//   Show(checks::VerdictWord(report.Valid()));
//
// A report tells, in order: whether the file reads as XML (the parser's reason, line and column
// when not); which of the four documents it holds and in which layout (the specified layout is
// not the service's, and nothing more of the schemas is checked then); every schema violation
// with its line, element path and a message in the windows' language; the examiners' findings;
// and, as warnings that leave the verdict alone, CNPJ and CPF check digits and dates in the
// future.
//
// Examiners are how a check that this library does not know joins the report, without either
// depending on the other: the signature check of signatures/, for one. The caller (a window,
// nfse) adds it to the options:
//
//   checks::Options options;
//   options.examiners.push_back([](const checks::Examined& file) {
//     std::vector<checks::Finding> found;
//     // ... look at file.bytes, or at file.document (libxml2's xmlDoc, read-only) ...
//     found.push_back({checks::Severity::Note, line, path, "assinatura válida"});
//     return found;  // a Severity::Problem among them makes the file invalid
//   });
//   const checks::Report report = checks::Check(bytes, options);
//
// An examiner runs only for a file that reads and holds one of the four documents, after the
// schema violations, in the order the options list them. A Note is told in the report and the
// output (JSON: "notes") and weighs nothing.

#include "checks/check.h"
#include "checks/report.h"
#include "checks/schemas.h"
#include "checks/tax_ids.h"
