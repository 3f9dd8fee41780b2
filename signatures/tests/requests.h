#pragma once

#include <string>
#include <vector>

#include "binding/binding.h"
#include "listings/listings.h"

// The two requests as the windows' New writes them from the grids' start values, in either
// layout, as the bytes their Save writes.
namespace signatures::fixture {

inline std::string CancelRequest(binding::Layout layout = binding::Layout::Specified) {
  auto root = cancel_documents::request::NewCancelarNfseEnvio(layout);
  root->OwnerDocument()->SetEncoding("UTF-8");
  std::vector<std::string> texts;
  for (const auto& field : listings::CancelRequestFields()) texts.emplace_back(field.start);
  listings::WriteRequest(*root, listings::CancelRequestFields(), texts);
  return root->OwnerDocument()->XmlBytes();
}

inline std::string QueryRequest(binding::Layout layout = binding::Layout::Specified) {
  auto root = query_documents::NewConsultarNfseRpsEnvio(layout);
  root->OwnerDocument()->SetEncoding("UTF-8");
  std::vector<std::u16string> texts;
  for (const auto& field : listings::QueryRequestFields())
    texts.push_back(binding::Utf8ToUtf16(field.start));
  listings::WriteRequest(*root, listings::QueryRequestFields(), texts);
  return root->OwnerDocument()->XmlBytes();
}

// `text` with its first `from` replaced by `to`.
inline std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

}  // namespace signatures::fixture
