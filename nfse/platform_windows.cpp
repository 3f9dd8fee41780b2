#include <fcntl.h>
#include <io.h>
#include <windows.h>
// after windows.h, which it needs
#include <shellapi.h>

#include <cstdio>
#include <memory>
#include <string_view>

#include "binding/text.h"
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
  if (!wide) return {argv + (argc > 0 ? 1 : 0), argv + argc};
  std::vector<std::string> args;
  for (int i = 1; i < count; ++i) {
    // wchar_t is UTF-16 here.
    const std::wstring_view arg(wide.get()[i]);
    args.push_back(binding::Utf16ToUtf8(
        std::u16string_view(reinterpret_cast<const char16_t*>(arg.data()), arg.size())));
  }
  return args;
}

std::filesystem::path PathNamed(const std::string& utf8) { return binding::Utf8ToUtf16(utf8); }

}  // namespace nfse::platform
