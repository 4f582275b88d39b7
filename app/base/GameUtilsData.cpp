// GameUtils: JSON, XML and containers.

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#include <tinyxml2.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "app/base/GameUtils.h"
#include "platform/Containers.h"
#include "platform/FileUtils.h"
#include "platform/Log.h"

using platform::Array;
using rapidjson::Value;

namespace {

// One shared null that lives as long as the program, so the getters below can return a reference
// even when they find nothing, and calls such as SafeGetString(SafeGetValue(json, key)) need no
// check between them.
const Value& nullValue() {
  static const Value value;
  return value;
}

// Null unless the value is an object with that member.
const Value* findMember(const Value& json, const char* key) {
  // The type test has to come first, because FindMember may only be called on an object.
  if (!json.IsObject() || !key) return nullptr;
  const auto member = json.FindMember(key);
  return member == json.MemberEnd() ? nullptr : &member->value;
}

bool answers(const Value& json, int code) {
  // An object without "o" never matches, not even code 0. SafeGetInt also accepts the code as
  // text, so "12" answers 12.
  const Value* o = findMember(json, "o");
  return o && GameUtils::SafeGetInt(*o) == code;
}

}  // namespace

int GameUtils::SafeGetInt(const Value& json) {
  if (json.IsInt()) return json.GetInt();
  if (json.IsString()) return string2int(json.GetString());
  // Numbers outside int and fractions end up here: 3000000000 becomes 2147483647 and 2.9 becomes
  // 2. Booleans, null, objects and arrays give 0.
  return json.IsNumber() ? clampToInt(json.GetDouble()) : 0;
}

bool GameUtils::isIntegerWithin(const Value& json, long long low, long long high, long long* value) {
  long long number = 0;
  if (json.IsInt64()) {
    number = json.GetInt64();
  } else if (json.IsNumber()) {
    // A number written with a fraction part that is zero is still an integer; one beyond long long is not read.
    const double real = json.GetDouble();
    constexpr double kBeyond = 9223372036854775808.0;  // 2^63
    // The range is checked before the cast below, which would be undefined outside long long.
    // Written as a negation, the test also turns away NaN, for which both comparisons are false.
    // 12.0 passes, 12.5 does not.
    if (!(real >= -kBeyond && real < kBeyond) || real != std::trunc(real)) return false;
    number = static_cast<long long>(real);
  } else if (json.IsString()) {
    const char* text = json.GetString();
    const char* end = text + json.GetStringLength();
    // from_chars takes the sign and the digits alone, and tells a number beyond long long.
    const auto [stop, failure] = std::from_chars(text, end, number);
    // The whole text must be consumed: "12a" stops at the "a" and fails, while "" and "+5" already
    // fail inside from_chars.
    if (failure != std::errc() || stop != end) return false;
  } else {
    return false;
  }
  if (number < low || number > high) return false;
  if (value) *value = number;
  return true;
}

std::string GameUtils::SafeGetString(const Value& json) {
  if (json.IsString()) return {json.GetString(), json.GetStringLength()};
  long long number = 0;
  // Unsigned values are taken first, because those above the largest long long would be refused by
  // isIntegerWithin and lost.
  if (json.IsUint64()) return std::to_string(json.GetUint64());
  if (isIntegerWithin(json, std::numeric_limits<long long>::min(), std::numeric_limits<long long>::max(), &number)) {
    return std::to_string(number);
  }
  if (!json.IsNull()) {
    platform::logError("GameUtils::SafeGetString value type %d can`t transform 2 string", json.GetType());
  }
  return {};
}

std::string GameUtils::SafeGetString(const char* text) { return text ? text : ""; }

std::optional<int> GameUtils::SafeFindInt(const Value& value) {
  using Limits = std::numeric_limits<int>;
  // Numbers and texts are held to different rules. The number 3000000000 is accepted and limited
  // to 2147483647, but the text "3000000000" finds nothing, and neither does "12a", although
  // SafeGetInt alone would read 12 from it.
  if (value.IsNumber() || isIntegerWithin(value, Limits::min(), Limits::max())) return SafeGetInt(value);
  return std::nullopt;
}

