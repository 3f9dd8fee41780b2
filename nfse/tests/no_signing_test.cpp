// A build without signing says so for both of its commands, and reads and writes nothing.

#include <gtest/gtest.h>

#include "nfse/tests/samples.h"
#include "test_support/test_support.h"

namespace nfse::testing {
namespace {

TEST(NoSigning, SignAndVerifySayThatThisBuildHasNoSigning) {
  test_support::TempFolder folder;
  const std::string request = folder.Write("request.xml", SpecifiedCancelRequest()).string();
  const std::string out = (folder / "signed.xml").string();
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"sign", "--key", "key.pfx", request, out},
        std::vector<std::string>{"verify", request}}) {
    const Ran ran = RunNfse(args);
    EXPECT_EQ(ran.status, kFailed);
    EXPECT_EQ(ran.err,
              "nfse: this build has no signing: it was built without xmlsec1 and OpenSSL\n");
  }
  EXPECT_FALSE(std::filesystem::exists(out));
}

}  // namespace
}  // namespace nfse::testing
