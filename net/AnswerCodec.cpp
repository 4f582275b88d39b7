/*
 * Compresses request bodies and turns received answers into RapidJSON documents. An answer passes
 * through toText(), which calls inflate() if isCompressed() says so, and then through
 * parseInPlace(), which lets fitsWithin() scan the text before anything is built. The steps share
 * no state; those for answers report a failure's cause through the caller's reason string.
 */
#include "net/AnswerCodec.h"

#include <rapidjson/error/en.h>
#include <zlib.h>

#include <algorithm>
#include <climits>

std::optional<std::string> AnswerCodec::compressQuery(std::string_view query) {
  const uLong length = static_cast<uLong>(query.size() + 1);  // With the terminating NUL.
  const std::string source = std::string(query) + '\0';
  // The worst case for this length; compress() then overwrites size with the bytes really written,
  // hence the resize below.
  uLongf size = compressBound(length);
  std::string compressed(size, '\0');
  if (compress(reinterpret_cast<Bytef*>(compressed.data()), &size, reinterpret_cast<const Bytef*>(source.data()),
               length) != Z_OK) {
    return std::nullopt;
  }
  compressed.resize(size);
  return compressed;
}

// A zlib stream with the usual 32 KB window starts with byte 0x78, which is 'x', and no JSON text
// can start with that letter.
bool AnswerCodec::isCompressed(std::string_view body, bool useZipCompress) {
  return useZipCompress || (!body.empty() && body.front() == 'x');
}

std::optional<std::string> AnswerCodec::inflate(std::string_view body, std::string& reason, std::size_t limit) {
  // zlib counts its input in a uInt, so a longer body would have its length cut.
  if (body.size() > UINT_MAX) {
    reason = "the compressed answer is too long";
    return std::nullopt;
  }
  z_stream stream{};
  if (inflateInit(&stream) != Z_OK) {
    reason = "zlib could not start";
    return std::nullopt;
  }
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(body.data()));
  stream.avail_in = static_cast<uInt>(body.size());
  std::string inflated;
  int status = Z_OK;
  while (status == Z_OK) {
    const std::size_t used = inflated.size();
    if (used >= limit) break;
    // The buffer grows to 4096, 8192, 16384 bytes and so on, doubling what is filled but stopping
    // at the limit.
    inflated.resize(std::min(limit, std::max<std::size_t>(used * 2, 4096)));
    stream.next_out = reinterpret_cast<Bytef*>(inflated.data() + used);
    stream.avail_out = static_cast<uInt>(std::min<std::size_t>(inflated.size() - used, UINT_MAX));
    status = ::inflate(&stream, Z_NO_FLUSH);
    inflated.resize(used + (stream.next_out - reinterpret_cast<Bytef*>(inflated.data() + used)));
    // Z_BUF_ERROR with room left in the buffer means the input ran out before the stream's end.
    if (status == Z_BUF_ERROR && stream.avail_out > 0) break;
    // Here the output buffer was merely full, so the loop goes on with a larger one.
    if (status == Z_BUF_ERROR) status = Z_OK;
  }
  if (status == Z_OK && inflated.size() >= limit) {
    reason = "the answer inflates beyond " + std::to_string(limit) + " bytes";
  } else if (status == Z_BUF_ERROR || status == Z_OK) {
    reason = "the compressed answer ends early";
  } else if (status != Z_STREAM_END) {
    reason = std::string("the compressed answer is corrupt: ") + (stream.msg ? stream.msg : zError(status));
  }
  // The loop is left by break rather than return, so the stream's memory is released on failure
  // too.
  inflateEnd(&stream);
  if (status == Z_STREAM_END) return inflated;
  return std::nullopt;
}

// The count starts at 1 for the root, and an opening bracket stands for its first element:
// {"a":[1,2]} gives 1, then 2 at the brace, 3 at the colon, 4 at the bracket and 5 at the comma.
// An empty array or object therefore counts one too many.
bool AnswerCodec::fitsWithin(std::string_view text, int depthLimit, std::size_t valueLimit, std::string& reason) {
  int depth = 0;
  std::size_t values = 1;
  bool inString = false;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char c = text[at];
    if (inString) {
      if (c == '\\') {
        // Skips the escaped character, so that an escaped quote does not end the string.
        ++at;
      } else if (c == '"') {
        inString = false;
      }
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      ++values;
      if (++depth > depthLimit) {
        reason = "the answer nests deeper than " + std::to_string(depthLimit) + " levels";
        return false;
      }
    } else if (c == ']' || c == '}') {
      --depth;
    } else if ((c == ',' || c == ':') && ++values > valueLimit) {
      reason = "the answer holds more than " + std::to_string(valueLimit) + " values";
      return false;
    }
  }
  return true;
}

bool AnswerCodec::toText(std::string& body, bool useZipCompress, std::string& reason) {
  if (!isCompressed(body, useZipCompress)) return true;
  std::optional<std::string> inflated = inflate(body, reason);
  body = inflated ? std::move(*inflated) : std::string();
  return inflated.has_value();
}

bool AnswerCodec::parseInPlace(std::string& text, rapidjson::Document& document, std::string& reason) {
  if (!fitsWithin(text, kMaxDepth, kMaxValues, reason)) {
    document.SetNull();
    return false;
  }
  // The buffer of a std::string ends in a NUL, which ends the parse as the end of the text does.
  document.ParseInsitu<rapidjson::kParseIterativeFlag>(text.data());
  if (!document.HasParseError()) return true;
  reason = std::string(rapidjson::GetParseError_En(document.GetParseError())) + " at offset " +
           std::to_string(document.GetErrorOffset());
  return false;
}
