/*
 * Implements the platform functions for Windows: terminal checks and binary mode go through the C
 * runtime, arguments come from the wide command line converted from UTF-16 to UTF-8, UTF-8 names
 * become UTF-16 paths, and a password is read from the console without echo.
 */
#include <fcntl.h>
#include <io.h>
#include <windows.h>
// after windows.h, which it needs
#include <shellapi.h>

#include <cstdio>
#include <memory>
#include <string_view>

#include "binding/text.h"
#include "nfse/messages.h"
#include "nfse/platform.h"

namespace nfse::platform {

bool StandardOutputIsTerminal() { return _isatty(_fileno(stdout)) != 0; }
bool StandardErrorIsTerminal() { return _isatty(_fileno(stderr)) != 0; }

// Text mode would turn LF into CR LF on the way out, and end input at the first Ctrl+Z.
void UseBinaryStandardStreams() {
  _setmode(_fileno(stdin), _O_BINARY);
  _setmode(_fileno(stdout), _O_BINARY);
}

std::vector<std::string> Arguments(int argc, char** argv) {
  int count = 0;
  const std::unique_ptr<LPWSTR, decltype(&LocalFree)> wide(
      CommandLineToArgvW(GetCommandLineW(), &count), &LocalFree);
  // When the wide command line cannot be split, the narrow arguments are passed on as given.
  if (!wide) return {argv + (argc > 0 ? 1 : 0), argv + argc};
  std::vector<std::string> args;
  // Index 0 is the program's name, left out as the fallback leaves it out.
  for (int i = 1; i < count; ++i) {
    // wchar_t is UTF-16 here.
    const std::wstring_view arg(wide.get()[i]);
    args.push_back(binding::Utf16ToUtf8(
        std::u16string_view(reinterpret_cast<const char16_t*>(arg.data()), arg.size())));
  }
  return args;
}

std::filesystem::path PathNamed(const std::string& utf8) { return binding::Utf8ToUtf16(utf8); }

signatures::Password ReadPasswordAtTerminal(std::string_view prompt) {
  const std::unique_ptr<void, decltype(&CloseHandle)> input(
      CreateFileW(L"CONIN$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                  0, nullptr),
      &CloseHandle);
  DWORD mode = 0;
  // GetConsoleMode fails on a handle that is not a console, so either check failing means there is
  // no console to ask at.
  if (input.get() == INVALID_HANDLE_VALUE || !GetConsoleMode(input.get(), &mode)) {
    throw Failure(
        "a password is needed and there is no console to ask it at: give it with "
        "--password-file or NFSE_KEY_PASSWORD");
  }
  const HANDLE output = GetStdHandle(STD_ERROR_HANDLE);
  DWORD written = 0;
  WriteConsoleA(output, prompt.data(), static_cast<DWORD>(prompt.size()), &written, nullptr);
  SetConsoleMode(input.get(), (mode & ~static_cast<DWORD>(ENABLE_ECHO_INPUT)) | ENABLE_LINE_INPUT);
  signatures::Password password;
  wchar_t typed[2] = {};
  DWORD read = 0;
  // One character at a time, so that nothing of it is left in a buffer of ours.
  while (ReadConsoleW(input.get(), typed, 1, &read, nullptr) && read == 1 && typed[0] != L'\r' &&
         typed[0] != L'\n') {
    char utf8[4];
    // One UTF-16 unit gives at most 3 UTF-8 bytes, so 4 is enough; when conversion fails n is 0
    // and nothing is appended.
    const int n = WideCharToMultiByte(CP_UTF8, 0, typed, 1, utf8, sizeof utf8, nullptr, nullptr);
    for (int i = 0; i < n; ++i) password.Append(utf8[i]);
    signatures::WipeSecret(utf8, sizeof utf8);
  }
  signatures::WipeSecret(typed, sizeof typed);
  // The mode found on entry is put back, and a line break is written, since the hidden Enter was
  // not echoed.
  SetConsoleMode(input.get(), mode);
  WriteConsoleA(output, "\r\n", 2, &written, nullptr);
  return password;
}

}  // namespace nfse::platform
