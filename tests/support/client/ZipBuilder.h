#pragma once

#include <sys/stat.h>
#include <zip.h>

#include <string>
#include <vector>

// Writes small zip archives for the tests, with minizip's writer. An entry can be marked as a symbolic link.
struct ZipEntry {
  std::string name;
  std::string content;
  bool link = false;
};

inline bool writeZip(const std::string& path, const std::vector<ZipEntry>& entries) {
  zipFile zip = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
  if (!zip) return false;
  bool ok = true;
  for (const ZipEntry& entry : entries) {
    zip_fileinfo info{};
    const unsigned mode = entry.link                  ? (S_IFLNK | 0777)
                          : entry.name.ends_with('/') ? (S_IFDIR | 0755)
                                                      : (S_IFREG | 0644);
    info.external_fa = static_cast<uLong>(mode) << 16;
    // Made on Unix (3), so that readers take the upper attributes as the mode.
    ok = ok && zipOpenNewFileInZip4_64(zip, entry.name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                       Z_DEFAULT_COMPRESSION, 0, -MAX_WBITS, DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY, nullptr,
                                       0, (3 << 8) | 20, 0, 0) == ZIP_OK;
    ok = ok && zipWriteInFileInZip(zip, entry.content.data(), static_cast<unsigned>(entry.content.size())) == ZIP_OK;
    ok = ok && zipCloseFileInZip(zip) == ZIP_OK;
  }
  return zipClose(zip, nullptr) == ZIP_OK && ok;
}
