#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "binding/binding.h"
#include "listings/listings.h"
#include "signatures/signing.h"

// The two requests as the windows' New writes them from the grids' start values, in either
// layout, as the bytes their Save writes, and the ways they are signed.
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

// A request, a layout, a placement and a digest: every placement and digest each request takes,
// over both layouts.
struct SigningCase {
  const char* name;
  bool cancel;
  binding::Layout layout;
  Placement placement;
  Digest digest;

  std::string Request() const { return cancel ? CancelRequest(layout) : QueryRequest(layout); }
};

inline void PrintTo(const SigningCase& c, std::ostream* out) { *out << c.name; }

inline const SigningCase kSigningCases[] = {
    {"CancelDocumentSha1", true, binding::Layout::Specified, Placement::Document, Digest::Sha1},
    {"CancelDocumentSha256", true, binding::Layout::Service, Placement::Document, Digest::Sha256},
    {"CancelElementSha1", true, binding::Layout::Service, Placement::Element, Digest::Sha1},
    {"CancelElementSha256", true, binding::Layout::Specified, Placement::Element, Digest::Sha256},
    {"QueryDocumentSha1", false, binding::Layout::Service, Placement::Document, Digest::Sha1},
    {"QueryDocumentSha256", false, binding::Layout::Specified, Placement::Document, Digest::Sha256},
};

// `text` with its first `from` replaced by `to`.
inline std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

}  // namespace signatures::fixture
