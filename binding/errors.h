#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "errors/errors.h"

namespace binding {

// Root of every failure the node layer raises; what() is the message shown to callers (UTF-8).
class Error : public errors::Error {
 public:
  using errors::Error::Error;
};

// A file that cannot be read or is not well-formed XML. Its fields hold the line and column of
// the parser's first error (0 when it has none, as for a file that cannot be read) and, for a
// file opened by name, the file.
class ParseError : public Error {
 public:
  ParseError(std::string_view reason, std::int64_t line, std::string_view sourceText,
             std::int64_t column = 0);
  // A file that could not be read, with the read's reason and file.
  explicit ParseError(const errors::Error& unreadable);

  // The parser's reason alone, without the line and its text that what() adds.
  const std::string& ParserReason() const { return parserReason_; }

 private:
  std::string parserReason_;
};

// A value whose text does not convert to the kind asked for.
class ConversionError : public Error {
 public:
  ConversionError(std::string_view fromType, std::string_view toType);
};

// A value read from an element the document leaves out, where reading creates nothing (the
// service layout). Its text is the conversion error's; a caller that lists a document can tell
// a missing value from one that is there and does not convert.
class MissingValueError : public ConversionError {
 public:
  using ConversionError::ConversionError;
};

// An index outside a collection's items.
class IndexError : public Error {
 public:
  explicit IndexError(std::int64_t index);
};

// A bound element that is not of the type its binding expects.
class InterfaceError : public Error {
 public:
  InterfaceError();
};

// A child that must exist but does not, where nothing may be created.
class NotFoundError : public Error {
 public:
  explicit NotFoundError(std::string_view name);
};

}  // namespace binding
