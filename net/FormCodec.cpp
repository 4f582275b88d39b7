/*
 * Encodes single query values and turns them back, byte by byte, so that a value cannot be taken
 * for the "&" or "=" around it.
 */
#include "net/FormCodec.h"

namespace {

// "+" and "%" are missing here because decode gives both a meaning of their own.
bool isKept(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~' || c == ',';
}

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::string FormCodec::encode(std::string_view value) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string encoded;
  encoded.reserve(value.size());
  for (const char c : value) {
    // Unsigned, since a negative char would give kHex a negative index below.
    const auto byte = static_cast<unsigned char>(c);
    if (isKept(byte)) {
      encoded += c;
    } else if (c == ' ') {
      encoded += '+';
    } else {
      encoded += '%';
      encoded += kHex[byte >> 4];
      encoded += kHex[byte & 15];
    }
  }
  return encoded;
}

std::string FormCodec::decode(std::string_view value) {
  std::string decoded;
  decoded.reserve(value.size());
  for (std::size_t at = 0; at < value.size(); ++at) {
    const char c = value[at];
    if (c == '+') {
      decoded += ' ';
    } else if (c == '%' && at + 2 < value.size() && hexValue(value[at + 1]) >= 0 && hexValue(value[at + 2]) >= 0) {
      // "%26" gives 2 * 16 + 6 = 38, which is "&"; the loop then skips both digits.
      decoded += static_cast<char>(hexValue(value[at + 1]) * 16 + hexValue(value[at + 2]));
      at += 2;
    } else {
      decoded += c;
    }
  }
  return decoded;
}
