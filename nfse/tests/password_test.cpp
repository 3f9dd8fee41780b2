// Where nfse sign takes a key's password when no file names it, run as a user runs it: from
// NFSE_KEY_PASSWORD, else typed at the terminal with nothing echoed (a pseudo-terminal stands in
// for the user's), and without a terminal a clear failure instead of a wait.

#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "nfse/tests/samples.h"
#include "signatures/testing/test_keys.h"
#include "test_support/test_support.h"

namespace nfse::testing {
namespace {

using signatures::testing::Keys;
using signatures::testing::kPassword;

struct Typed {
  int status;
  std::string screen;  // everything the terminal showed
};

// Runs `nfse sign --key KEY IN OUT` on a pseudo-terminal of its own, without NFSE_KEY_PASSWORD,
// and types `typed` and Enter once it asks.
Typed SignAtTerminal(const std::string& key, const std::string& in, const std::string& out,
                     const std::string& typed) {
  int terminal = -1;
  const pid_t child = ::forkpty(&terminal, nullptr, nullptr, nullptr);
  if (child == 0) {
    ::unsetenv("NFSE_KEY_PASSWORD");
    ::execl(NFSE_PROGRAM, NFSE_PROGRAM, "sign", "--key", key.c_str(), in.c_str(), out.c_str(),
            static_cast<char*>(nullptr));
    ::_exit(127);
  }
  Typed result{-1, {}};
  if (child < 0) return result;
  bool answered = false;
  for (;;) {
    pollfd ready{terminal, POLLIN, 0};
    if (::poll(&ready, 1, 20000) <= 0) break;  // a wait this long is a hang
    char chunk[256];
    const ssize_t n = ::read(terminal, chunk, sizeof chunk);
    if (n <= 0) break;
    result.screen.append(chunk, static_cast<std::size_t>(n));
    if (!answered && result.screen.find(": ") != std::string::npos) {
      const std::string line = typed + "\r";
      EXPECT_EQ(::write(terminal, line.data(), line.size()), static_cast<ssize_t>(line.size()));
      answered = true;
    }
  }
  int status = 0;
  ::kill(child, SIGKILL);
  ::waitpid(child, &status, 0);
  ::close(terminal);
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

TEST(Password, TypedAtTheTerminalWithoutEcho) {
  test_support::TempFolder folder;
  const std::string request = folder.Write("request.xml", SpecifiedCancelRequest()).string();
  const std::string signed_ = (folder / "signed.xml").string();
  const Typed right = SignAtTerminal(Keys().company.string(), request, signed_, kPassword);
  EXPECT_EQ(right.status, kSucceeded) << right.screen;
  EXPECT_NE(right.screen.find("Password for " + Keys().company.string() + ": "), std::string::npos)
      << right.screen;
  EXPECT_EQ(right.screen.find(kPassword), std::string::npos) << "echoed: " << right.screen;
  EXPECT_EQ(RunNfse({"verify", signed_}).status, kSucceeded);

  const std::string wrongOut = (folder / "wrong.xml").string();
  const Typed wrong = SignAtTerminal(Keys().company.string(), request, wrongOut, "not it");
  EXPECT_EQ(wrong.status, kFailed);
  EXPECT_NE(wrong.screen.find("wrong password"), std::string::npos) << wrong.screen;
  EXPECT_FALSE(std::filesystem::exists(wrongOut));
}

TEST(Password, FromTheEnvironmentOrAClearFailureWithoutATerminal) {
  test_support::TempFolder folder;
  const std::string request = folder.Write("request.xml", SpecifiedCancelRequest()).string();
  const std::string signed_ = (folder / "signed.xml").string();
  const std::string sign = std::string("setsid ") + NFSE_PROGRAM + " sign --key '" +
                           Keys().company.string() + "' '" + request + "' '" + signed_ +
                           "' </dev/null >'" + (folder / "err").string() + "' 2>&1";
  const int fromVariable =
      std::system(("NFSE_KEY_PASSWORD='" + std::string(kPassword) + "' " + sign).c_str());
  EXPECT_EQ(WEXITSTATUS(fromVariable), kSucceeded) << test_support::ReadBytes(folder / "err");
  EXPECT_EQ(RunNfse({"verify", signed_}).status, kSucceeded);
  std::filesystem::remove(signed_);

  // setsid leaves the program without a controlling terminal to ask at.
  const int noTerminal = std::system(("env -u NFSE_KEY_PASSWORD " + sign).c_str());
  EXPECT_EQ(WEXITSTATUS(noTerminal), kFailed);
  EXPECT_NE(test_support::ReadBytes(folder / "err")
                .find("a password is needed and there is no terminal to ask it at"),
            std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(signed_));
}

}  // namespace
}  // namespace nfse::testing
