#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "binding/layout.h"

namespace checks {

// How much a finding weighs: a problem makes the file invalid; a warning and a note do not.
enum class Severity { Problem, Warning, Note };

// One thing the check found. `line` is 0 when it concerns no line of the file; `path` is the
// element's path below the root as `nfse list` names values (empty for the root itself or the
// file as a whole), and `message` says, in the windows' language, which rule and which value
// ("Cnpj: deve ter 14 caracteres; tem 13").
struct Finding {
  Severity severity = Severity::Problem;
  std::int64_t line = 0;
  std::string path;
  std::string message;

  friend bool operator==(const Finding&, const Finding&) = default;
};

// What the check found of one file, in order: whether it reads, the layout it is in, each
// schema violation, the examiners' findings, and the warnings beyond the schemas.
struct Report {
  // The root's local name when it is one of the four documents ("CancelarNfseEnvio", ...).
  std::optional<std::string> document;
  // The layout its elements are in, when it reads and has elements that tell.
  std::optional<binding::Layout> layout;
  std::vector<Finding> findings;

  // Whether the service's schemas accept the file: it was read, and nothing found is a problem.
  bool Valid() const;
  // The findings of one severity, in order.
  std::vector<Finding> Of(Severity severity) const;
};

// "válido" or "inválido": the word a verdict line ends with.
std::string_view VerdictWord(bool valid);

// A finding as a line tells it after its file and line: "PATH: message", "aviso: " before the
// message of a warning, and no path for the root or the file as a whole.
std::string Described(const Finding& finding);

// The findings as the windows' log shows them, one line each: "linha 7: " before the described
// finding when its line is known.
std::vector<std::string> Lines(const Report& report);

}  // namespace checks
