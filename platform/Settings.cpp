/*
 * Keeps settings as text in a map and mirrors them in a JSON file. The constructor loads the file
 * once; after that reads come from memory, and each set rewrites the whole file. The integer and
 * boolean accessors only convert, going through getString and setString. After an unreadable file
 * the map is empty, and the next successful save replaces that file.
 */
#include "platform/Settings.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <utility>

#include "platform/FileUtils.h"
#include "platform/Log.h"
#include "platform/Text.h"

namespace platform {
namespace {

// The explicit length keeps a text with an embedded NUL whole.
std::string textOf(const rapidjson::Value& value) { return {value.GetString(), value.GetStringLength()}; }

// Gives stored values and fallbacks the same spelling, so getBool parses both alike.
const char* boolText(bool value) { return value ? "true" : "false"; }

}  // namespace

Settings::Settings() : path_(FileUtils::getInstance()->getWritablePath() + "settings.json") {
  const auto content = FileUtils::getInstance()->readFile(path_);
  if (!content) return;
  rapidjson::Document document;
  if (document.Parse(content->c_str()).HasParseError() || !document.IsObject()) {
    logError("the settings in %s are unreadable and start empty", path_);
    return;
  }
  // As const: comparing RapidJSON's mutable iterators is ambiguous in C++20.
  for (const auto& member : std::as_const(document).GetObject()) {
    // A bare number such as 5, without quotes, is not loaded and disappears from the file with the
    // next save.
    if (member.value.IsString()) values_[textOf(member.name)] = textOf(member.value);
  }
}

std::string Settings::getString(const std::string& key, const std::string& fallback) const {
  const auto found = values_.find(key);
  return found == values_.end() ? fallback : found->second;
}

int Settings::getInteger(const std::string& key, int fallback) const {
  // The fallback takes the same way as a stored value: 7 becomes "7" and is parsed back. It stands
  // in only for a missing key, not for stored text that is no number.
  return parseInt(getString(key, std::to_string(fallback)));
}

bool Settings::getBool(const std::string& key, bool fallback) const {
  return parseBool(getString(key, boolText(fallback)));
}

bool Settings::setString(const std::string& key, const std::string& value) {
  // An empty value is stored like any other and from then on hides the fallback.
  values_[key] = value;
  return save();
}

bool Settings::setInteger(const std::string& key, int value) { return setString(key, std::to_string(value)); }

bool Settings::setBool(const std::string& key, bool value) { return setString(key, boolText(value)); }

bool Settings::save() const {
  rapidjson::StringBuffer buffer;
  rapidjson::Writer writer(buffer);
  writer.StartObject();
  for (const auto& [key, value] : values_) {
    writer.Key(key.data(), static_cast<rapidjson::SizeType>(key.size()));
    writer.String(value.data(), static_cast<rapidjson::SizeType>(value.size()));
  }
  writer.EndObject();
  const bool saved = FileUtils::getInstance()->writeFile(path_, {buffer.GetString(), buffer.GetSize()});
  if (!saved) logError("cannot save the settings to %s", path_);
  return saved;
}

}  // namespace platform
