#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "signatures/password.h"

// What the command line needs of the system it runs on; one file per system implements it.
// File names travel through the command as UTF-8.
namespace nfse::platform {

// The arguments after the program's name, as UTF-8. On Windows they come from the wide command
// line, so that a name the ANSI code page cannot hold still reaches the command.
std::vector<std::string> Arguments(int argc, char** argv);

// The file named `utf8`, as the system names it.
std::filesystem::path PathNamed(const std::string& utf8);

// Whether standard output, or standard error, is a terminal (a console on Windows).
bool StandardOutputIsTerminal();
bool StandardErrorIsTerminal();

// Standard input and output carry bytes as they are, with no line-ending translation.
void UseBinaryStandardStreams();

// Asks for a password at the user's terminal (the console on Windows), showing `prompt` and
// echoing nothing of what is typed. Fails with Failure when the program has no terminal to ask
// at.
signatures::Password ReadPasswordAtTerminal(std::string_view prompt);

}  // namespace nfse::platform
