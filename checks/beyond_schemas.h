#pragma once

// Private to checks/: what the service refuses or doubts beyond its schemas.

#include <libxml/tree.h>

#include <chrono>
#include <vector>

#include "checks/report.h"

namespace checks {

// Appends a warning for each Cnpj and Cpf whose check digits do not hold, and for each DataHora
// and DataEmissao later than `now`, in document order; elements are taken by local name in any
// namespace, outside signatures. A value the schemas refuse already is passed.
void AddWarningsBeyondSchemas(const xmlDoc* document, std::chrono::system_clock::time_point now,
                              std::vector<Finding>& findings);

}  // namespace checks
