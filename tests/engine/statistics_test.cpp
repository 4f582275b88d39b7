/*
 * Checks the record of a finished battle: the MD5 routine, the digest that signs the casts, and
 * the text form of the record.
 */
#include <gtest/gtest.h>

#include "engine/BattleStatisticsInfo.h"
#include "engine/Md5.h"

namespace {

// The 62-character text leaves no room in its 64-byte block for the padding and length, which need
// at least 9 bytes, and the 80-character text fills more than one block, so both cover input that
// needs a second block.
TEST(BattleStatistics, Md5MatchesTheVectorsOfRfc1321) {
  const std::pair<const char*, const char*> kCases[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"a", "0cc175b9c0f1b6a831c399e269772661"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
      {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
      {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
       "57edf4a22be3c955ac49da2e2107b67a"},
  };
  for (const auto& [text, digest] : kCases) EXPECT_EQ(Md5Hex(text), digest) << text;
}

// The server computes the same value: a golden digest, not the formula again. It holds for the default salt only.
TEST(BattleStatistics, TheDigestSignsTheBattleIdTheSaltAndEveryCast) {
  // Skips the test in a build with another salt, where the digests below could not match.
  if (BattleStatisticsInfo::Salt() != "fake@test@salt00") GTEST_SKIP() << "built with another salt";
  EXPECT_EQ(BattleStatisticsInfo::Digest(7, {}), "728115ed2d15cac3368e26019ddccc8b");
  EXPECT_EQ(BattleStatisticsInfo::Digest(42, {1008002, 1005003, 1005003}), "04f3a2d1baa5ba176fc1a44155769a1b");
  // The same three casts in another order must give a different digest, so order is part of what
  // is signed.
  EXPECT_NE(BattleStatisticsInfo::Digest(42, {1005003, 1008002, 1005003}), "04f3a2d1baa5ba176fc1a44155769a1b");
}

TEST(BattleStatistics, TheRecordHasItsUploadForm) {
  // Each spell code is followed by a comma, the last one too, whereas the triples in "c" are
  // joined by "-" with none at the end. Without casts or triples the key stays, with an empty
  // text.
  const std::pair<BattleStatisticsInfo, const char*> kCases[] = {
      {{12, {{31, 120, 300}, {8, 0, 150}}, kSide1, "f00d", {1005003, 1008002}},
       R"({"r":"12","w":"1","spell":"1005003,1008002,","sc":"f00d","c":"31,120,300-8,0,150"})"},
      {{30, {{5, 10, 20}}, kSide2, "f00d", {}}, R"({"r":"30","w":"2","spell":"","sc":"f00d","c":"5,10,20"})"},
      {{1, {}, kSide2, "f00d", {1005003}}, R"({"r":"1","w":"2","spell":"1005003,","sc":"f00d","c":""})"},
  };
  for (const auto& [record, text] : kCases) EXPECT_EQ(record.Serialize(), text);
}

}  // namespace
