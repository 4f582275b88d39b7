// GameUtils: numbers, texts, digits and time texts.

#include <cmath>
#include <initializer_list>
#include <limits>
#include <utility>

#include "app/base/GameUtils.h"
#include "app/base/StaticData.h"
#include "platform/Log.h"
#include "platform/Text.h"

namespace {

using Placeholder = std::pair<std::string_view, std::string>;

// The placeholders are filled one after another over the whole text, so a value that contains a
// later placeholder would be filled in turn. A placeholder that the format lacks is skipped, and
// one that occurs twice is filled twice.
std::string fillTimeFormat(const std::string& key, std::initializer_list<Placeholder> placeholders) {
  std::string text = OvLanguage::getInstance()->stringFromKey(key);
  for (const auto& [placeholder, value] : placeholders) GameUtils::stringReplace(text, placeholder, value);
  return text;
}

std::string twoDigits(int value) { return GameUtils::int2string(value, "%02d"); }

// Takes the full number of seconds, not a remainder: 3725 leaves 125 within the hour, which makes
// 2 minutes.
int minutesOfHour(int seconds) { return seconds % kSecondsPerHour / kSecondsPerMinute; }

// The language table holds the names in one comma-separated text, and months count from 1, so
// month 3 reads names[2]. A month out of range, or one beyond a list that is too short, comes out
// as its number.
std::string monthName(int month) {
  const auto names = GameUtils::split(OvLanguage::getInstance()->stringFromKey("monthDictionary"), ",");
  const bool named = month >= 1 && month <= std::min(12, static_cast<int>(names.size()));
  return platform::require(named, "the month has no name") ? names[month - 1] : std::to_string(month);
}

}  // namespace

// A format must consume exactly one int; null selects plain decimal.
std::string GameUtils::int2string(int value, const char* format) {
  return format ? platform::format(format, value) : std::to_string(value);
}

int GameUtils::string2int(std::string_view text) { return platform::parseInt(text); }

float GameUtils::string2float(std::string_view text) { return platform::parseFloat(text); }

// Converting NaN or an out-of-range double to int is undefined in C++, so NaN becomes 0 and the
// rest is clamped before the cast. 3e9 gives 2147483647, and -2.7 gives -2.
int GameUtils::clampToInt(double value) {
  if (std::isnan(value)) return 0;
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

// Replaces by cutting the text at each match and joining the pieces, so inserted text is not
// searched again: "a-b" with "-" turned into "--" gives "a--b". An empty search text changes
// nothing.
void GameUtils::stringReplace(std::string& text, std::string_view from, std::string_view to) {
  text = join(split(text, from), to);
}

// An empty text has no pieces; any other has one more than it has separators, with empty pieces
// kept. "a,,b" gives "a", "" and "b", and "a," gives "a" and "".
std::vector<std::string> GameUtils::split(std::string_view text, std::string_view separator) {
  std::vector<std::string> pieces;
  if (text.empty()) return pieces;
  // The empty separator must be ruled out first: find() would match it at 0, nothing would be
  // removed, and the loop would not end.
  for (std::size_t at; !separator.empty() && (at = text.find(separator)) != std::string_view::npos;) {
    pieces.emplace_back(text.substr(0, at));
    text.remove_prefix(at + separator.size());
  }
  pieces.emplace_back(text);
  return pieces;
}

std::string GameUtils::join(const std::vector<std::string>& texts, std::string_view separator) {
  std::string result;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (i > 0) result += separator;
    result += texts[i];
  }
  return result;
}

std::string GameUtils::StringVector2String(const std::vector<std::string>& texts) { return join(texts, ","); }

// Appends, so numbers already in the vector stay in front.
void GameUtils::transformStringVector2IntVector(const std::vector<std::string>& texts, std::vector<int>& ints) {
  for (const std::string& text : texts) ints.push_back(string2int(text));
}

std::vector<int> GameUtils::splitStringAndTransform2IntVector(std::string_view text, std::string_view separator) {
  std::vector<int> ints;
  transformStringVector2IntVector(split(text, separator), ints);
  return ints;
}

platform::Point GameUtils::transformString2Point(std::string_view text) {
  std::vector<int> coordinates = splitStringAndTransform2IntVector(text, ",");
  // Fills a missing coordinate with 0 and drops extra ones, so the two reads below stay in range:
  // "5" becomes (5, 0).
  coordinates.resize(2);
  return {static_cast<float>(coordinates[0]), static_cast<float>(coordinates[1])};
}

int GameUtils::decimalToBinary(int n) {
  std::string digits;
  for (; n > 0; n /= 2) digits += n % 2 == 0 ? '0' : '1';
  return string2int(digits);
}

// Reads the decimal digits of n as bits: 1101 gives 13, or 11 when reversed to 1011. A negative n
// counts as 0.
int GameUtils::binaryToDecimal(int n, bool reversed) {
  std::string digits = std::to_string(std::max(n, 0));
  if (reversed) std::reverse(digits.begin(), digits.end());
  int value = 0;
  for (const char digit : digits) value = value * 2 + (digit - '0');
  return value;
}

// Compares decimal digits as characters, so digit is meant to lie within 0 to 9: counting 1 in
// 1101 gives 3.
int GameUtils::getSomeNumCountFromBinary(int digit, int n) {
  const std::string digits = std::to_string(n);
  return static_cast<int>(std::count(digits.begin(), digits.end(), std::to_string(digit).front()));
}

std::string GameUtils::getHMSTimeString(int hours, int minutes, int seconds) {
  return fillTimeFormat("HMSTimeFormat",
                        {{"%H", int2string(hours)}, {"%M", twoDigits(minutes)}, {"%S", twoDigits(seconds)}});
}

// Hours are neither padded nor wrapped at a day: 3725 fills in 1, 02 and 05, and 90000 starts with
// 25 hours.
std::string GameUtils::getHMSTimeString(int seconds) {
  return getHMSTimeString(seconds / kSecondsPerHour, minutesOfHour(seconds), seconds % kSecondsPerMinute);
}

std::string GameUtils::getMSTimeString(int minutes, int seconds) {
  return fillTimeFormat("MSTimeFormat", {{"%M", twoDigits(minutes)}, {"%S", twoDigits(seconds)}});
}

// Whole hours drop out, so 3725 and 125 both fill in 02 and 05.
std::string GameUtils::getMSTimeString(int seconds) {
  return getMSTimeString(minutesOfHour(seconds), seconds % kSecondsPerMinute);
}

std::string GameUtils::getDHMSTimeString(int days, int hours, int minutes, int seconds) {
  return fillTimeFormat(
      "DHMSTimeFormat",
      {{"%D", int2string(days)}, {"%H", int2string(hours)}, {"%M", twoDigits(minutes)}, {"%S", twoDigits(seconds)}});
}

// Each unit is taken from the full count: 93784 is 1 day, 2 hours, 03 minutes and 04 seconds.
std::string GameUtils::getDHMSTimeString(int seconds) {
  return getDHMSTimeString(seconds / kSecondsPerDay, seconds % kSecondsPerDay / kSecondsPerHour, minutesOfHour(seconds),
                           seconds % kSecondsPerMinute);
}

// In this format %M stands for the month's name, while the clock formats use it for minutes.
std::string GameUtils::getYMDTimeString(int year, int month, int day) {
  return fillTimeFormat("YMDTimeFormat", {{"%Y", int2string(year)}, {"%M", monthName(month)}, {"%D", int2string(day)}});
}
