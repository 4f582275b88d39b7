/*
 * Masks secrets in the network log by working on raw text, without parsing it. Queries are split
 * at "&" and judged by request code and pair name; answers are scanned string by string for secret
 * member names. Both copy everything else unchanged, and answerLine adds the prefix and the length
 * limit.
 */
#include "net/NetLog.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::string_view kMask = "***";

// "dev" and "eid" are device ids, "receipt-data" a store receipt.
constexpr std::array<std::string_view, 6> kSecretPairs = {"psw", "key", "sign", "dev", "eid", "receipt-data"};
// Channel logins send the channel's token as "account"; the receipt check sends the purchase as "od".
constexpr std::array<std::string_view, 3> kTokenLogins = {"10019", "10020", "10024"};
constexpr std::string_view kReceiptCheck = "97000";
constexpr std::array<std::string_view, 3> kSecretMembers = {"key", "sign", "psw"};

template <std::size_t N>
bool isOneOf(std::string_view text, const std::array<std::string_view, N>& list) {
  return std::find(list.begin(), list.end(), text) != list.end();
}

bool isSecretPair(std::string_view code, std::string_view name) {
  return isOneOf(name, kSecretPairs) || (name == "account" && isOneOf(code, kTokenLogins)) ||
         (name == "od" && code == kReceiptCheck);
}

// The position after the string that begins at `start` (a quote), or the end of the text when it is not closed.
std::size_t skipString(std::string_view text, std::size_t start) {
  // A backslash skips two characters, so an escaped quote does not end the string. After a final
  // backslash the position can pass the end, hence the clamp below.
  std::size_t at = start + 1;
  while (at < text.size() && text[at] != '"') at += text[at] == '\\' ? 2 : 1;
  return std::min(at + 1, text.size());
}

std::size_t skipBlanks(std::string_view text, std::size_t at) {
  while (at < text.size() && (text[at] == ' ' || text[at] == '\t' || text[at] == '\r' || text[at] == '\n')) ++at;
  return at;
}

}  // namespace

std::string NetLog::maskQuery(std::string_view code, std::string_view query) {
  std::string masked;
  while (true) {
    // Without a further "&" find gives npos, and the minimum turns that into the rest of the
    // query, the last pair.
    const std::size_t end = std::min(query.find('&'), query.size());
    const std::string_view pair = query.substr(0, end);
    const std::size_t equals = pair.find('=');
    // With code "10019", "account=ab&x=1" becomes "account=***&x=1"; under a code outside
    // kTokenLogins the account stays readable.
    if (equals != std::string_view::npos && isSecretPair(code, pair.substr(0, equals))) {
      masked.append(pair.substr(0, equals + 1)).append(kMask);
    } else {
      masked.append(pair);
    }
    if (end == query.size()) return masked;
    masked += '&';
    query.remove_prefix(end + 1);
  }
}

std::string NetLog::maskAnswer(std::string_view text) {
  std::string masked;
  std::size_t copied = 0;
  std::size_t at = 0;
  while ((at = text.find('"', at)) != std::string_view::npos) {
    const std::size_t nameEnd = skipString(text, at);
    const std::string_view name = text.substr(at + 1, nameEnd - at - 2);
    at = nameEnd;
    const std::size_t colon = skipBlanks(text, nameEnd);
    // A string without a colon behind it is a value, not a name.
    if (colon >= text.size() || text[colon] != ':' || !isOneOf(name, kSecretMembers)) continue;
    const std::size_t value = skipBlanks(text, colon + 1);
    // Objects and arrays are not masked whole; the scan goes on inside them and masks their own
    // secret members.
    if (value >= text.size() || text[value] == '{' || text[value] == '[') continue;
    std::size_t valueEnd = value;
    if (text[value] == '"') {
      valueEnd = skipString(text, value);
    } else {
      while (valueEnd < text.size() && std::string_view(",}] \t\r\n").find(text[valueEnd]) == std::string_view::npos) {
        ++valueEnd;
      }
    }
    // Quotes are kept around a masked string: "key":12 becomes "key":***, but "key":"ab" becomes
    // "key":"***".
    masked.append(text.substr(copied, value - copied)).append(text[value] == '"' ? "\"***\"" : kMask);
    // Resuming behind the value keeps its content from being read as a name.
    copied = at = valueEnd;
  }
  return masked.append(text.substr(copied));
}

std::string NetLog::fit(std::string line) { return line.size() > kLongestLine ? std::string(kTooLong) : line; }

std::string NetLog::answerLine(std::string_view text) {
  constexpr std::string_view kPrefix = "<<-----";
  if (kPrefix.size() + text.size() > kLongestLine) return kTooLong;
  // Fitted again because masking can lengthen the text: a value of one digit grows to three
  // characters.
  return fit(std::string(kPrefix) + maskAnswer(text));
}
