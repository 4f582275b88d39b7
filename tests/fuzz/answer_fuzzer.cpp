// An input is one answer body as the transport receives it, behind a byte of flags: bit 0 compresses the rest first,
// bit 1 then cuts the stream at the point the second byte chooses, bit 2 is the "useZipCompress" setting. Mutated
// zlib streams soon stop being streams, so the flags keep whole and truncated ones coming.

#include <zlib.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "net/AnswerCodec.h"
#include "net/NetLog.h"

namespace {

std::string compressed(std::string_view text) {
  uLongf length = compressBound(static_cast<uLong>(text.size()));
  std::string stream(length, '\0');
  if (compress(reinterpret_cast<Bytef*>(stream.data()), &length, reinterpret_cast<const Bytef*>(text.data()),
               static_cast<uLong>(text.size())) != Z_OK) {
    std::abort();
  }
  stream.resize(length);
  return stream;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const uint8_t flags = data[0];
  const uint8_t cut = data[1];
  const std::string_view answer(reinterpret_cast<const char*>(data + 2), size - 2);
  std::string body(answer);
  bool truncated = false;
  if (flags & 1) {
    body = compressed(answer);
    if (flags & 2) {
      const size_t length = body.size() * cut / 256;
      truncated = length < body.size();
      body.resize(length);
    }
  }

  std::string reason;
  const bool inflated = AnswerCodec::toText(body, flags & 4, reason);
  // A whole stream gives back exactly what was compressed.
  if ((flags & 1) && !truncated && inflated && !body.empty() && body != answer) std::abort();
  NetLog::answerLine(body);
  rapidjson::Document document;
  const bool parsed = inflated && AnswerCodec::parseInPlace(body, document, reason);
  // A part of a stream never passes for an answer.
  if (parsed && truncated) std::abort();
  if (!parsed && reason.empty()) std::abort();
  return 0;
}
