#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Singleton.h"

namespace platform {

// File access. A relative name is looked up in the search paths when reading and lies in the writable folder when
// writing or removing. Failures are answered, never thrown.
class FileUtils {
 public:
  static FileUtils* getInstance() { return Singleton<FileUtils>::get(); }

  // Absolute, each ending in "/"; at first just the working directory.
  const std::vector<std::string>& getSearchPaths() const { return searchPaths_; }
  void setSearchPaths(const std::vector<std::string>& folders);
  // Puts the folder first, moving it there when it is already listed.
  void prependSearchPath(const std::string& folder);

  // Absolute, ending in "/"; at first "userdata" in the working directory.
  const std::string& getWritablePath() const { return writablePath_; }
  void setWritablePath(const std::string& folder);

  // The first file or folder of that name; empty when there is none.
  std::string fullPath(const std::string& name) const;
  bool exists(const std::string& name) const { return !fullPath(name).empty(); }
  std::optional<std::string> readFile(const std::string& name) const;

  // Replaces the file in one step, so that a crash leaves either the old or the new content. Like every folder made
  // here, the file is for its owner only.
  bool writeFile(const std::string& name, std::string_view content) const;
  // With its missing parents; true when the folder exists afterwards.
  bool createDirectory(const std::string& name) const;
  // A file, or a folder with everything in it; true when it is gone afterwards. An empty name is refused.
  bool remove(const std::string& name) const;

 private:
  friend class Singleton<FileUtils>;
  FileUtils();

  std::vector<std::string> searchPaths_;
  std::string writablePath_;
};

}  // namespace platform
