/*
 * Copies a text from left to right and writes a mask in place of values whose names look secret.
 * At each position maskTraceSecrets() tries a quoted JSON name first, then a query name, and
 * otherwise copies one character. isSecretName() judges the name, and jsonValueEnd() finds where
 * the scan resumes after a masked JSON value.
 */
#include "app/TraceMask.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace {

constexpr std::string_view kMask = "***";
constexpr std::array<std::string_view, 7> kSecretParts{"psw", "pwd", "password", "key", "sign", "token", "receipt"};

bool isNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-'; }

// Matches the parts anywhere in the lowercased name, so "accessToken" counts and so does "monkey",
// which holds "key".
bool isSecretName(std::string_view name) {
  std::string lower(name);
  std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return std::ranges::any_of(kSecretParts,
                             [&](std::string_view part) { return lower.find(part) != std::string::npos; });
}

std::size_t skipSpaces(std::string_view text, std::size_t at) {
  while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
  return at;
}

// The end of a JSON value that starts at `at`: a string with its escapes, or anything up to a comma or a closing
// bracket. Nested objects and arrays are masked whole.
std::size_t jsonValueEnd(std::string_view text, std::size_t at) {
  if (at >= text.size()) return at;
  if (text[at] == '"') {
    for (std::size_t i = at + 1; i < text.size(); ++i) {
      if (text[i] == '\\') {
        // The character after a backslash is passed over, so an escaped quote does not end the
        // string.
        ++i;
      } else if (text[i] == '"') {
        return i + 1;
      }
    }
    return text.size();
  }
  // For [1,2],"id" the depth is 1 at the inner comma and falls to 0 at the bracket, so the end is
  // index 5 and the outer comma stays in the output.
  int depth = 0;
  bool inString = false;
  for (std::size_t i = at; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\')
        ++i;
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '{' || c == '[') {
      ++depth;
    } else if (c == '}' || c == ']') {
      // At depth 0 the bracket belongs to the enclosing object and is left for the caller to copy.
      if (depth == 0) return i;
      if (--depth == 0) return i + 1;
    } else if (c == ',' && depth == 0) {
      return i;
    }
  }
  return text.size();
}

}  // namespace

std::string maskTraceSecrets(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    // A JSON member name.
    if (text[i] == '"') {
      std::size_t end = i + 1;
      while (end < text.size() && text[end] != '"' && text[end] != '\\') ++end;
      // Text with a backslash or without a closing quote is not taken as a name; its opening quote
      // is copied alone and the scan goes on inside it.
      if (end < text.size() && text[end] == '"') {
        const std::string_view name = text.substr(i + 1, end - i - 1);
        const std::size_t colon = skipSpaces(text, end + 1);
        if (colon < text.size() && text[colon] == ':' && isSecretName(name)) {
          const std::size_t value = skipSpaces(text, colon + 1);
          out.append(text.substr(i, value - i));
          // A quoted value keeps its quotes: {"token":"abc"} becomes {"token":"***"}, while
          // "key":12 becomes "key":***.
          const bool quoted = value < text.size() && text[value] == '"';
          out.append(quoted ? "\"***\"" : kMask);
          i = jsonValueEnd(text, value);
          continue;
        }
        out.append(text.substr(i, end + 1 - i));
        i = end + 1;
        continue;
      }
    }
    // A query pair: a name at the start of the text or after a separator, then "=".
    if (isNameChar(text[i]) && (i == 0 || !isNameChar(text[i - 1]))) {
      std::size_t end = i;
      while (end < text.size() && isNameChar(text[end])) ++end;
      // The = must follow the name at once, and the value runs to & or white space: sign=ff&id=2
      // becomes sign=***&id=2.
      if (end < text.size() && text[end] == '=' && isSecretName(text.substr(i, end - i))) {
        out.append(text.substr(i, end + 1 - i));
        out.append(kMask);
        i = end + 1;
        while (i < text.size() && text[i] != '&' && !std::isspace(static_cast<unsigned char>(text[i]))) ++i;
        continue;
      }
      out.append(text.substr(i, end - i));
      i = end;
      continue;
    }
    out.push_back(text[i++]);
  }
  return out;
}
