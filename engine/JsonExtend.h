#pragma once

#include <json/value.h>

#include <string>

// The server writes numbers as numbers or as texts and leaves keys out, so values are read tolerantly.
class JsonExtend {
 public:
  // Throws std::logic_error, saying what is wrong, unless the text is a JSON object.
  static Json::Value ParseObject(const std::string& text);

  // A text gives its leading integer, a real is truncated, a boolean is 0 or 1, anything else 0.
  static int SafeGetInt(const Json::Value& value);
  // An integer gives its decimal text, anything else but a text the empty text.
  static std::string SafeGetString(const Json::Value& value);
  static std::string Int2string(int value) { return std::to_string(value); }
};
