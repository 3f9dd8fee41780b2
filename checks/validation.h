#pragma once

// Private to checks/: a document validated against one of the compiled schemas.

#include <libxml/xmlerror.h>
#include <libxml/xmlschemas.h>

#include <string_view>

#include "checks/schemas.h"

namespace checks {

// Validates `document` against the schema of `documentName`, with nothing loaded from anywhere
// meanwhile (an instance's xsi:schemaLocation is not followed), and passes each of libxml2's
// errors to `onError`. libxml2's result: 0 valid, above 0 invalid, below 0 not checked.
int Validate(const Schemas& schemas, std::string_view documentName, xmlDoc* document,
             xmlStructuredErrorFunc onError, void* context);

}  // namespace checks
