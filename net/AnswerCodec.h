#pragma once

#include <rapidjson/document.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The bytes of the game protocol: compressed request bodies, and answers that may come as zlib streams. Depends on
// zlib and RapidJSON alone, so that the fuzz target can take it as it is.
class AnswerCodec {
 public:
  AnswerCodec() = delete;

  // An inflated answer beyond this size is refused rather than grown further.
  static constexpr std::size_t kMaxInflatedSize = 64u << 20;

  // The zlib stream of the query followed by one NUL byte, as the servers expect a compressed body. Null when zlib
  // fails, which it does only when memory runs out.
  static std::optional<std::string> compressQuery(std::string_view query);

  // Whether the answer is to be inflated: always when compression is configured, else when it begins like a zlib
  // stream.
  static bool isCompressed(std::string_view body, bool useZipCompress);

  // The whole stream, into a buffer that grows as needed. Null, with the reason, for a stream that is corrupt, ends
  // early or inflates beyond the limit.
  static std::optional<std::string> inflate(std::string_view body, std::string& reason,
                                            std::size_t limit = kMaxInflatedSize);

  // One JSON document, read without recursion so that deep nesting cannot exhaust the stack. False, with the
  // reason, for anything else, an empty text included.
  static bool parse(std::string_view text, rapidjson::Document& document, std::string& reason);

  // The answer path as a whole: inflate when needed, then parse. The text is what was parsed, or the body as far as
  // it could be read.
  static bool decode(std::string_view body, bool useZipCompress, std::string& text, rapidjson::Document& document,
                     std::string& reason);
};
