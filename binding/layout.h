#pragma once

#include <memory>
#include <optional>
#include <string_view>

namespace binding {

class TXMLDocument;
class TXMLNode;

// Where a document's elements sit. Chosen when a document is made or opened, and kept by it.
//   Specified  every child in its parent's namespace: the namespace of the root throughout;
//   Service    each element in the namespace the platform's schemas give it: the document's
//              own, the shared types, none, or the XML Signature namespace.
enum class Layout { Specified, Service };

// "specified" or "service".
std::string_view LayoutName(Layout layout);
// The layout of that name, or none.
std::optional<Layout> LayoutNamed(std::string_view name);

// The layout a parsed document's elements are in: Specified when every element outside the
// signatures is in the root's namespace, Service when some are elsewhere, and none when nothing
// below the root tells (an empty root, or one holding only signatures).
std::optional<Layout> DetectLayout(const TXMLDocument& document);

// Whether `document` was opened under the service layout while its elements are in the specified
// one. Read that way every value would read as left out, so the windows and the command line
// refuse such a file rather than list it empty.
bool OpenedInTheOtherLayout(const TXMLDocument& document);

// A new document holding `root`'s document in the `target` layout: the same declaration, and the
// same elements, attributes and text in the same order, each element created in the namespace
// the target layout gives it, with the declarations a new document of that layout makes. The
// bound types of `root` and below tell where each element belongs; an element no type declares
// stays in its parent's namespace.
std::shared_ptr<TXMLDocument> ConvertLayout(TXMLNode& root, Layout target);

// The document of `root` in `layout`: its own when it was made or opened in that layout, else a
// copy converted into it. What is saved from it always has the layout asked for, and the document
// of `root` stays as it is.
std::shared_ptr<TXMLDocument> DocumentInLayout(TXMLNode& root, Layout layout);

}  // namespace binding
