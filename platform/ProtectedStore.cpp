/*
 * Keeps string values in a map and mirrors them in a JSON file. The constructor loads the file
 * once, getString then answers from memory alone, and setString changes the map before save
 * rewrites the whole file.
 */
#include "platform/ProtectedStore.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#include <sys/stat.h>

#include <utility>

#include "platform/FileUtils.h"
#include "platform/Log.h"

namespace platform {

ProtectedStore::ProtectedStore() : path_(FileUtils::getInstance()->getWritablePath() + "protected.json") {
  const auto content = FileUtils::getInstance()->readFile(path_);
  if (!content) return;
  rapidjson::Document document;
  // GetObject below requires an object, so valid JSON of another kind, such as an array, is turned
  // away here too.
  if (document.Parse(content->c_str()).HasParseError() || !document.IsObject()) {
    logError("the protected store in %s is unreadable and starts empty", path_);
    return;
  }
  for (const auto& member : std::as_const(document).GetObject()) {
    // Members of other types are not loaded, so the next save drops them from the file.
    if (member.value.IsString()) {
      values_[std::string(member.name.GetString(), member.name.GetStringLength())] =
          std::string(member.value.GetString(), member.value.GetStringLength());
    }
  }
}

std::string ProtectedStore::getString(const std::string& key) const {
  const auto found = values_.find(key);
  return found == values_.end() ? std::string() : found->second;
}

bool ProtectedStore::setString(const std::string& key, const std::string& value) {
  if (value.empty()) {
    // Removing an absent key changes nothing, so it succeeds without a write.
    if (values_.erase(key) == 0) return true;
  } else {
    values_[key] = value;
  }
  return save();
}

bool ProtectedStore::save() const {
  rapidjson::StringBuffer buffer;
  rapidjson::Writer writer(buffer);
  writer.StartObject();
  for (const auto& [key, value] : values_) {
    writer.Key(key.c_str(), static_cast<rapidjson::SizeType>(key.size()));
    writer.String(value.c_str(), static_cast<rapidjson::SizeType>(value.size()));
  }
  writer.EndObject();
  // FileUtils writes owner-only files; the mode is set again in case an older file was made otherwise.
  if (!FileUtils::getInstance()->writeFile(path_, {buffer.GetString(), buffer.GetSize()}) ||
      ::chmod(path_.c_str(), 0600) != 0) {
    // Also reached when the write succeeded but the mode could not be set. The map keeps the
    // change either way.
    logError("the protected store %s cannot be written", path_);
    return false;
  }
  return true;
}

}  // namespace platform
