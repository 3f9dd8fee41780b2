#pragma once

#include "errors/errors.h"

namespace signatures {

// A key, certificate or document that could not be used to sign or verify; what() says why
// (UTF-8) and never holds a password.
class Error : public errors::Error {
 public:
  using errors::Error::Error;
};

// The password does not open the key: asking again may succeed, where other failures will not.
class WrongPassword : public Error {
 public:
  using Error::Error;
};

}  // namespace signatures
