#pragma once

#include <string_view>

// Reads JSON that keeps to the plain forms: texts without escapes or control characters, integers of at most nine
// digits without a leading zero, true, false and null, and no comments. Each call answers false on anything else; a
// caller then hands the whole text to the full parser, which knows what to make of it or how to explain the fault.
class PlainJsonReader {
 public:
  // What a value was, with `number` set for an integer and `text` for a text.
  enum class Kind { kNull, kBool, kInteger, kText, kArray, kObject };
  struct Scalar {
    Kind kind = Kind::kNull;
    long number = 0;  // also 1 for true
    std::string_view text;
  };

  explicit PlainJsonReader(std::string_view text) : text_(text) {}

  // Skips white space, then takes `c` if it comes next.
  bool Take(char c);
  bool Peek(char c);
  bool AtEnd();
  bool Text(std::string_view& text);
  // A value; an array or an object is skipped and only its kind kept.
  bool Value(Scalar& value);

 private:
  bool Integer(long& number);
  bool Literal(std::string_view word);
  bool SkipAfter(char open, int depth);
  bool Value(Scalar& value, int depth);
  void SkipSpace();

  std::string_view text_;
  size_t at_ = 0;
};
