/*
 * Walks once through the text with the position at_, without building a tree. Text, integer and
 * literal reading sit below Value, which picks one by the first character; Value and SkipAfter
 * call each other to step over nested arrays and objects. Texts are handed out as views into the
 * source, which must outlive them. After a false answer the position may stand anywhere, so the
 * caller has to give up on this reader.
 */
#include "engine/PlainJson.h"

namespace {

// Deeper values are left to the full parser, which sets its own limit.
constexpr int kMaxDepth = 16;
// Nine digits reach at most 999999999, which fits a 32-bit long, so Integer needs no overflow
// check.
constexpr size_t kMaxDigits = 9;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

void PlainJsonReader::SkipSpace() {
  while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t' || text_[at_] == '\r' || text_[at_] == '\n'))
    ++at_;
}

bool PlainJsonReader::Peek(char c) {
  SkipSpace();
  return at_ < text_.size() && text_[at_] == c;
}

bool PlainJsonReader::Take(char c) {
  if (!Peek(c)) return false;
  ++at_;
  return true;
}

bool PlainJsonReader::AtEnd() {
  SkipSpace();
  return at_ == text_.size();
}

bool PlainJsonReader::Text(std::string_view& text) {
  if (!Take('"')) return false;
  const size_t begin = at_;
  for (; at_ < text_.size(); ++at_) {
    const auto c = static_cast<unsigned char>(text_[at_]);
    if (c == '"') {
      // The length is taken before at_ steps past the closing quote. For "ab" at the start of the
      // source, begin is 1 and the quote is at 3, giving two characters and at_ 4.
      text = text_.substr(begin, at_++ - begin);
      return true;
    }
    // A view can only show the source as it stands, so a text with an escape to decode cannot be
    // returned.
    if (c == '\\' || c < 0x20) return false;
  }
  return false;
}

bool PlainJsonReader::Integer(long& number) {
  // Reads a character without a bounds check; Value has made sure that one is left.
  const bool negative = text_[at_] == '-';
  const size_t begin = negative ? at_ + 1 : at_;
  size_t end = begin;
  while (end < text_.size() && IsDigit(text_[end])) ++end;
  const size_t digits = end - begin;
  // Refuses a lone "-" and forms such as 007, while a single 0 passes.
  if (digits == 0 || digits > kMaxDigits || (digits > 1 && text_[begin] == '0')) return false;
  // A fraction or an exponent makes a real.
  if (end < text_.size() && (text_[end] == '.' || text_[end] == 'e' || text_[end] == 'E')) return false;
  number = 0;
  for (size_t i = begin; i < end; ++i) number = number * 10 + (text_[i] - '0');
  if (negative) number = -number;
  at_ = end;
  return true;
}

// Does not look at what follows the word: in "truex" the x is left for the caller's next Take to
// refuse.
bool PlainJsonReader::Literal(std::string_view word) {
  if (text_.substr(at_, word.size()) != word) return false;
  at_ += word.size();
  return true;
}

// Skips the members of an array or an object whose opening bracket has been taken.
bool PlainJsonReader::SkipAfter(char open, int depth) {
  const char close = open == '[' ? ']' : '}';
  if (Take(close)) return true;
  do {
    std::string_view key;
    if (open == '{' && !(Text(key) && Take(':'))) return false;
    Scalar ignored;
    if (!Value(ignored, depth + 1)) return false;
  } while (Take(','));
  return Take(close);
}

bool PlainJsonReader::Value(Scalar& value) { return Value(value, 0); }

bool PlainJsonReader::Value(Scalar& value, int depth) {
  value = {};
  SkipSpace();
  // Depth counts from the value the caller asked for, which is 0. Depth 16 is still read and 17
  // refused, which bounds the recursion on hostile or broken nesting.
  if (at_ == text_.size() || depth > kMaxDepth) return false;
  const char c = text_[at_];
  switch (c) {
    case '"': value.kind = Kind::kText; return Text(value.text);
    case '[':
    case '{':
      ++at_;
      value.kind = c == '[' ? Kind::kArray : Kind::kObject;
      return SkipAfter(c, depth);
    case 't': value = {Kind::kBool, 1, {}}; return Literal("true");
    case 'f': value.kind = Kind::kBool; return Literal("false");
    // The kind is still kNull from the reset above.
    case 'n': return Literal("null");
    default: value.kind = Kind::kInteger; return (c == '-' || IsDigit(c)) && Integer(value.number);
  }
}
