#pragma once

#include <rapidjson/document.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/JsonDepth.h"

// The bytes of the game protocol: compressed request bodies, and answers that may come as zlib streams. Depends on
// zlib and RapidJSON alone, so that the fuzz target can take it as it is.
class AnswerCodec {
 public:
  AnswerCodec() = delete;

  // An inflated answer beyond this size is refused rather than grown further.
  static constexpr std::size_t kMaxInflatedSize = 64u << 20;
  // Arrays and objects nested deeper than this make the answer unreadable. The game's answers nest a handful of
  // levels.
  static constexpr int kMaxDepth = platform::kMaxJsonDepth;
  // More values than this make the answer unreadable too: a 64 MiB answer of tiny values would otherwise take
  // gigabytes as a document. The game's largest answers hold some thousands.
  static constexpr std::size_t kMaxValues = 1u << 21;

  // The zlib stream of the query followed by one NUL byte, as the servers expect a compressed body. Null when zlib
  // fails, which it does only when memory runs out.
  static std::optional<std::string> compressQuery(std::string_view query);

  // Whether the answer is to be inflated: always when compression is configured, else when it begins like a zlib
  // stream.
  static bool isCompressed(std::string_view body, bool useZipCompress);

  // The whole stream, into a buffer that grows as needed. Null, with the reason, for a stream that is corrupt, ends
  // early or inflates beyond the limit. Only the inflated size is bounded, never its ratio to the received size: a
  // buffer of a fixed multiple of it (20 times, say) would lose the long, repetitive answers (card lists, battle
  // records) that compress far better than that.
  static std::optional<std::string> inflate(std::string_view body, std::string& reason,
                                            std::size_t limit = kMaxInflatedSize);

  // The answer's text from the body as received, in the body's place: inflated when it is compressed, kept as it is
  // otherwise. False, with the reason, for a stream that cannot be inflated; the body is then empty.
  static bool toText(std::string& body, bool useZipCompress, std::string& reason);
  // One JSON document, read without recursion so that deep nesting cannot exhaust the stack, and nested no deeper
  // than kMaxDepth. The text is parsed in its own buffer, without a copy: the parse changes the text, and the
  // document's strings point into it, so the text must outlive the document. False, with the reason, for anything
  // else, an empty text included.
  static bool parseInPlace(std::string& text, rapidjson::Document& document, std::string& reason);
  // Whether the arrays and objects of the text nest no deeper than the limit and it holds no more values than the
  // other, counted on the text itself (brackets and commas inside strings do not count), so that such an answer is
  // refused before any of it is built. Members count as two values, their name and their value.
  static bool fitsWithin(std::string_view text, int depthLimit, std::size_t valueLimit, std::string& reason);
};
