#pragma once

#include <cstdint>
#include <string>

namespace platform {

// Unpacks zip archives (over minizip) so that nothing of an archive lands outside the chosen folder and a refused
// archive changes nothing there.
//
// The archive is checked whole before anything is written: every entry must be a plain relative path ("a/b.png",
// "a/"), with no "..", ".", empty or absolute part, no backslash, no drive letter and no symbolic link, and the sizes
// the entries announce must stay under the cap. It is then unpacked, in blocks, into a fresh owner-only folder beside
// the target, counting the bytes actually written against the cap, and only when every entry has come out whole are
// the files moved into the target, over older ones of the same name.
class ZipArchive {
 public:
  static constexpr std::int64_t kDefaultSizeCap = 256ll * 1024 * 1024;
  static constexpr int kBlockSize = 8192;

  struct Result {
    bool ok = false;
    std::string error;  // Why the archive was refused; empty on success.
  };

  // Both paths are absolute; the target folder is created (owner-only) when it is missing.
  static Result extract(const std::string& archive, const std::string& targetFolder,
                        std::int64_t sizeCap = kDefaultSizeCap);

  // Whether an entry name may be unpacked: a plain relative path, "/" separated, a folder ending in "/".
  static bool isSafeEntryName(const std::string& name);
};

}  // namespace platform
