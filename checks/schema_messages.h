#pragma once

// Private to checks/: libxml2's schema errors told in the windows' language.

#include <libxml/xmlerror.h>

#include "checks/report.h"

namespace checks {

// The finding of one of libxml2's schema validity errors: its line, the path of the element
// (or attribute) it concerns, and a message that names the element, the rule and the value,
// such as "Cnpj: deve ter 14 caracteres; tem 13". An error of a kind not told here keeps
// libxml2's own words after the element's name.
Finding SchemaFinding(const xmlError& error);

}  // namespace checks
