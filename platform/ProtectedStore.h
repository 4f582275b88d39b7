#pragma once

#include <map>
#include <string>

#include "platform/Singleton.h"

namespace platform {

// Secrets kept on the device (the last password, channel login tokens), apart from the plain settings.
//
// On this desktop build the store is "protected.json" in the writable folder, a file only its owner may read or
// write (0600), replaced in one step on every change. That keeps the secrets from other users of the machine and out
// of settings.json, its logs and the trace, and no more: the file is not encrypted, so the owner's account, root, a
// backup or a copy of the folder can read it. A device build keeps them in the system's key store instead. Values are
// never logged, not even when the file is unreadable.
class ProtectedStore {
 public:
  static ProtectedStore* getInstance() { return Singleton<ProtectedStore>::get(); }

  std::string getString(const std::string& key) const;
  // An empty value removes the key. False, with a logged error that names no value, when the file cannot be written.
  bool setString(const std::string& key, const std::string& value);

 private:
  friend class Singleton<ProtectedStore>;
  ProtectedStore();

  bool save() const;

  std::string path_;
  std::map<std::string, std::string> values_;
};

}  // namespace platform
