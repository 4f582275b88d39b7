/*
 * Makes a uniquely named directory under the system's temporary one, moves the process into it,
 * and on destruction moves back out before deleting it with all its contents.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

// A new folder that is the working directory while the object lives.
class TempFolder {
 public:
  TempFolder() {
    // mkdtemp overwrites the six X in path_ itself, so path_ then holds the real name.
    if (!mkdtemp(path_.data())) throw std::runtime_error("cannot create " + path_);
    std::filesystem::current_path(path_);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder() {
    std::filesystem::current_path(previous_);
    std::filesystem::remove_all(path_);
  }

  void Write(const std::string& name, const std::string& text) const { std::ofstream(path_ + "/" + name) << text; }

 private:
  // Read before the constructor's body changes directory.
  std::filesystem::path previous_ = std::filesystem::current_path();
  std::string path_ = std::filesystem::temp_directory_path() / "battle-sim-XXXXXX";
};