std::optional<int> GameUtils::SafeFindInt(const Value& json, const char* key) {
  return SafeFindInt(SafeGetValue(json, key));
}

std::optional<std::string> GameUtils::SafeFindString(const Value& json, const char* key) {
  const Value& value = SafeGetValue(json, key);
  // IsInt is narrower than what SafeGetString can write: 12.0 or 3000000000 finds nothing here.
  if (value.IsString() || value.IsInt()) return SafeGetString(value);
  return std::nullopt;
}

std::optional<std::vector<int>> GameUtils::SafeFindVector(const Value& json, const char* key) {
  const Value& value = SafeGetValue(json, key);
  // An empty array still counts as found and gives an empty list, so callers can tell a list that
  // was emptied from one the answer left out.
  if (value.IsArray() || value.IsString() || value.IsInt()) return SafeGetVector(value);
  return std::nullopt;
}

std::optional<std::vector<std::string>> GameUtils::SafeFindStringVector(const Value& json, const char* key) {
  const Value& value = SafeGetValue(json, key);
  // Unlike SafeFindVector, a bare integer is not taken as a list of one entry.
  if (value.IsArray() || value.IsString()) return SafeGetStringVector(value);
  return std::nullopt;
}

bool GameUtils::SafeSetInt(const Value& json, const char* key, int& field) {
  const std::optional<int> value = SafeFindInt(json, key);
  if (value) field = *value;
  return value.has_value();
}

bool GameUtils::SafeSetString(const Value& json, const char* key, std::string& field) {
  std::optional<std::string> value = SafeFindString(json, key);
  // Moving the text out leaves the optional engaged, so has_value below still reports that the
  // field was set.
  if (value) field = std::move(*value);
  return value.has_value();
}

const Value* GameUtils::SafeFindObject(const Value& json, const char* key) {
  const Value& value = SafeGetValue(json, key);
  // The pointer leads into the caller's JSON and is valid only as long as that document is alive
  // and unchanged.
  return value.IsObject() ? &value : nullptr;
}

const Value* GameUtils::SafeFindArray(const Value& json, const char* key) {
  const Value& value = SafeGetValue(json, key);
  return value.IsArray() ? &value : nullptr;
}

std::vector<int> GameUtils::SafeGetVector(const Value& json) {
  if (json.IsString()) return splitStringAndTransform2IntVector(SafeGetString(json), ",");
  if (json.IsInt()) return {json.GetInt()};
  std::vector<int> ints;
  if (json.IsArray()) {
    // An unreadable element becomes 0 instead of being skipped, so positions are kept: [1, null,
    // 3] gives 1, 0, 3.
    for (const Value& element : json.GetArray()) ints.push_back(SafeGetInt(element));
  } else if (!json.IsNull()) {
    platform::logError("GameUtils::SafeGetVector value type %d can`t transform 2 vector", json.GetType());
  }
  return ints;
}

std::vector<std::string> GameUtils::SafeGetStringVector(const Value& json) {
  if (json.IsString()) return split(SafeGetString(json), ",");
  std::vector<std::string> texts;
  if (json.IsArray()) {
    // Here too each element keeps its index; an unreadable one becomes an empty text.
    for (const Value& element : json.GetArray()) texts.push_back(SafeGetString(element));
  } else if (!json.IsNull()) {
    platform::logError("GameUtils::SafeGetStringVector value type %d can`t transform 2 StringVector", json.GetType());
  }
  return texts;
}

const Value& GameUtils::SafeGetValue(const Value& json, const char* key) {
  if (!json.IsArray()) {
    const Value* member = findMember(json, key);
    return member ? *member : nullValue();
  }
  // Depth first through the nested arrays, in order, without recursion: a server's answer may nest deeper than the
  // stack goes. The stack holds where each array being walked goes on.
  std::vector<std::pair<Value::ConstValueIterator, Value::ConstValueIterator>> stack{{json.Begin(), json.End()}};
  while (!stack.empty()) {
    auto& [next, end] = stack.back();
    if (next == end) {
      stack.pop_back();
      continue;
    }
    // The position moves on before a nested array is pushed: emplace_back may reallocate the stack
    // and leave next and end dangling, so neither is used after it. Once the nested array is
    // finished, the walk resumes behind it.
    const Value& element = *next++;
    if (element.IsArray()) {
      // A null member does not end the search: in [{"a": null}, {"a": 5}] the key "a" gives 5.
      // Objects are checked for their own members only, not searched deeper.
      stack.emplace_back(element.Begin(), element.End());
    } else if (const Value* member = findMember(element, key); member && !member->IsNull()) {
      return *member;
    }
  }
  return nullValue();
}

