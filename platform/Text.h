#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace platform {

// The leading decimal integer (blanks, a sign, digits), limited to the range of int; 0 when there is none.
int parseInt(std::string_view text);

// The leading decimal number, read as a double and narrowed; 0 when there is none.
float parseFloat(std::string_view text);

// False for an empty text, "0" and "false"; true for anything else.
bool parseBool(std::string_view text);

// One argument of format(), with its kind.
struct FormatArgument {
  template <class T>
  requires std::is_integral_v<T> || std::is_enum_v<T> FormatArgument(T number)
      : value(static_cast<long long>(number)) {}
  FormatArgument(double number) : value(number) {}
  FormatArgument(const char* text) : value(std::string_view(text ? text : "")) {}
  FormatArgument(std::string_view text) : value(text) {}
  FormatArgument(const std::string& text) : value(std::string_view(text)) {}

  std::variant<long long, double, std::string_view> value;
};

std::string formatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments);

// printf for patterns that come from data files. "diuoxXc" take an integer, "fFeEgG" a floating-point number and "s" a
// text, with the usual flags, width and precision; length modifiers are ignored and spare arguments are allowed.
// Anything else logs an error: an argument of the wrong kind is written in its plain form, and a conversion that is
// unknown or has no argument stays in the text as it is.
template <class... Args>
std::string format(std::string_view pattern, const Args&... args) {
  return formatList(pattern, {FormatArgument(args)...});
}

}  // namespace platform
