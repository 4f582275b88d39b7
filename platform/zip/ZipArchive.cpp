#include "platform/zip/ZipArchive.h"

#include <sys/stat.h>
#include <unzip.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

namespace platform {

namespace fs = std::filesystem;

namespace {

constexpr unsigned kUnixFileTypeMask = 0170000;
constexpr unsigned kUnixLink = 0120000;

struct Entry {
  std::string name;
  bool folder = false;
};

class ArchiveFile {
 public:
  explicit ArchiveFile(const std::string& path) : file_(unzOpen64(path.c_str())) {}
  ~ArchiveFile() {
    if (file_) unzClose(file_);
  }
  ArchiveFile(const ArchiveFile&) = delete;
  ArchiveFile& operator=(const ArchiveFile&) = delete;
  unzFile get() const { return file_; }

 private:
  unzFile file_;
};

// The entries of the archive, each checked; an error text when one is refused.
std::string listEntries(unzFile zip, std::int64_t sizeCap, std::vector<Entry>& entries) {
  std::int64_t announced = 0;
  int status = unzGoToFirstFile(zip);
  if (status == UNZ_END_OF_LIST_OF_FILE) return {};
  while (status == UNZ_OK) {
    unz_file_info64 info{};
    std::vector<char> name(1024);
    if (unzGetCurrentFileInfo64(zip, &info, name.data(), name.size(), nullptr, 0, nullptr, 0) != UNZ_OK ||
        info.size_filename >= name.size()) {
      return "unreadable entry";
    }
    const std::string entryName(name.data(), info.size_filename);
    if (!ZipArchive::isSafeEntryName(entryName)) return "entry outside the folder: " + entryName;
    // The upper half of the external attributes holds the Unix mode when the archive was made there.
    if (((info.external_fa >> 16) & kUnixFileTypeMask) == kUnixLink) return "link entry: " + entryName;
    announced += static_cast<std::int64_t>(info.uncompressed_size);
    if (announced > sizeCap) return "archive larger than the cap";
    entries.push_back({entryName, entryName.back() == '/'});
    status = unzGoToNextFile(zip);
  }
  return status == UNZ_END_OF_LIST_OF_FILE ? std::string() : "unreadable archive";
}

// Writes the current entry to the path in blocks; the written total is counted against the cap.
std::string unpackEntry(unzFile zip, const fs::path& path, std::int64_t sizeCap, std::int64_t& written) {
  if (unzOpenCurrentFile(zip) != UNZ_OK) return "cannot open entry";
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  std::string error;
  if (!out) error = "cannot create " + path.string();
  std::vector<char> block(ZipArchive::kBlockSize);
  while (error.empty()) {
    const int read = unzReadCurrentFile(zip, block.data(), static_cast<unsigned>(block.size()));
    if (read < 0) {
      error = "corrupt entry";
    } else if (read == 0) {
      break;
    } else if ((written += read) > sizeCap) {
      error = "archive larger than the cap";
    } else if (!out.write(block.data(), read)) {
      error = "cannot write " + path.string();
    }
  }
  // The CRC is checked on close, once the whole entry has been read.
  if (unzCloseCurrentFile(zip) != UNZ_OK && error.empty()) error = "corrupt entry";
  return error;
}

// Moves what the staging folder holds into the target, folder by folder, replacing files of the same name.
bool moveInto(const fs::path& from, const fs::path& to) {
  std::error_code failed;
  for (const fs::directory_entry& item : fs::directory_iterator(from, failed)) {
    const fs::path destination = to / item.path().filename();
    if (item.is_directory(failed) && !item.is_symlink(failed)) {
      if (fs::exists(destination, failed) && !fs::is_directory(fs::symlink_status(destination, failed))) {
        fs::remove_all(destination, failed);
      }
      if (!fs::exists(destination, failed)) {
        fs::create_directory(destination, failed);
        ::chmod(destination.c_str(), 0700);
      }
      if (!moveInto(item.path(), destination)) return false;
    } else {
      if (fs::is_directory(fs::symlink_status(destination, failed))) fs::remove_all(destination, failed);
      fs::rename(item.path(), destination, failed);
      if (failed) return false;
    }
  }
  return !failed;
}

}  // namespace

bool ZipArchive::isSafeEntryName(const std::string& name) {
  if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos ||
      name.find('\0') != std::string::npos) {
    return false;
  }
  const std::string path = name.back() == '/' ? name.substr(0, name.size() - 1) : name;
  if (path.empty()) return false;
  size_t start = 0;
  while (start <= path.size()) {
    const size_t end = std::min(path.find('/', start), path.size());
    const std::string part = path.substr(start, end - start);
    if (part.empty() || part == "." || part == ".." || part.find(':') != std::string::npos) return false;
    start = end + 1;
  }
  return true;
}

ZipArchive::Result ZipArchive::extract(const std::string& archive, const std::string& targetFolder,
                                       std::int64_t sizeCap) {
  ArchiveFile zip(archive);
  if (!zip.get()) return {false, "cannot open archive " + archive};
  std::vector<Entry> entries;
  if (std::string error = listEntries(zip.get(), sizeCap, entries); !error.empty()) return {false, error};

  std::error_code failed;
  const fs::path target(targetFolder);
  fs::create_directories(target, failed);
  ::chmod(target.c_str(), 0700);
  std::string stagingName = (target / ".unpacking-XXXXXX").string();
  if (!::mkdtemp(stagingName.data())) return {false, "cannot create a staging folder"};
  const fs::path staging(stagingName);

  std::string error;
  std::int64_t written = 0;
  int status = unzGoToFirstFile(zip.get());
  for (const Entry& entry : entries) {
    if (status != UNZ_OK) {
      error = "unreadable archive";
      break;
    }
    const fs::path path = staging / entry.name;
    const fs::path folder = entry.folder ? path : path.parent_path();
    fs::create_directories(folder, failed);
    if (failed) {
      error = "cannot create " + folder.string();
      break;
    }
    for (fs::path part = folder; part != staging && part.has_relative_path(); part = part.parent_path()) {
      ::chmod(part.c_str(), 0700);
    }
    if (!entry.folder) error = unpackEntry(zip.get(), path, sizeCap, written);
    if (!error.empty()) break;
    status = unzGoToNextFile(zip.get());
  }
  if (error.empty() && !moveInto(staging, target)) error = "cannot move the files into " + targetFolder;
  fs::remove_all(staging, failed);
  return {error.empty(), error};
}

}  // namespace platform
