/*
 * Reads numbers and truth values from text and fills printf patterns that are not known when the
 * program is built. formatList walks the pattern, takeConversion parses what follows a percent
 * sign, and appendArgument hands both the conversion and the argument to the convert overload for
 * the kind the argument holds. That overload builds a new specifier for print, so the C library
 * gets an argument type that fits it. Nothing is kept between calls.
 */
#include "platform/Text.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>

#include "platform/Log.h"

namespace platform {
namespace {

constexpr std::string_view kBlanks = " \t\n\v\f\r";
constexpr std::string_view kDigits = "0123456789";
constexpr std::string_view kSignedTypes = "di";
constexpr std::string_view kUnsignedTypes = "uoxX";
constexpr std::string_view kFloatTypes = "fFeEgG";
constexpr std::size_t kMaxFieldDigits = 3;  // Keeps a width such as %2000000000d from exhausting memory.

bool isOneOf(char c, std::string_view set) { return set.find(c) != std::string_view::npos; }

// Removes the leading characters that belong to the set from the text and answers them.
std::string_view take(std::string_view& text, std::string_view set, std::size_t limit = std::string_view::npos) {
  const std::string_view taken = text.substr(0, std::min(text.find_first_not_of(set), limit));
  text.remove_prefix(taken.size());
  return taken;
}

// Cutting the text first keeps the C library from reading "inf", "nan" or hexadecimal numbers.
std::string numberPrefix(std::string_view text) {
  take(text, kBlanks);
  // The cut is loose, since the C library stops at the first character that does not fit: "12-3"
  // passes whole and parses as 12.
  return std::string(take(text, "0123456789+-.eE"));
}

struct Conversion {
  std::string options;  // "%" with the flags, width and precision.
  char type = 0;
};

// Reads what follows a "%"; the text advances only when that is a conversion we support.
std::optional<Conversion> takeConversion(std::string_view& text) {
  // Works on a copy, so that a refused conversion leaves the text where it was and formatList can
  // copy it unchanged.
  std::string_view rest = text;
  take(rest, "-+ #0");
  take(rest, kDigits, kMaxFieldDigits);
  if (!take(rest, ".", 1).empty()) take(rest, kDigits, kMaxFieldDigits);
  // Cut off before the length modifier, which is thereby dropped: "-5.2lf" gives the options
  // "%-5.2" and the type 'f'.
  const std::string_view options = text.substr(0, text.size() - rest.size());
  take(rest, "hlLjzt", 2);
  const std::string_view type = take(rest, "diuoxXcfFeEgGs", 1);
  if (type.empty()) return std::nullopt;
  text = rest;
  return Conversion{std::string(1, '%').append(options), type.front()};
}

template <class T>
std::string print(const std::string& conversion, T value) {
  // The first call measures and the second writes; a failed measurement counts as length 0.
  std::string text(std::max(std::snprintf(nullptr, 0, conversion.c_str(), value), 0), '\0');
  std::snprintf(text.data(), text.size() + 1, conversion.c_str(), value);
  return text;
}

std::optional<std::string> convert(const Conversion& conversion, long long number) {
  const auto& [options, type] = conversion;
  if (type == 'c') return print(options + type, static_cast<int>(number));
  if (isOneOf(type, kSignedTypes)) return print(options + "ll" + type, number);
  if (!isOneOf(type, kUnsignedTypes)) return std::nullopt;
  // A negative int shows as its 32 bits, as it would with printf.
  const bool negativeInt = number < 0 && number >= std::numeric_limits<int>::min();
  // Both arms become unsigned long long, so "ll" fits either: -1 with "%x" prints ffffffff, while
  // a number below the int range keeps all 64 bits.
  return print(options + "ll" + type,
               negativeInt ? static_cast<unsigned>(number) : static_cast<unsigned long long>(number));
}

std::optional<std::string> convert(const Conversion& conversion, double number) {
  if (!isOneOf(conversion.type, kFloatTypes)) return std::nullopt;
  return print(conversion.options + conversion.type, number);
}

std::optional<std::string> convert(const Conversion& conversion, std::string_view text) {
  if (conversion.type != 's') return std::nullopt;
  // The temporary string supplies the closing null that a string_view need not have, and lives
  // until print returns.
  return print(conversion.options + conversion.type, std::string(text).c_str());
}

std::string plainForm(long long number) { return std::to_string(number); }
std::string plainForm(double number) { return print("%g", number); }
std::string plainForm(std::string_view text) { return std::string(text); }

// False when the argument is not of the conversion's kind.
bool appendArgument(std::string& result, const Conversion& conversion, const FormatArgument& argument) {
  return std::visit(
      [&](auto value) {
        // The kind held in the variant picks the overload; the pattern can refuse an argument but
        // never change how it is read.
        const std::optional<std::string> text = convert(conversion, value);
        result += text ? *text : plainForm(value);
        return text.has_value();
      },
      argument.value);
}

}  // namespace

int parseInt(std::string_view text) {
  // strtoll stops at its own limits on overflow and the clamp narrows that to int: "99999999999"
  // gives 2147483647.
  const long long value = std::strtoll(numberPrefix(text).c_str(), nullptr, 10);
  return static_cast<int>(
      std::clamp<long long>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

float parseFloat(std::string_view text) {
  constexpr double kLimit = std::numeric_limits<float>::max();
  // Clamped before narrowing, so "1e999" gives the largest float and not infinity.
  return static_cast<float>(std::clamp(std::strtod(numberPrefix(text).c_str(), nullptr), -kLimit, kLimit));
}

bool parseBool(std::string_view text) { return !text.empty() && text != "0" && text != "false"; }

std::string formatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments) {
  std::string result;
  bool sound = true;
  const FormatArgument* next = arguments.begin();
  std::string_view rest = pattern;
  for (std::size_t percent; (percent = rest.find('%')) != std::string_view::npos;) {
    result += rest.substr(0, percent);
    rest.remove_prefix(percent + 1);
    // Tested before the arguments are looked at, so "%%" uses none of them.
    if (!take(rest, "%", 1).empty()) {
      result += '%';
    } else if (const auto conversion = next != arguments.end() ? takeConversion(rest) : std::nullopt) {
      // With &= the call runs even when sound is already false; a short-circuiting && would lose
      // the argument's text.
      sound &= appendArgument(result, *conversion, *next++);
    } else {
      // Writes just the percent sign; what followed it is still in rest and is copied later.
      result += '%';
      sound = false;
    }
  }
  result += rest;
  if (!sound) logError("format \"%s\" does not match its arguments", pattern);
  return result;
}

}  // namespace platform
