/*
 * Checks without a server how queries are compressed and how answers are inflated and parsed.
 * Streams built by the test server's zlib helpers go into AnswerCodec, whose functions tell
 * failure by their result and explain it in a reason text. The table of cases sends one string
 * through both steps of the answer path, toText() and then parseInPlace().
 */
#include <gtest/gtest.h>

#include "net/AnswerCodec.h"
#include "server/TestGameServer.h"

namespace {

using testserver::zlibCompress;

TEST(AnswerCodec, AQueryIsCompressedWithItsTerminatingNul) {
  const std::string query = "o=15010&record=[1,2]&key=K";
  const std::string compressed = AnswerCodec::compressQuery(query).value();
  // A zlib stream with the usual 32 KB window begins with the byte 0x78, which is 'x'.
  EXPECT_EQ(compressed.front(), 'x');
  EXPECT_EQ(testserver::zlibInflate(compressed), query + '\0');
}

TEST(AnswerCodec, AnAnswerInflatesWhateverItsRatio) {
  // Some thousand times its compressed size: far beyond any fixed multiple of it.
  std::string answer = "[{\"status\":0,\"list\":[";
  for (int i = 0; i < 200000; ++i) answer += "0,0,0,0,";
  answer += "0]}]";
  const std::string compressed = zlibCompress(answer);
  ASSERT_GT(answer.size(), 500 * compressed.size());
  std::string reason;
  EXPECT_EQ(AnswerCodec::inflate(compressed, reason), answer);

  EXPECT_EQ(AnswerCodec::inflate(compressed, reason, 4096), std::nullopt);
  EXPECT_EQ(reason, "the answer inflates beyond 4096 bytes");
}

// The longest cuts lack only bytes of the closing checksum, when all the text may already be
// inflated; they must fail too.
TEST(AnswerCodec, APartOfAStreamNeverPassesForTheWhole) {
  const std::string compressed = zlibCompress(R"([{"status":0,"key":"abc","list":[1,2,3,4,5,6,7,8,9]}])");
  for (size_t length = 0; length < compressed.size(); ++length) {
    std::string reason;
    EXPECT_EQ(AnswerCodec::inflate(compressed.substr(0, length), reason), std::nullopt) << length;
    EXPECT_NE(reason, "") << length;
  }
}

// An answer is read in its own buffer: the document's texts point into it, not into copies of them.
TEST(AnswerParse, TheDocumentsTextsStayInTheReceivedBuffer) {
  // Not const, because parsing rewrites it: the escaped quote is resolved in place. The string
  // must outlive the document and stay unchanged while its texts are read.
  std::string text = R"([{"status":0,"s":"a\"b"}])";
  rapidjson::Document document;
  std::string reason;
  ASSERT_TRUE(AnswerCodec::parseInPlace(text, document, reason)) << reason;
  const char* read = document[0]["s"].GetString();
  EXPECT_STREQ(read, "a\"b");
  EXPECT_GE(read, text.data());
  EXPECT_LT(read, text.data() + text.size());
}

struct DecodeCase {
  const char* name;
  std::string body;
  // When true, a plain body is refused. When false, both kinds are accepted, and a body of just
  // "x" is already taken for a compressed one.
  bool useZipCompress;
  bool parsed;
  std::string reason;  // Its start.
};

// GoogleTest calls this to print a row; the name stands in for bodies that may be binary or very
// long.
void PrintTo(const DecodeCase& row, std::ostream* out) { *out << row.name; }

class AnswerDecodeTest : public testing::TestWithParam<DecodeCase> {};

TEST_P(AnswerDecodeTest, InflatesWhenNeededThenParses) {
  const DecodeCase& row = GetParam();
  std::string text = row.body;
  rapidjson::Document document;
  std::string reason;
  // The answer path: the body becomes the text, which is then parsed in place.
  EXPECT_EQ(AnswerCodec::toText(text, row.useZipCompress, reason) && AnswerCodec::parseInPlace(text, document, reason),
            row.parsed);
  // An empty expected reason matches any text here, so successful rows check below that none was
  // given.
  EXPECT_TRUE(reason.starts_with(row.reason)) << reason;
  if (row.parsed) {
    EXPECT_EQ(reason, "");
    EXPECT_TRUE(document.IsArray() || document.IsObject());
  }
}

const std::string kAnswer = R"([{"status":0}])";

// Flips four bits of the middle byte and keeps the length; needs at least one byte. The row using
// it expects only the common start of the reasons for compressed answers.
std::string corrupted(std::string bytes) {
  bytes[bytes.size() / 2] ^= 0x55;
  return bytes;
}

// nested(2) is "[[]]". Objects count as levels too: the row past the limit has an array, an object
// and 63 more arrays, 65 levels against 64.
std::string nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// That many zeros, separated by commas.
std::string manyZeros(std::size_t count) {
  std::string zeros;
  zeros.reserve(2 * count);
  for (std::size_t i = 0; i < count; ++i) zeros += i == 0 ? "0" : ",0";
  return zeros;
}

// The enclosing array counts as a value itself: kMaxValues zeros inside it are one too many, and
// one zero fewer meets the limit of 2097152 exactly.
INSTANTIATE_TEST_SUITE_P(
    Answers, AnswerDecodeTest,
    testing::Values(
        DecodeCase{"Plain", kAnswer, false, true, ""}, DecodeCase{"Compressed", zlibCompress(kAnswer), false, true, ""},
        DecodeCase{"CompressedAsConfigured", zlibCompress(kAnswer), true, true, ""},
        DecodeCase{"PlainWhereCompressionIsConfigured", kAnswer, true, false, "the compressed answer is corrupt"},
        DecodeCase{"CompressedWithItsNul", zlibCompress(kAnswer + '\0'), false, true, ""},
        DecodeCase{"Empty", "", false, false, "The document is empty."},
        DecodeCase{"EmptyWhereCompressionIsConfigured", "", true, false, "the compressed answer ends early"},
        DecodeCase{"JustTheFirstByte", "x", false, false, "the compressed answer ends early"},
        DecodeCase{"Corrupt", corrupted(zlibCompress(kAnswer + kAnswer)), false, false, "the compressed answer "},
        DecodeCase{"TextAfterTheDocument", kAnswer + "[]", false, false,
                   "The document root must not be followed by other values."},
        DecodeCase{"NestedToTheLimit", nested(AnswerCodec::kMaxDepth), false, true, ""},
        DecodeCase{"NestedPastTheLimit", "[{\"a\":" + nested(AnswerCodec::kMaxDepth - 1) + "}]", false, false,
                   "the answer nests deeper than 64 levels"},
        DecodeCase{"DeeplyNested", nested(200000), false, false, "the answer nests deeper than 64 levels"},
        DecodeCase{"TooManyValues", "[" + manyZeros(AnswerCodec::kMaxValues) + "]", false, false,
                   "the answer holds more than 2097152 values"},
        DecodeCase{"ValuesToTheLimit", "[" + manyZeros(AnswerCodec::kMaxValues - 1) + "]", false, true, ""},
        // Brackets inside texts, also after an escaped quote, are no nesting.
        DecodeCase{"BracketsInTexts", "[{\"s\":\"\\\"" + nested(100) + "\"}]", false, true, ""}),
    [](const testing::TestParamInfo<DecodeCase>& info) { return info.param.name; });

}  // namespace
