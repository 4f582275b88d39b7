#pragma once

#include <map>
#include <string>

#include "platform/Singleton.h"

namespace platform {

// The stored settings: plain values by key, read from the writable folder on first use and written back by every
// change. Values are held as text, so each can be read as any type. Not a place for secrets.
class Settings {
 public:
  static Settings* getInstance() { return Singleton<Settings>::get(); }

  // The fallback answers for a key that was never set.
  std::string getString(const std::string& key, const std::string& fallback = {}) const;
  int getInteger(const std::string& key, int fallback = 0) const;
  bool getBool(const std::string& key, bool fallback = false) const;

  // False, with a logged error, when the file cannot be written; the value then lasts for this run.
  bool setString(const std::string& key, const std::string& value);
  bool setInteger(const std::string& key, int value);
  bool setBool(const std::string& key, bool value);

 private:
  friend class Singleton<Settings>;
  Settings();

  bool save() const;

  std::string path_;
  std::map<std::string, std::string> values_;
};

}  // namespace platform
