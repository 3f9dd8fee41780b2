/*
 * Turns values into the UTF-8 text the listings show, through the binding text conversions, and
 * builds each return message path in one reserved string.
 */
#include "listings/reading.h"

#include "binding/text.h"

namespace listings {

std::string Shown(const std::string& local8Bit) { return binding::Local8BitToUtf8(local8Bit); }
std::string Shown(const std::u16string& wide) { return binding::Utf16ToUtf8(wide); }
std::string Shown(bool value) { return value ? "-1" : "0"; }

std::string ReturnMessagePath(std::int32_t index, std::string_view field) {
  static constexpr std::string_view kItem = "ListaMensagemRetorno/MensagemRetorno[";
  char digits[16];
  const std::string_view number(
      digits,
      static_cast<std::size_t>(std::to_chars(digits, digits + sizeof digits, index).ptr - digits));
  std::string path;
  // The 2 is the "]/" after the index; index 3 and "Codigo" give "...MensagemRetorno[3]/Codigo".
  path.reserve(kItem.size() + number.size() + 2 + field.size());
  path.append(kItem).append(number).append("]/").append(field);
  return path;
}

}  // namespace listings
