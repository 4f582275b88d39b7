#include "engine/Text.h"

#include "engine/Arithmetic.h"

namespace {

// The drop text comes from the server's description. Written as it stands, a quote or a control character in it would
// break the whole array the screen parses, so it is escaped as JSON requires; digits and commas come out unchanged.
std::string Quoted(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out = "\"";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += {'\\', c};
    } else if (byte < 0x20) {
      out += {'\\', 'u', '0', '0', kHex[byte >> 4], kHex[byte & 0xf]};
    } else {
      out += c;
    }
  }
  out += '"';
  return out;
}

}  // namespace

// Leading white space is passed over, as the client reads the same table values, so that " 4" is 4 in both. A number
// too large for an int stops at its limit instead of overflowing.
int LeadingInt(std::string_view text) {
  text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n"), text.size()));
  const bool negative = text.starts_with('-');
  if (negative || text.starts_with('+')) text.remove_prefix(1);
  int value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') break;
    value = Saturate(int64_t{value} * 10 + (c - '0'));
  }
  return negative ? -value : value;
}

void SplitString(const std::string& text, std::vector<std::string>& out, const std::string& separator) {
  size_t start = 0;
  while (start < text.size()) {
    const size_t end = separator.empty() ? text.size() : std::min(text.find(separator, start), text.size());
    out.push_back(text.substr(start, end - start));
    start = end + separator.size();
  }
}

std::vector<int> SplitInts(const std::string& text, const std::string& separator) {
  std::vector<std::string> pieces;
  SplitString(text, pieces, separator);
  std::vector<int> values;
  values.reserve(pieces.size());
  for (const std::string& piece : pieces) values.push_back(LeadingInt(piece));
  return values;
}

std::string JoinInts(const std::vector<int>& values) {
  std::string text;
  for (const int value : values) {
    if (!text.empty()) text += ',';
    text += std::to_string(value);
  }
  return text;
}

JsonObjectText& JsonObjectText::Add(std::string_view key, int number) { return Add(key, std::to_string(number)); }

JsonObjectText& JsonObjectText::Add(std::string_view key, std::string_view text) { return AddJson(key, Quoted(text)); }

JsonObjectText& JsonObjectText::AddJson(std::string_view key, std::string_view json) {
  if (!members_.empty()) members_ += ',';
  members_.append("\"").append(key).append("\":").append(json);
  return *this;
}
