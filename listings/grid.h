#pragma once

// The two grids of a request tab: the one along the top, and the one below it. Alone in its
// header, with nothing of the documents or of Qt, so that the request tables (request_fields.h)
// and the window shell that shows them name the same grids.
namespace listings {

enum class Grid { Upper, Lower };

}  // namespace listings
