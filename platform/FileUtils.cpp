/*
 * Resolves names to paths and reads, writes and removes files through std::filesystem and POSIX
 * calls. Folders pass through asFolder() when they are set, so that later lookups and comparisons
 * deal with one spelling. Reading goes through fullPath(), which tries searchPaths_ in order and
 * takes the first hit; the changing operations join the name to writablePath_ with within().
 */
#include "platform/FileUtils.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace platform {
namespace {

namespace fs = std::filesystem;

// Appending "" adds the closing slash, and the normalising folds "." and "..": in the working
// directory /app, "res/../img" becomes "/app/img/". Symbolic links are not resolved.
std::string asFolder(const std::string& folder) {
  std::error_code error;
  return (fs::absolute(folder.empty() ? "." : folder, error) / "").lexically_normal().string();
}

// An absolute name stays as it is.
fs::path within(const std::string& folder, const std::string& name) { return fs::path(folder) / name; }

// Works from the root down: for /a/b it tries "/", "/a" and "/a/b". The mode gives access to the
// owner alone.
bool makeFolders(const fs::path& folder) {
  std::error_code error;
  fs::path partial;
  for (const fs::path& part : folder) {
    partial /= part;
    ::mkdir(partial.c_str(), S_IRWXU);  // Fails for the parts that exist; what counts is the outcome.
  }
  return fs::is_directory(folder, error);
}

bool writeAll(int descriptor, std::string_view content) {
  while (!content.empty()) {
    // A write may take only part of the data: if 4 of 10 bytes went out, the next round offers the
    // other 6. An interrupted call is simply repeated.
    const ssize_t written = ::write(descriptor, content.data(), content.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) content.remove_prefix(written);
  }
  // The content has to reach the disk before writeFile() renames the file, or a crash could leave
  // the final name on incomplete data.
  return ::fsync(descriptor) == 0;
}

}  // namespace

FileUtils::FileUtils() : searchPaths_{asFolder(".")}, writablePath_(asFolder("userdata")) {}

void FileUtils::setSearchPaths(const std::vector<std::string>& folders) {
  std::vector<std::string> paths;
  for (const std::string& folder : folders) paths.push_back(asFolder(folder));
  // The new list is built aside, so the argument may be the current list itself.
  searchPaths_ = std::move(paths);
}

void FileUtils::prependSearchPath(const std::string& folder) {
  const std::string path = asFolder(folder);
  std::erase(searchPaths_, path);
  searchPaths_.insert(searchPaths_.begin(), path);
}

void FileUtils::setWritablePath(const std::string& folder) { writablePath_ = asFolder(folder); }

std::string FileUtils::fullPath(const std::string& name) const {
  if (name.empty()) return {};
  std::error_code error;
  if (fs::path(name).is_absolute()) return fs::exists(name, error) ? name : std::string();
  for (const std::string& folder : searchPaths_) {
    if (const fs::path path = within(folder, name); fs::exists(path, error)) return path.string();
  }
  return {};
}

std::optional<std::string> FileUtils::readFile(const std::string& name) const {
  const std::string path = fullPath(name);
  std::error_code error;
  // The empty path by which fullPath() reports a missing name sets the error here too.
  const auto size = fs::file_size(path, error);
  if (error) return std::nullopt;
  std::string content(size, '\0');
  std::ifstream file(path, std::ios::binary);
  if (!file.read(content.data(), static_cast<std::streamsize>(size))) return std::nullopt;
  return content;
}

bool FileUtils::writeFile(const std::string& name, std::string_view content) const {
  const fs::path path = within(writablePath_, name);
  if (!makeFolders(path.parent_path())) return false;
  // The temporary file lies beside its target because a rename replaces a file in one step only
  // within one file system.
  std::string temporary = path.string() + ".XXXXXX";
  const int descriptor = ::mkstemp(temporary.data());
  if (descriptor < 0) return false;
  const bool written = writeAll(descriptor, content);
  // close() comes first in the condition so that it runs even after a failed write; the rename is
  // tried only when both went well.
  if (::close(descriptor) == 0 && written && std::rename(temporary.c_str(), path.c_str()) == 0) return true;
  ::unlink(temporary.c_str());
  return false;
}

bool FileUtils::createDirectory(const std::string& name) const { return makeFolders(within(writablePath_, name)); }

bool FileUtils::remove(const std::string& name) const {
  // An empty name would resolve to the writable folder itself and remove everything in it. A name
  // that does not exist counts as removed.
  if (name.empty()) return false;
  std::error_code error;
  fs::remove_all(within(writablePath_, name), error);
  return !error;
}

}  // namespace platform
