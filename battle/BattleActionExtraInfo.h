#pragma once

#include <rapidjson/document.h>

#include <string>

#include "platform/Containers.h"
#include "platform/JsonDepth.h"
#include "platform/Object.h"

enum BattleActionExtraInfoType {
  BATTLE_EXTRA_INFO_INT = 0,
  BATTLE_EXTRA_INFO_STRING = 1,
  BATTLE_EXTRA_INFO_OBJECT = 2,
  BATTLE_EXTRA_INFO_ARRAY = 3,
};

// The "bo" value of a result unit: an integer, a text, an object of named values or an array of values. Texts stay
// texts: "5" is not read as a number until someone asks for one.
class BattleActionExtraInfo : public platform::Object {
 public:
  // Arrays and objects below this many levels are left out.
  static constexpr int kMaxDepth = platform::kMaxJsonDepth;

  // Null for an empty text and for JSON values of other kinds (null, booleans, real numbers).
  static BattleActionExtraInfo* create(const rapidjson::Value& value) { return create(value, 1); }
  static BattleActionExtraInfo* create(BattleActionExtraInfoType type);

  BattleActionExtraInfoType getType() const { return type_; }
  int getInt() const;
  std::string getString() const;
  void setData(int value);
  void setData(const std::string& value);

  bool hasProperty(const std::string& name) const;
  BattleActionExtraInfo* getProperty(const std::string& name) const;
  void setProperty(const std::string& name, BattleActionExtraInfo* value);

  int getSize() const;
  void pushBack(BattleActionExtraInfo* value);
  BattleActionExtraInfo* getArrayElement(int index) const;

  void transform2Json(rapidjson::Document::AllocatorType& allocator, rapidjson::Value& value) const;

 private:
  // The value at that level of nesting, the outermost being 1: null past kMaxDepth, so that the recursion stays
  // bounded whatever the answer holds.
  static BattleActionExtraInfo* create(const rapidjson::Value& value, int depth);
  bool isObject() const;
  bool isArray() const;

  BattleActionExtraInfoType type_ = BATTLE_EXTRA_INFO_INT;
  int intValue_ = 0;
  std::string stringValue_;
  platform::Ref<platform::Dictionary> object_;
  platform::Ref<platform::Array> array_;
};
