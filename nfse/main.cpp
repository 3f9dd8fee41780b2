// nfse: the command line over the document bindings. See nfse/commands.h.

#include <iostream>

#include "nfse/commands.h"
#include "nfse/platform.h"

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  nfse::platform::UseBinaryStandardStreams();
  return nfse::Run(nfse::platform::Arguments(argc, argv),
                   {std::cin, std::cout, std::cerr, nfse::platform::StandardOutputIsTerminal(),
                    nfse::platform::StandardErrorIsTerminal()});
}
