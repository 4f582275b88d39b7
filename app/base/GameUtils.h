#pragma once

#include <rapidjson/fwd.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "app/base/GameConfig.h"
#include "platform/Geometry.h"
#include "platform/Scheduler.h"

namespace platform {
class Array;
class Dictionary;
class DrawNode;
class Node;
class Sprite;
}  // namespace platform

namespace platform::ui {
class Widget;
}  // namespace platform::ui

namespace tinyxml2 {
class XMLDocument;
class XMLElement;
}  // namespace tinyxml2

inline constexpr int kSecondsPerMinute = 60;
inline constexpr int kSecondsPerHour = 3600;
inline constexpr int kSecondsPerDay = 86400;

// The state of a card or skill thumbnail slot.
enum class CARD_STATUS { kNormal = 1, kEmpty = 2, kLocked = 3 };

enum class FileExtension { kJpg = 0, kPng = 1 };

class GameUtils {
 public:
  GameUtils() = delete;

  // Numbers, texts and vectors.

  // The format holds one integer conversion; null means "%d".
  static std::string int2string(int value, const char* format = nullptr);
  // The leading number of the text; 0 when there is none.
  static int string2int(std::string_view text);
  static float string2float(std::string_view text);
  // Server numbers, the figures computed from them and sums of them taken wide (long long) can leave int: the fraction
  // is dropped and what is beyond int is limited to it (a NaN is 0), where a plain cast would be undefined.
  static int clampToInt(double value);
  // Replaces every occurrence; a replacement is never scanned again.
  static void stringReplace(std::string& text, std::string_view from, std::string_view to);
  // Keeps empty pieces, but an empty text has no pieces at all. An empty separator splits nothing.
  static std::vector<std::string> split(std::string_view text, std::string_view separator);
  static std::string join(const std::vector<std::string>& texts, std::string_view separator);
  static std::string StringVector2String(const std::vector<std::string>& texts);
  // Appends to the integers.
  static void transformStringVector2IntVector(const std::vector<std::string>& texts, std::vector<int>& ints);
  static std::vector<int> splitStringAndTransform2IntVector(std::string_view text, std::string_view separator);
  // "x,y" in whole numbers.
  static platform::Point transformString2Point(std::string_view text);

  // The first position of the value at or after the start; -1 when there is none.
  template <class T>
  static int indexOf(const std::vector<T>& list, const std::type_identity_t<T>& value, int start = 0) {
    const auto found = std::find(list.begin() + std::clamp(start, 0, static_cast<int>(list.size())), list.end(), value);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
  }

  // Removes the first occurrence only.
  template <class T>
  static void deleteElemFromVector(std::vector<T>& list, const std::type_identity_t<T>& value) {
    if (const int index = indexOf(list, value); index >= 0) list.erase(list.begin() + index);
  }

  // Bits written as decimal digits, the way the server sends star flags. For values that are not negative.

  // The lowest bit comes first: 6 gives 011, that is 11.
  static int decimalToBinary(int n);
  // The last digit is bit 0, or the first one when reversed.
  static int binaryToDecimal(int n, bool reversed);
  static int getSomeNumCountFromBinary(int digit, int n);

  // JSON and XML getters. A missing or mistyped value gives 0, an empty text or an empty list.

  // A number with a fraction is truncated, one beyond the range of int is limited to it.
  static int SafeGetInt(const rapidjson::Value& json);
  // Whether the value is an integer from low to high: a number without a fraction (12 and 12.0 alike), or the text
  // of one (an optional "-" and digits), as the engine and the handlers read them. The one reading of an integer that
  // an answer must hold: a member of any other form counts as absent. Writes the integer to value when it is one.
  static bool isIntegerWithin(const rapidjson::Value& json, long long low, long long high, long long* value = nullptr);
  // Any integer number is written in decimal, however the answer wrote it (3000000000, 12.0).
  static std::string SafeGetString(const rapidjson::Value& json);
  static std::string SafeGetString(const char* text);
  // A member that sets a value the client holds, found as SafeGetValue finds it: nothing when it is absent, null or
  // of another type, so that an answer leaving it out keeps what is held instead of writing 0 or an empty text. An
  // integer is a number (read as SafeGetInt reads it) or the text of one; a text is a text or an integer; a list is an
  // array or a text of "," separated entries, as SafeGetVector and SafeGetStringVector read them.
  static std::optional<int> SafeFindInt(const rapidjson::Value& json, const char* key);
  static std::optional<int> SafeFindInt(const rapidjson::Value& value);
  static std::optional<std::string> SafeFindString(const rapidjson::Value& json, const char* key);
  static std::optional<std::vector<int>> SafeFindVector(const rapidjson::Value& json, const char* key);
  static std::optional<std::vector<std::string>> SafeFindStringVector(const rapidjson::Value& json, const char* key);
  // The field takes the member's value when SafeFindInt or SafeFindString finds one, and is left as it is otherwise;
  // whether it was set.
  static bool SafeSetInt(const rapidjson::Value& json, const char* key, int& field);
  static bool SafeSetString(const rapidjson::Value& json, const char* key, std::string& field);
  // The member when it is an object, or an array; null otherwise.
  static const rapidjson::Value* SafeFindObject(const rapidjson::Value& json, const char* key);
  static const rapidjson::Value* SafeFindArray(const rapidjson::Value& json, const char* key);
  // From an array, a text separated by "," or a single integer.
  static std::vector<int> SafeGetVector(const rapidjson::Value& json);
  static std::vector<std::string> SafeGetStringVector(const rapidjson::Value& json);
  // An object's member; for an array, the first such member found among its elements, depth first.
  static const rapidjson::Value& SafeGetValue(const rapidjson::Value& json, const char* key);
  // The answer whose "o" is the request code: the object itself or an element of a combined answer.
  static const rapidjson::Value& GetOInJson(const rapidjson::Value& json, int code);
  // As GetOInJson, but when no element names the request, the answer's first element (or the object itself): an
  // answer without "o" is still the answer to the request, a refusal included.
  static const rapidjson::Value& GetOInJsonOrFirst(const rapidjson::Value& json, int code);
  static std::string jsonSerialize(const rapidjson::Value& json);

