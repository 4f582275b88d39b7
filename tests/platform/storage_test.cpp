/*
 * Checks file lookup and writing, settings that outlive a restart, and the reading of property
 * lists. Tests write packaged resources or files in the writable folder, then read them back
 * through the same classes the program uses. Failures come back as a false, empty or missing
 * result; damaged settings and property lists also leave a problem for takeProblems to collect.
 */
#include "platform/FileUtils.h"
#include "platform/PropertyList.h"
#include "platform/Settings.h"
#include "support/client/ClientTest.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using StorageTest = ClientTest;

TEST_F(StorageTest, APatchFolderOverridesThePackagedFilesUntilItIsRemoved) {
  writeResource("data/a.txt", "packaged a");
  writeResource("data/b.txt", "packaged b");
  const std::string patch = files()->getWritablePath() + "patch";
  // The zero byte inside the text shows that contents are written and read by length, not up to a
  // terminator.
  ASSERT_TRUE(files()->writeFile("patch/data/a.txt", "patched\0a"s));
  files()->prependSearchPath(patch);
  // The same folder with a trailing slash must not be added twice; the two paths are the packaged
  // one and the patch.
  files()->prependSearchPath(patch + "/");
  EXPECT_EQ(files()->getSearchPaths().size(), 2u);
  EXPECT_EQ(files()->readFile("data/a.txt"), "patched\0a"s);
  // The patch has no such file, so the lookup goes on to the next search path.
  EXPECT_EQ(files()->readFile("data/b.txt"), "packaged b");
  EXPECT_EQ(fs::status(patch).permissions(), fs::perms::owner_all);

  EXPECT_TRUE(files()->remove(patch));
  EXPECT_FALSE(files()->exists(patch));
  // The test leaves the search path in place, so a lookup must cope with a folder that is gone and
  // not rely on where it found the file before.
  EXPECT_EQ(files()->readFile("data/a.txt"), "packaged a");
}

TEST_F(StorageTest, FileFailuresAreAnswered) {
  ASSERT_TRUE(files()->createDirectory("folder/inner"));
  ASSERT_TRUE(files()->writeFile("file", ""));
  const std::string writable = files()->getWritablePath();
  // An empty file reads as an empty text, which differs from the nullopt of a failed read.
  EXPECT_EQ(files()->readFile(writable + "file"), "");
  for (const std::string& name : {"missing"s, ""s, writable + "folder"}) {
    EXPECT_EQ(files()->readFile(name), std::nullopt) << name;
  }
  EXPECT_FALSE(files()->writeFile("folder", "over a folder"));
  EXPECT_FALSE(files()->writeFile("file/below", "below a file"));
  EXPECT_FALSE(files()->createDirectory("file"));
  EXPECT_FALSE(files()->remove(""));
  // The two entries are "folder" and "file", so the failed writes left no partial file.
  EXPECT_EQ(std::distance(fs::directory_iterator(writable), {}), 2) << "nothing lost, nothing left behind";
}

TEST_F(StorageTest, SettingsSurviveARestart) {
  // Holds quotes, line breaks, a zero byte and a final 0xFF, which is not valid UTF-8, so the
  // stored form has to carry arbitrary bytes.
  const std::string awkward = " \"quoted\"\r\n\0=\xE5\x8D\xA1\xFF"s;
  Settings* settings = Settings::getInstance();
  settings->setString("text", awkward);
  settings->setString("empty", "");
  settings->setInteger("patch", -12);
  settings->setBool("on", true);
  settings->setBool("off", false);
  restart();

  settings = Settings::getInstance();
  EXPECT_EQ(settings->getString("text"), awkward);
  // A stored value wins over the fallback even when it is empty, or false as with "off" below.
  EXPECT_EQ(settings->getString("empty", "fallback"), "");
  EXPECT_EQ(settings->getInteger("patch"), -12);
  // A number can also be read as text.
  EXPECT_EQ(settings->getString("patch"), "-12");
  EXPECT_TRUE(settings->getBool("on"));
  EXPECT_FALSE(settings->getBool("off", true));
  EXPECT_TRUE(settings->getBool("unset", true));
  EXPECT_EQ(settings->getInteger("unset", 3), 3);
}

TEST_F(StorageTest, DamagedOrUnwritableSettingsAreReportedAndStillUsable) {
  // The text breaks off inside a string, so it cannot be parsed; reading goes on as if nothing
  // were stored.
  files()->writeFile("settings.json", R"({"version": "1)");
  EXPECT_EQ(Settings::getInstance()->getString("version"), "");
  EXPECT_EQ(takeProblems().size(), 1u);

  files()->remove("settings.json");
  // A folder in the file's place makes saving fail. setString then answers false, but the value
  // stays readable in memory.
  files()->createDirectory("settings.json");
  EXPECT_FALSE(Settings::getInstance()->setString("version", "2"));
  EXPECT_EQ(takeProblems().size(), 1u);
  EXPECT_EQ(Settings::getInstance()->getString("version"), "2");
}

TEST_F(StorageTest, APropertyListHoldsItsScalarsAsText) {
  // Text is joined across the comment and the CDATA section, and its spaces are kept. Scalars stay
  // as written, so the real remains "0.50" and does not become 0.5.
  writeResource("a.plist", R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Example//DTD PLIST 1.0//EN" "plist.dtd">
<plist version="1.0"><dict>
  <key>text</key><string> a &amp; <!-- note --><![CDATA[<b>]]></string>
  <key>blank</key><string> </string>
  <key>empty</key><string/>
  <key>orphan</key>
  <key>integer</key><integer>-4</integer>
  <key>real</key><real>0.50</real>
  <key>no</key><false/>
  <key>list</key><array><true/><dict><key>inner</key><string>x</string></dict></array>
</dict></plist>)");
  const Dictionary* list = readPropertyList("a.plist");
  const std::map<std::string, std::string> expected{{"text", " a & <b>"}, {"blank", " "},   {"empty", ""},
                                                    {"integer", "-4"},    {"real", "0.50"}, {"no", "false"}};
  for (const auto& [key, text] : expected) EXPECT_EQ(list->getString(key), text) << key;
  // A key followed directly by another key has no value and is left out, without upsetting the
  // pairs after it.
  EXPECT_EQ(list->get("orphan"), nullptr);
  const Array* items = list->get<Array>("list");
  ASSERT_EQ(items->count(), 2);
  EXPECT_EQ(items->at<String>(0)->getValue(), "true");
  EXPECT_EQ(items->at<Dictionary>(1)->getString("inner"), "x");
}

TEST_F(StorageTest, ABrokenPropertyListIsEmptyAndLogged) {
  std::string deep = "<plist><dict><key>k</key>";
  // Nesting this deep could exhaust the stack of a reader that calls itself for each level, so it
  // has to be turned down like the other broken inputs.
  for (int i = 0; i < 100000; ++i) deep += "<array>";
  for (const std::string& content : {""s, "<plist><dict><key>k</key><string>"s, "<plist><array/></plist>"s, deep}) {
    writeResource("bad.plist", content);
    // The result is an empty dictionary, not null, so callers can use it without a check. That
    // also holds for the third input, which is well formed but has an array at its root.
    EXPECT_TRUE(readPropertyList("bad.plist")->empty());
    EXPECT_EQ(takeProblems().size(), 1u);
  }
}

}  // namespace
}  // namespace platform
