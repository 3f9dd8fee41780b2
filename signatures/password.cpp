#include "signatures/password.h"

#include <utility>

namespace signatures {

namespace {
// Room reserved up front, so that appending never moves the text and leaves a copy behind.
constexpr std::size_t kReserved = 1024;
}  // namespace

Password Password::FirstLineOf(std::string_view text) {
  Password password;
  for (char c : text.substr(0, text.find_first_of("\r\n"))) password.Append(c);
  return password;
}

Password::~Password() { Wipe(); }

Password::Password(Password&& other) noexcept : text_(std::move(other.text_)) { other.Wipe(); }

Password& Password::operator=(Password&& other) noexcept {
  if (this != &other) {
    Wipe();
    text_ = std::move(other.text_);
    other.Wipe();
  }
  return *this;
}

void Password::Append(char c) {
  if (text_.capacity() < kReserved) text_.reserve(kReserved);
  if (text_.size() + 1 >= text_.capacity()) {
    // Moving to a larger buffer: the old one is wiped first.
    std::string larger;
    larger.reserve(text_.capacity() * 2);
    larger = text_;
    Wipe();
    text_ = std::move(larger);
  }
  text_.push_back(c);
}

void Password::RemoveLast() {
  if (text_.empty()) return;
  WipeSecret(&text_.back(), 1);
  text_.pop_back();
}

PasswordPrompt PromptThrough(PasswordAsker ask) {
  return [ask = std::move(ask)] {
    Password password;
    ask([&](std::string_view typed) {
      for (char c : typed) password.Append(c);
    });
    return password;
  };
}

void Password::Wipe() {
  WipeSecret(text_.data(), text_.capacity());
  text_.clear();
}

}  // namespace signatures