  static std::string SafeGetString(const tinyxml2::XMLElement* element);
  static int SafeGetInt(const tinyxml2::XMLElement* element);
  static float SafeGetFloat(const tinyxml2::XMLElement* element);
  // A missing or malformed file is logged and leaves the document empty.
  static void loadXMLFile(const std::string& path, tinyxml2::XMLDocument& document);

  // Time texts in the language's formats.

  static std::string getHMSTimeString(int hours, int minutes, int seconds);
  static std::string getHMSTimeString(int seconds);
  static std::string getMSTimeString(int minutes, int seconds);
  // Whole hours are dropped.
  static std::string getMSTimeString(int seconds);
  static std::string getDHMSTimeString(int days, int hours, int minutes, int seconds);
  static std::string getDHMSTimeString(int seconds);
  // A month without a name fails an assertion and is shown as its number.
  static std::string getYMDTimeString(int year, int month, int day);

  // Containers. New arrays are autoreleased.

  static platform::Array* cloneArray(const platform::Array* array);
  static void addAllDicElemToArray(const platform::Dictionary* dictionary, platform::Array* array);
  // Sub-arrays of n elements, the last one holding the rest; with n below 1 that is everything.
  static platform::Array* splitArray(const platform::Array* array, int n);
  // Appends the object and drops the oldest element when the array has grown beyond the capacity.
  static void addItemToArrayWithCapcityControl(platform::Object* object, platform::Array* array, int capacity);
  // The index of the first threshold that is at least the value; the number of thresholds when none is.
  static int getIntervalBelong(int value, const std::vector<int>& thresholds);

  // Nodes and scheduling.

  // Runs once on the main scheduler, wherever the target then is, provided it is still alive. While the call is
  // pending, asking for it again changes nothing.
  static void delayCall(float delay, const platform::TickCallback& callback);
  // The node's box in world coordinates, or in the space of the second node.
  static platform::Rect getNodeRect(const platform::Node* node, const platform::Node* relativeTo = nullptr);
  // A widget's box, unscaled, in world coordinates; with a second widget, in the space of its renderer and at its
  // renderer's scale.
  static platform::Rect getNodeRect(const platform::ui::Widget* widget, platform::ui::Widget* relativeWidget);
  // Converts the point in place and answers it too.
  static platform::Point transformPointCoordinates(platform::Point& point, const platform::Node* from,
                                                   const platform::Node* to);
  static bool isNodeVisible(const platform::Node* node);
  // The point is in the node's space; an all-zero rectangle stands for the node's whole content.
  static bool isNodeTouched(const platform::Node* node, platform::Point point, platform::Rect area = {});
  static void putPointIntoRect(platform::Point& point, platform::Rect rect);
  // The node keeps its z-order, tag, actions and schedules.
  static void changeParent(platform::Node* node, platform::Node* newParent);
  // Every child widget, the last one first.
  static void moveAllChildrenTo(platform::ui::Widget* from, platform::ui::Widget* to);
  // The smallest left and bottom edges and the largest right and top edges of the child widgets, in the widget's
  // space: the rectangle's width and height hold the right and top edges, not a width and a height. No children give
  // the zero rectangle.
  static platform::Rect getChildrenArea(const platform::ui::Widget* widget);
  static void drawRectForDrawNode(platform::DrawNode* drawNode, platform::Size size, platform::ColorF fill,
                                  float borderWidth, platform::ColorF borderColor);
  // A null file empties the sprite; when neither file loads the sprite stays as it is.
  static void changeSpriteTexture(platform::Sprite* sprite, const char* file, const char* fallback = nullptr);

  // Resources.

  // The number of frames in a sprite sheet.
  static int getFrameCountWithFile(const std::string& file);
  // Whether a name the server sends may become part of a file name: one letter, digit or "_" at least, and nothing
  // else (no dots, slashes or spaces).
  static bool isSafeFileName(std::string_view name);
  // The name when it is safe, else the fallback (an image every build has, such as "Unknown").
  static std::string safeFileName(std::string_view name, std::string_view fallback);
  static std::string getFilePathFromCardFolder(const std::string& name, CARD_SIZE size, FileExtension extension);
  static std::string getFilePathFromSkillFolder(const std::string& name, CARD_SIZE size);
  static std::string getFilePathFromPlayerIconFolder(const std::string& name);
  // Head icons come in one size and format, so the further arguments make no difference.
  static std::string getFilePathFromPlayerIconFolder(const std::string& name, CARD_SIZE size, bool flag);
  static std::string getFilePathFromVipIconFolder(int level);
  static std::string GetCardStatusAddress(CARD_STATUS status, CARD_SIZE size);
  static std::string GetSkillStatusAddress(CARD_STATUS status, CARD_SIZE size);
};
