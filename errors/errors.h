#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>

// The one root of every failure the libraries, the command line and the windows raise. what() is
// the failure's message as it always was (UTF-8); where it happened travels beside it as fields,
// as far as the code that raised it, or a caller it passed on the way up, knew. Callers read the
// fields instead of parsing the text back.
//
//   try { ... } catch (const errors::Error& e) { Show(e.Where().file, e.Where().line, e.Reason());
//   }
//
// Headers only, below every other folder.
namespace errors {

// Where a failure happened. An empty text or a zero number is not known.
struct Context {
  std::string file;         // the file's name, UTF-8
  std::int64_t line = 0;    // from 1
  std::int64_t column = 0;  // from 1
  std::string path;         // the element's path below the root, as `nfse list` names values

  static Context InFile(std::string file) {
    Context where;
    where.file = std::move(file);
    return where;
  }
  static Context At(std::int64_t line, std::int64_t column) {
    Context where;
    where.line = line;
    where.column = column;
    return where;
  }
  static Context AtPath(std::string path) {
    Context where;
    where.path = std::move(path);
    return where;
  }
};

class Error : public std::runtime_error {
 public:
  explicit Error(const std::string& message, Context where = {})
      : std::runtime_error(message), where_(std::move(where)) {}
  // `reason` is the message without the file's name (Reason()).
  Error(const std::string& message, std::string reason, Context where)
      : std::runtime_error(message), reason_(std::move(reason)), where_(std::move(where)) {}

  const Context& Where() const noexcept { return where_; }
  // The failure as a line that names the file already tells it: the message without the file's
  // name in it, or the message itself when it names none.
  std::string Reason() const { return reason_.empty() ? std::string(what()) : reason_; }

  // Adds what the code that raised the failure could not know, as the failure passes a caller
  // that does (the file being read): each field of `known` that is known and not yet set here.
  void Complete(const Context& known) {
    if (where_.file.empty()) where_.file = known.file;
    if (where_.line == 0) where_.line = known.line;
    if (where_.column == 0) where_.column = known.column;
    if (where_.path.empty()) where_.path = known.path;
  }

 private:
  std::string reason_;
  Context where_;
};

// "file F, line L, column C, at P": the known fields of `where`, for a debug line; empty when
// none is known.
inline std::string Described(const Context& where) {
  std::string text;
  const auto add = [&text](const std::string& part) { text += (text.empty() ? "" : ", ") + part; };
  if (!where.file.empty()) add("file " + where.file);
  if (where.line > 0) add("line " + std::to_string(where.line));
  if (where.column > 0) add("column " + std::to_string(where.column));
  if (!where.path.empty()) add("at " + where.path);
  return text;
}

}  // namespace errors
