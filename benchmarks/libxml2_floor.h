#pragma once

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <cstddef>
#include <filesystem>
#include <string>

#include "binding/document.h"
#include "files/files.h"

// The floor the benchmarks measure the node layer against: libxml2 alone.
namespace benchmarks {

// Visits every element of the tree below and beside `node` once; their count.
inline std::size_t VisitElements(const xmlNode* node) {
  std::size_t count = 0;
  for (; node; node = node->next)
    if (node->type == XML_ELEMENT_NODE) count += 1 + VisitElements(node->children);
  return count;
}

// Reads the file as the node layer does, parses it with the flags the node layer parses `layout`
// with, and visits every element once; their count.
inline std::size_t ParseAndVisit(const std::filesystem::path& path, binding::Layout layout) {
  const std::string bytes = files::ReadFileBytes(path);
  xmlDoc* doc = xmlReadMemory(bytes.data(), static_cast<int>(bytes.size()), nullptr, nullptr,
                              binding::ParseOptions::For(layout).ParserFlags());
  const std::size_t count = VisitElements(xmlDocGetRootElement(doc));
  xmlFreeDoc(doc);
  return count;
}

}  // namespace benchmarks
