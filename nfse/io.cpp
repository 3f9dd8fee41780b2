/*
 * Moves the command line's bytes in and out and shapes the text of its failure lines. ReadInput
 * and WriteOutput treat "-" as the standard streams and any other name as a platform path handed
 * to the file layer. ShownName and both Reason forms pass their text through OnOneLine, so every
 * name and reason reaches an error line as a single line.
 */
#include "nfse/io.h"

#include "binding/text.h"
#include "errors/errors.h"
#include "files/files.h"
#include "nfse/messages.h"
#include "nfse/platform.h"

namespace nfse {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

// Text on one line: line breaks as "; ", with none at either end, and other control characters
// (C0, DEL, C1) as U+FFFD. Tabs stay.
std::string OnOneLine(std::string_view text) {
  // ValidUtf8 comes first so the C1 check below sees whole sequences. A run of breaks becomes one
  // "; ", and only when text comes both before and after it: LF, A, CR LF, CR LF, B, LF gives "A;
  // B".
  const std::string utf8 = binding::ValidUtf8(text);
  std::string out;
  bool pendingBreak = false;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const auto c = static_cast<unsigned char>(utf8[i]);
    if (c == '\r' || c == '\n') {
      pendingBreak = !out.empty();
      continue;
    }
    if (pendingBreak) out += "; ";
    pendingBreak = false;
    if ((c < 0x20 && c != '\t') || c == 0x7F) {
      out += kReplacement;
    } else if (c == 0xC2 && i + 1 < utf8.size() &&
               static_cast<unsigned char>(utf8[i + 1]) >= 0x80 &&
               static_cast<unsigned char>(utf8[i + 1]) <= 0x9F) {
      out += kReplacement;
      ++i;
    } else {
      out += utf8[i];
    }
  }
  return out;
}

}  // namespace

std::string ReadInput(const std::string& name, std::istream& in) {
  if (name != kStandardStream) return files::ReadFileBytes(platform::PathNamed(name));
  std::string bytes;
  char chunk[65536];
  // The last short read fails the stream yet leaves gcount above zero, so its bytes are still
  // appended; the size check comes before appending, and the limit is shown in whole MiB.
  while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
    if (bytes.size() + static_cast<std::size_t>(in.gcount()) > files::kMaxFileBytes) {
      throw Failure("it is larger than " + std::to_string(files::kMaxFileBytes / (1024 * 1024)) +
                    " MiB, the largest input that is read");
    }
    bytes.append(chunk, static_cast<std::size_t>(in.gcount()));
  }
  // eof and fail are expected at the end of input; only bad marks a read error.
  if (in.bad()) throw Failure("standard input could not be read");
  return bytes;
}

void WriteOutput(const std::string& name, std::string_view bytes, std::ostream& out) {
  if (name != kStandardStream) return files::WriteFileAtomically(platform::PathNamed(name), bytes);
  // A failed write here only sets the stream's state, which Finished checks after its flush.
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string ShownName(const std::string& name) {
  if (name == kStandardStream) return "standard input";
  return OnOneLine(name);
}

std::string Reason(const std::exception& failure) {
  const auto* error = dynamic_cast<const errors::Error*>(&failure);
  return OnOneLine(error ? error->Reason() : failure.what());
}

std::string Reason(std::string_view failure) { return OnOneLine(failure); }

std::string FailureLine(const std::string& name, const std::string& reason) {
  return "nfse: " + ShownName(name) + ": " + reason;
}

}  // namespace nfse
