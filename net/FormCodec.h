#pragma once

#include <string>
#include <string_view>

// Values of a form-encoded query. Request values may hold any text (chat messages, nicknames, gift codes), so each
// value is encoded on its way out and decoded where the client reads a query back.
class FormCodec {
 public:
  FormCodec() = delete;

  // Letters, digits, "-", ".", "_", "~" and "," stay as they are (id lists are joined with ","), a space becomes
  // "+", every other byte "%XX".
  static std::string encode(std::string_view value);
  // "+" becomes a space and "%XX" its byte; a "%" not followed by two hex digits is kept as it is.
  static std::string decode(std::string_view value);
};
