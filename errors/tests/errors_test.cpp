/*
 * Checks how errors::Error keeps its message, its reason and its known Context, and how Described
 * words that context.
 */
#include "errors/errors.h"

#include <gtest/gtest.h>

namespace errors {
namespace {

TEST(Errors, CompleteFillsOnlyWhatIsNotKnownYet) {
  Error error("Could not read \"a.xml\": it is a folder", "could not read: it is a folder",
              Context::InFile("a.xml"));
  // Column 0 stands for not known, so Complete leaves the column unset. The line and the path fill
  // fields that were empty, while file stays "a.xml" because it was already set.
  Context known = Context::At(3, 0);
  known.file = "b.xml";
  known.path = "Pedido/Numero";
  error.Complete(known);
  EXPECT_EQ(error.Where().file, "a.xml");
  EXPECT_EQ(error.Where().line, 3);
  EXPECT_EQ(error.Where().path, "Pedido/Numero");
  EXPECT_STREQ(error.what(), "Could not read \"a.xml\": it is a folder");
  EXPECT_EQ(error.Reason(), "could not read: it is a folder");
}

// Built without a reason, Reason() falls back to what().
TEST(Errors, TheReasonOfAFailureNamingNoFileIsItsMessage) {
  EXPECT_EQ(Error("Interface not supported").Reason(), "Interface not supported");
}

TEST(Errors, DescribedNamesTheKnownFieldsOnly) {
  // Nothing known gives empty text. Known parts are joined with ", " in the fixed order file,
  // line, column, path.
  EXPECT_EQ(Described({}), "");
  EXPECT_EQ(Described(Context::At(2, 7)), "line 2, column 7");
  Context fileAndPath = Context::AtPath("A/B");
  fileAndPath.file = "r.xml";
  EXPECT_EQ(Described(fileAndPath), "file r.xml, at A/B");
}

}  // namespace
}  // namespace errors
