/*
 * Unpacks small archives with ZipArchive::extract and compares the whole folder tree with what it
 * should hold. The fixture puts an installed file into the target folder and builds each archive
 * beside that folder, so a file that escapes by one level is still seen. An accepted archive
 * replaces installed files; a refused one must leave the tree exactly as it was.
 */
#include <filesystem>

#include "platform/zip/ZipArchive.h"
#include "support/client/ClientTest.h"
#include "support/client/ZipBuilder.h"

namespace fs = std::filesystem;
using platform::ZipArchive;

namespace {

class ZipArchiveTest : public ClientTest {
 protected:
  void SetUp() override {
    base = files()->getWritablePath() + "zip/";
    target = base + "patches/";
    fs::create_directories(target);
    // Stands for an earlier install: a good archive has to overwrite it, a refused one must not
    // touch it.
    files()->writeFile(target + "old.txt", "installed");
  }

  std::string archive(const std::vector<ZipEntry>& entries) {
    const std::string path = base + "patch.zip";
    EXPECT_TRUE(writeZip(path, entries));
    return path;
  }

  // Every file below the zip folder, relative to it, with its content.
  std::map<std::string, std::string> tree() const {
    std::map<std::string, std::string> found;
    for (const auto& item : fs::recursive_directory_iterator(base)) {
      const std::string name = fs::relative(item.path(), base).string();
      // The archive itself lies in the walked folder and is left out by name. Folders are not
      // listed, so an empty one goes unnoticed, while a link to an existing file counts, since
      // is_regular_file follows links.
      if (item.is_regular_file() && name != "patch.zip") found[name] = *files()->readFile(item.path().string());
    }
    return found;
  }

  std::string base;
  std::string target;
};

TEST_F(ZipArchiveTest, UnpacksFoldersAndFilesOverTheInstalledOnesOwnerOnly) {
  // Three full blocks and 17 bytes more, so that the copying loop has to repeat and to end on a
  // partial block.
  const std::string big(3 * ZipArchive::kBlockSize + 17, 'x');
  const auto result = ZipArchive::extract(
      archive({{"img/", ""}, {"img/a.png", big}, {"old.txt", "patched"}, {"deep/er/b.json", "{}"}}), target);
  ASSERT_TRUE(result.ok) << result.error;
  EXPECT_EQ(tree(), (std::map<std::string, std::string>{
                        {"patches/img/a.png", big}, {"patches/old.txt", "patched"}, {"patches/deep/er/b.json", "{}"}}));
  // The archive has no entry for "deep/er", so this folder was made for the file inside it. The
  // mask keeps the permission bits only, and the group and others must have none.
  EXPECT_EQ(fs::status(target + "deep/er").permissions() & fs::perms::all, fs::perms::owner_all);
}

// Each archive holds a harmless file first: a refused archive must not leave it behind either.
TEST_F(ZipArchiveTest, RefusesArchivesThatReachOutsideTheFolderAndWritesNothing) {
  const struct {
    const char* what;
    ZipEntry bad;
  } cases[] = {
      {"parent folder", {"../outside.txt", "x"}},       {"nested parent", {"img/../../outside.txt", "x"}},
      {"absolute path", {"/tmp/outside.txt", "x"}},     {"backslash", {"..\\outside.txt", "x"}},
      {"drive letter", {"C:/outside.txt", "x"}},        {"dot part", {"./a/./b.txt", "x"}},
      {"symbolic link", {"link", "/etc/passwd", true}},
  };
  for (const auto& [what, bad] : cases) {
    // Since the good entry comes first, checking and writing entry by entry would already have put
    // good.txt on the disk when the bad one is met. The check has to cover the whole archive
    // before the first write.
    const auto result = ZipArchive::extract(archive({{"good.txt", "fine"}, bad}), target);
    EXPECT_FALSE(result.ok) << what;
    EXPECT_EQ(tree(), (std::map<std::string, std::string>{{"patches/old.txt", "installed"}})) << what;
    fs::remove(base + "patch.zip");
  }
}

TEST_F(ZipArchiveTest, RefusesAnArchiveOverTheSizeCapOrBrokenAndKeepsTheInstalledFiles) {
  // Each file of 600 bytes fits below the cap of 1000, but together they are 1200: the cap counts
  // the sum over the archive.
  EXPECT_FALSE(
      ZipArchive::extract(archive({{"a.txt", std::string(600, 'a')}, {"b.txt", std::string(600, 'b')}}), target, 1000)
          .ok);
  files()->writeFile(base + "patch.zip", "not a zip at all");
  EXPECT_FALSE(ZipArchive::extract(base + "patch.zip", target).ok);
  EXPECT_FALSE(ZipArchive::extract(base + "missing.zip", target).ok);
  EXPECT_EQ(tree(), (std::map<std::string, std::string>{{"patches/old.txt", "installed"}}));
}

}  // namespace
