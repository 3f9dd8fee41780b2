#include <unistd.h>

#include "nfse/platform.h"

namespace nfse::platform {

bool StandardOutputIsTerminal() { return ::isatty(STDOUT_FILENO) == 1; }
bool StandardErrorIsTerminal() { return ::isatty(STDERR_FILENO) == 1; }

void UseBinaryStandardStreams() {}

// A name is bytes here, passed on as they are.
std::vector<std::string> Arguments(int argc, char** argv) {
  return {argv + (argc > 0 ? 1 : 0), argv + argc};
}

std::filesystem::path PathNamed(const std::string& utf8) { return utf8; }

}  // namespace nfse::platform
