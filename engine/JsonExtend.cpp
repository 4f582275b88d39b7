/*
 * Turns server text into a JsonCpp tree and reads single values out of it without failing on an
 * unexpected type. ParseObject is the strict step, where each kind of refusal becomes a
 * std::logic_error with a one-line message; the two getters are the lenient step.
 */
#include "engine/JsonExtend.h"

#include <json/reader.h>

#include <memory>
#include <sstream>
#include <stdexcept>

#include "engine/Arithmetic.h"
#include "engine/Text.h"

namespace {

// A battle is three levels deep; the parser recurses, and a phone's stack is small.
constexpr int kMaxNesting = 64;

std::unique_ptr<Json::CharReader> MakeReader() {
  Json::CharReaderBuilder builder;
  builder["collectComments"] = false;
  builder["stackLimit"] = kMaxNesting;
  return std::unique_ptr<Json::CharReader>(builder.newCharReader());
}

// The parser reports over several lines, each error behind a "*".
std::string OneLine(const std::string& errors) {
  std::istringstream words(errors);
  std::string line;
  for (std::string word; words >> word;) {
    if (word != "*") line.append(" ").append(word);
  }
  return line;
}

}  // namespace

Json::Value JsonExtend::ParseObject(const std::string& text) {
  static const std::unique_ptr<Json::CharReader> reader = MakeReader();
  Json::Value root;
  std::string errors;
  try {
    if (!reader->parse(text.data(), text.data() + text.size(), &root, &errors)) {
      throw std::logic_error("The JSON source can't be parsed:" + OneLine(errors));
    }
  } catch (const Json::Exception& error) {
    // JsonCpp throws, instead of answering false, when the nesting passes stackLimit. The
    // logic_error thrown above is no Json::Exception, so it passes this handler unchanged.
    throw std::logic_error("The JSON source can't be parsed:" + OneLine(error.what()));
  }
  if (!root.isObject()) throw std::logic_error("The JSON source must be an object");
  return root;
}

int JsonExtend::SafeGetInt(const Json::Value& value) {
  if (value.isString()) return LeadingInt(value.asString());
  return value.isNumeric() || value.isBool() ? Truncate(value.asDouble()) : 0;
}

std::string JsonExtend::SafeGetString(const Json::Value& value) {
  // asString would also turn reals and booleans into text, so the type is checked first: 7 gives
  // "7", but 7.5 and true give the empty text.
  const bool isInteger = value.type() == Json::intValue || value.type() == Json::uintValue;
  return value.isString() || isInteger ? value.asString() : std::string();
}
