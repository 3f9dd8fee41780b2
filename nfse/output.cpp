#include "nfse/output.h"

#include <nlohmann/json.hpp>

#include "binding/text.h"

namespace nfse {

namespace {

using Json = nlohmann::ordered_json;

// Text that is not valid UTF-8 (a file name) is written with U+FFFD in its place.
std::string Dumped(const Json& json) {
  return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

template <class T>
Json OrNull(const std::optional<T>& value) {
  return value ? Json(*value) : Json(nullptr);
}

}  // namespace

// One file's object, written as the JSON library writes it whole, but with its values streamed:
// a batch's hundreds of thousands of values never become a tree of their own.
void WriteJson(std::ostream& out, const Listed& listed) {
  std::optional<std::string> layout;
  if (listed.layout) layout = std::string(binding::LayoutName(*listed.layout));
  out << "{\"file\":" << Dumped(Json(listed.file))
      << ",\"document\":" << Dumped(OrNull(listed.document))
      << ",\"layout\":" << Dumped(OrNull(layout)) << ",\"values\":[";
  for (std::size_t i = 0; i < listed.values.size(); ++i) {
    out << (i ? ",{\"path\":" : "{\"path\":") << Dumped(Json(listed.values[i].path))
        << ",\"value\":" << Dumped(Json(listed.values[i].text)) << '}';
  }
  out << "],\"error\":" << Dumped(OrNull(listed.error)) << '}';
}

void WriteText(std::ostream& out, const Listed& listed) {
  for (const listings::Value& value : listed.values)
    out << value.path << '\t' << listings::OneLine(value.text) << '\n';
}

}  // namespace nfse
