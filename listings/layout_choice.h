#pragma once

#include <memory>

#include "binding/document.h"
#include "binding/layout.h"

// The windows' choice of a layout applied to their documents, with no Qt: the tools ask the
// shell whether the service layout is chosen and give its refusal, and these meet the bindings.
namespace listings {

// The layout New, Open and Save use under a window's choice: the service layout when it is
// checked. `Window` is the shell's TForm1, asked only ServiceLayoutChosen(), so no Qt comes here.
template <class Window>
binding::Layout LayoutChosen(const Window& window) {
  return window.ServiceLayoutChosen() ? binding::Layout::Service : binding::Layout::Specified;
}

// `opened`, unless it was opened under the service layout while its elements are in the
// specified one, where every value would read as left out: then `refuse()` throws. A caller that
// assigns only what this returns keeps its current document. Under the specified layout nothing
// is asked: a service file fails there as its reads find nothing.
template <class Root, class Refuse>
std::shared_ptr<Root> AcceptedInItsLayout(std::shared_ptr<Root> opened, Refuse&& refuse) {
  if (binding::OpenedInTheOtherLayout(*opened->OwnerDocument())) refuse();
  return opened;
}

}  // namespace listings