const Value& GameUtils::GetOInJson(const Value& json, int code) {
  if (json.IsArray()) {
    for (const Value& element : json.GetArray()) {
      if (answers(element, code)) return element;
    }
  }
  // An array cannot pass this test, since findMember accepts objects only, so a combined answer
  // without a match gives the shared null.
  return answers(json, code) ? json : nullValue();
}

const Value& GameUtils::GetOInJsonOrFirst(const Value& json, int code) {
  const Value& element = GetOInJson(json, code);
  // A match is always an object, so null can only mean that nothing matched.
  if (!element.IsNull()) return element;
  if (!json.IsArray()) return json;
  // An empty array has no first element to index; the shared null is returned in its place.
  return json.Empty() ? element : json[0];
}

std::string GameUtils::jsonSerialize(const Value& json) {
  rapidjson::StringBuffer buffer;
  rapidjson::Writer writer(buffer);
  json.Accept(writer);
  return {buffer.GetString(), buffer.GetSize()};
}

std::string GameUtils::SafeGetString(const tinyxml2::XMLElement* element) {
  // GetText is null for an element without text, so a missing element and an empty one both read
  // as "".
  return SafeGetString(element ? element->GetText() : nullptr);
}

int GameUtils::SafeGetInt(const tinyxml2::XMLElement* element) { return string2int(SafeGetString(element)); }

float GameUtils::SafeGetFloat(const tinyxml2::XMLElement* element) { return string2float(SafeGetString(element)); }

void GameUtils::loadXMLFile(const std::string& path, tinyxml2::XMLDocument& document) {
  // Cleared before reading, so that a reused document keeps nothing of its former content when the
  // file is missing.
  document.Clear();
  const auto content = platform::FileUtils::getInstance()->readFile(path);
  if (!content) {
    platform::logError("file:%s isn`t exist!", path);
  } else if (document.Parse(content->data(), content->size()) != tinyxml2::XML_SUCCESS) {
    platform::logError("file:%s is not valid XML: %s", path, document.ErrorStr());
  }
}

Array* GameUtils::cloneArray(const Array* array) {
  Array* clone = Array::create();
  if (!array) return clone;
  // The copy is shallow: both arrays refer to the same element objects, and only the list itself
  // is independent.
  for (platform::Object* element : *array) clone->add(element);
  return clone;
}

void GameUtils::addAllDicElemToArray(const platform::Dictionary* dictionary, Array* array) {
  if (!dictionary) return;
  for (const auto& entry : *dictionary) array->add(entry.value);
}

Array* GameUtils::splitArray(const Array* array, int n) {
  Array* parts = Array::create();
  if (!array) return parts;
  Array* part = nullptr;
  for (platform::Object* element : *array) {
    // A part is created only when an element is waiting for it, so no part is empty: five elements
    // with n = 2 give 2, 2 and 1. As a part already holds at least one element when tested, an n
    // below 1 never matches its count.
    if (!part || part->count() == n) {
      part = Array::create();
      parts->add(part);
    }
    part->add(element);
  }
  return parts;
}

void GameUtils::addItemToArrayWithCapcityControl(platform::Object* object, Array* array, int capacity) {
  array->add(object);
  // One call drops at most one element, so an array already over the capacity keeps its length
  // instead of shrinking to it.
  if (array->count() > capacity) array->removeAt(0);
}

int GameUtils::getIntervalBelong(int value, const std::vector<int>& thresholds) {
  // The thresholds should ascend for the index to name an interval: with 10, 20, 30 the value 10
  // gives 0, 11 gives 1 and 31 gives 3.
  const auto found = std::find_if(thresholds.begin(), thresholds.end(), [&](int bound) { return bound >= value; });
  return static_cast<int>(found - thresholds.begin());
}
