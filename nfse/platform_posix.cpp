#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include "nfse/messages.h"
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

namespace {

// The controlling terminal, with echo off while it lives; standard input may be a file or a pipe.
class SilentTerminal {
 public:
  SilentTerminal() : fd_(::open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC)) {
    if (fd_ < 0 || ::tcgetattr(fd_, &saved_) != 0) {
      if (fd_ >= 0) ::close(fd_);
      throw Failure(
          "a password is needed and there is no terminal to ask it at: give it with "
          "--password-file or NFSE_KEY_PASSWORD");
    }
    termios silent = saved_;
    silent.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    silent.c_lflag |= ICANON;
    ::tcsetattr(fd_, TCSAFLUSH, &silent);
  }
  ~SilentTerminal() {
    ::tcsetattr(fd_, TCSAFLUSH, &saved_);
    Write("\n");
    ::close(fd_);
  }
  SilentTerminal(const SilentTerminal&) = delete;
  SilentTerminal& operator=(const SilentTerminal&) = delete;

  void Write(std::string_view text) const {
    while (!text.empty()) {
      const ssize_t written = ::write(fd_, text.data(), text.size());
      if (written <= 0) return;
      text.remove_prefix(static_cast<std::size_t>(written));
    }
  }
  // The next character typed, or none at the end of input.
  bool Read(char& c) const { return ::read(fd_, &c, 1) == 1; }

 private:
  int fd_;
  termios saved_{};
};

}  // namespace

signatures::Password ReadPasswordAtTerminal(std::string_view prompt) {
  const SilentTerminal terminal;
  terminal.Write(prompt);
  signatures::Password password;
  char c = 0;
  while (terminal.Read(c) && c != '\n' && c != '\r') password.Append(c);
  signatures::WipeSecret(&c, 1);
  return password;
}

}  // namespace nfse::platform
