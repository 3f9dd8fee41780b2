#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "binding/layout.h"
#include "listings/listing.h"

// How `nfse list` prints what it read of each file.
namespace nfse {

// One file as listed: the document its root names and the layout it was read in (none when the
// file was not read that far), its values in listing order, and why it failed, if it did.
struct Listed {
  std::string file;  // as given, UTF-8
  std::optional<std::string> document;
  std::optional<binding::Layout> layout;
  std::vector<listings::Value> values;
  std::optional<std::string> error;
};

enum class Format { Text, Json };

// How a listed file is printed:
//   text  one line per value: its path, a tab, and its text on one line (listings::OneLine);
//   json  an object: "file", "document", "layout", "values" (objects of "path" and "value" in
//         listing order) and "error" (null, or the reason).
void WriteText(std::ostream& out, const Listed& listed);
void WriteJson(std::ostream& out, const Listed& listed);

// Prints files one after another, in the format asked for: as text, or as a JSON array of one
// object per file, closed by Finish. `File` is printed by WriteText and WriteJson.
template <class File>
class FileWriter {
 public:
  FileWriter(std::ostream& out, Format format) : out_(out), format_(format) {}
  void Write(const File& file) {
    if (format_ == Format::Text) return WriteText(out_, file);
    out_ << (first_ ? "[\n" : ",\n");
    WriteJson(out_, file);
    first_ = false;
  }
  void Finish() {
    if (format_ == Format::Json) out_ << (first_ ? "[]\n" : "\n]\n");
  }

 private:
  std::ostream& out_;
  Format format_;
  bool first_ = true;
};

using ListingWriter = FileWriter<Listed>;

}  // namespace nfse
