#pragma once

#include <string>
#include <string_view>
#include <vector>

// The text's leading decimal integer (white space, an optional sign, digits); 0 when there is none.
int LeadingInt(std::string_view text);

// Appends the pieces between the separators. An empty last piece is dropped: "1,,2" has three pieces, "1,2," two.
void SplitString(const std::string& text, std::vector<std::string>& out, const std::string& separator);

// The leading integer of every piece.
std::vector<int> SplitInts(const std::string& text, const std::string& separator = ",");

std::string JoinInts(const std::vector<int>& values);

// Writes one JSON object the way the engine's texts look: keys in the order added, no spaces, numbers quoted.
class JsonObjectText {
 public:
  JsonObjectText& Add(std::string_view key, int number);
  JsonObjectText& Add(std::string_view key, std::string_view text);
  // `json` is written as it stands.
  JsonObjectText& AddJson(std::string_view key, std::string_view json);
  std::string Text() const { return "{" + members_ + "}"; }

 private:
  std::string members_;
};
