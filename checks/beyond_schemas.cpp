/*
 * Walks a parsed document and appends warnings for values the service refuses or doubts although
 * the schemas allow them: Cnpj and Cpf values faulted by CnpjFault and CpfFault, and DataHora or
 * DataEmissao moments later than now. AddWarningsBeyondSchemas visits elements in document order
 * without recursion, skipping each signature element together with its content. It hands each
 * element whose only child is a non-element node, with that text trimmed, to Fault. Moment turns
 * an xsd:dateTime into whole seconds for comparison with now.
 */
#include "checks/beyond_schemas.h"

#include <charconv>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

#include "checks/element_path.h"
#include "checks/tax_ids.h"

namespace checks {

namespace {

constexpr std::string_view kSignatureNamespace = "http://www.w3.org/2000/09/xmldsig#";

// Drops leading and trailing spaces, tabs and line breaks; all-blank text gives an empty string.
std::string Trimmed(std::string text) {
  const std::size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  const std::size_t last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

// The whole span must parse as one int: "2020-" read at 0 for 4 gives 2020, while for a length of
// 5 it fails, because parsing ends before the dash.
bool Number(std::string_view text, std::size_t at, std::size_t length, int& value) {
  if (at + length > text.size()) return false;
  const char* begin = text.data() + at;
  const auto [end, error] = std::from_chars(begin, begin + length, value);
  return error == std::errc() && end == begin + length;
}

// The moment an xsd:dateTime names ("2020-11-20T14:48:43", a fraction and a zone optional),
// a time without a zone taken as local time; none when the text is not one. In seconds: the
// clock's own nanoseconds end in 2262, and a year up to 9999 is valid.
std::optional<std::chrono::sys_seconds> Moment(std::string_view text) {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  if (!Number(text, 0, 4, year) || text.size() < 19 || text[4] != '-' ||
      !Number(text, 5, 2, month) || text[7] != '-' || !Number(text, 8, 2, day) || text[10] != 'T' ||
      !Number(text, 11, 2, hour) || text[13] != ':' || !Number(text, 14, 2, minute) ||
      text[16] != ':' || !Number(text, 17, 2, second)) {
    return std::nullopt;
  }
  std::size_t at = 19;
  // A fraction is skipped, not used: the result is whole seconds.
  if (at < text.size() && text[at] == '.') {
    ++at;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') ++at;
  }
  const std::string_view zone = text.substr(at);
  using namespace std::chrono;
  const year_month_day date{std::chrono::year(year),
                            std::chrono::month(static_cast<unsigned>(month)),
                            std::chrono::day(static_cast<unsigned>(day))};
  // Rejects a day the fields alone allow but the calendar does not, such as the 30th of February.
  if (!date.ok()) return std::nullopt;
  const seconds clock = hours(hour) + minutes(minute) + seconds(second);
  if (zone.empty()) {
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    // -1 lets mktime decide whether daylight saving applies at that local time.
    local.tm_isdst = -1;
    const std::time_t t = std::mktime(&local);
    // mktime's -1 is taken as failure, so such a moment gives no warning.
    if (t == static_cast<std::time_t>(-1)) return std::nullopt;
    return sys_seconds(seconds(t));
  }
  int offsetHours = 0, offsetMinutes = 0;
  if (zone != "Z" &&
      !(zone.size() == 6 && (zone[0] == '+' || zone[0] == '-') && Number(zone, 1, 2, offsetHours) &&
        zone[3] == ':' && Number(zone, 4, 2, offsetMinutes))) {
    return std::nullopt;
  }
  // The sign covers both hours and minutes: "+03:00" gives 180 minutes, and 14:48 at that offset
  // is 11:48 UTC, hence the subtraction; for "Z" both parts are zero.
  const minutes offset = (zone[0] == '-' ? -1 : 1) * (hours(offsetHours) + minutes(offsetMinutes));
  return sys_days(date) + clock - (zone == "Z" ? minutes(0) : offset);
}

std::optional<std::string> Fault(const std::string& name, const std::string& value,
                                 std::chrono::system_clock::time_point now) {
  if (name == "Cnpj") return CnpjFault(value);
  if (name == "Cpf") return CpfFault(value);
  if (name == "DataHora" || name == "DataEmissao") {
    const auto moment = Moment(value);
    // now is cut to seconds to match Moment; a value Moment cannot read gives no warning and is
    // left to the schemas.
    if (moment && *moment > std::chrono::time_point_cast<std::chrono::seconds>(now))
      return "«" + value + "» está no futuro";
  }
  return std::nullopt;
}

// Compares the namespace URI by its content, so signature elements are recognised under any
// prefix.
bool InSignature(const xmlNode* element) {
  return element->ns && element->ns->href &&
         reinterpret_cast<const char*>(element->ns->href) == kSignatureNamespace;
}

}  // namespace

void AddWarningsBeyondSchemas(const xmlDoc* document, std::chrono::system_clock::time_point now,
                              std::vector<Finding>& findings) {
  const xmlNode* root = xmlDocGetRootElement(document);
  // Goes down into the children of any non-signature element first, otherwise to the next sibling,
  // or climbs until a sibling is found.
  for (const xmlNode* n = root; n;) {
    const bool element = n->type == XML_ELEMENT_NODE && !InSignature(n);
    if (element && !n->children) {
      // An empty element: nothing to check.
    } else if (element && n->children->type != XML_ELEMENT_NODE && !n->children->next) {
      const std::string name = LocalName(n);
      // The warning carries the line, the element path and the local name before the fault.
      if (const auto fault = Fault(name, Trimmed(TextOf(n)), now)) {
        findings.push_back(
            {Severity::Warning, xmlGetLineNo(n), ElementPath(n), name + ": " + *fault});
      }
    }
    if (element && n->children) {
      n = n->children;
      continue;
    }
    while (n && n != root && !n->next) n = n->parent;
    n = !n || n == root ? nullptr : n->next;
  }
}

}  // namespace checks
