#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace signatures {

// A key's password while it is needed: its bytes are wiped when it goes, and it can be moved but
// never copied, so no stray copy outlives it. It never appears in a message.
class Password {
 public:
  Password() = default;
  // The first line of `text` (without its line break), as a password file or the environment
  // holds it.
  static Password FirstLineOf(std::string_view text);
  ~Password();
  Password(Password&& other) noexcept;
  Password& operator=(Password&& other) noexcept;
  Password(const Password&) = delete;
  Password& operator=(const Password&) = delete;

  // Appends a character typed at a terminal.
  void Append(char c);
  // Removes the last character (a backspace at the terminal).
  void RemoveLast();
  std::string_view View() const { return text_; }

 private:
  void Wipe();

  std::string text_;
};

// Asked only when a key turns out to need a password; fails (for example when the user cancels)
// by throwing.
using PasswordPrompt = std::function<Password()>;

// Asks for a password and hands what was typed to `take` (UTF-8), forgetting it afterwards; fails
// by throwing. How a window asks, without knowing Password.
using PasswordAsker = std::function<void(const std::function<void(std::string_view typed)>& take)>;
// A prompt that asks through `ask` and keeps what it is handed in a Password.
PasswordPrompt PromptThrough(PasswordAsker ask);

// Overwrites `size` bytes at `data` in a way the compiler does not leave out.
void WipeSecret(void* data, std::size_t size);

}  // namespace signatures
