#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The texts of the network log, with the secrets a request or an answer can carry shown as "***": passwords, the
// login key, signatures, device ids, purchase receipts and the account tokens of channel logins.
class NetLog {
 public:
  NetLog() = delete;

  // Longer lines are replaced by kTooLong, so that long answers cost no log output.
  static constexpr std::size_t kLongestLine = 16383;
  static constexpr const char* kTooLong = "the msg is too long to log";

  // The query with the values of its secret pairs masked; the request code decides which pairs are secret.
  static std::string maskQuery(std::string_view code, std::string_view query);
  // The answer text with the values of its secret members masked. Works on the text, so that an answer that is not
  // JSON is masked as far as it can be read.
  static std::string maskAnswer(std::string_view text);
  static std::string fit(std::string line);
  // The line of an answer: "<<-----" and the masked text, fitted. An answer that is too long to log as it came is
  // not masked first, so that a long answer costs no copy of itself.
  static std::string answerLine(std::string_view text);
};
