/*
 * Turns the nested extra value of a result unit into a tree of typed nodes and back into JSON.
 * Parsing recurses through create, which makes a node of the fitting type and fills it from its
 * children; transform2Json walks such a tree in the other direction. A node's type decides which
 * storage is in use, so the accessors check it first and answer a wrong type with a logged error
 * and a neutral result.
 */
#include "battle/BattleActionExtraInfo.h"

#include "app/base/GameUtils.h"
#include "platform/Log.h"

BattleActionExtraInfo* BattleActionExtraInfo::create(BattleActionExtraInfoType type) {
  auto* info = platform::make<BattleActionExtraInfo>();
  info->type_ = type;
  // The container that fits the type is created and the other stays null, so the type must be
  // checked before object_ or array_ is touched.
  if (type == BATTLE_EXTRA_INFO_OBJECT) info->object_ = platform::Dictionary::create();
  if (type == BATTLE_EXTRA_INFO_ARRAY) info->array_ = platform::Array::create();
  return info;
}

BattleActionExtraInfo* BattleActionExtraInfo::create(const rapidjson::Value& value, int depth) {
  // IsInt accepts 32-bit signed integers, so a larger one such as 3000000000 falls through to the
  // null at the end, like a real number.
  if (value.IsInt()) {
    BattleActionExtraInfo* info = create(BATTLE_EXTRA_INFO_INT);
    info->intValue_ = value.GetInt();
    return info;
  }
  if (value.IsString()) {
    if (value.GetStringLength() == 0) return nullptr;
    BattleActionExtraInfo* info = create(BATTLE_EXTRA_INFO_STRING);
    info->stringValue_.assign(value.GetString(), value.GetStringLength());
    return info;
  }
  // The limit applies to containers alone: a number or text inside an object at level kMaxDepth
  // arrives with depth kMaxDepth + 1 and is kept, while an object in the same place is dropped.
  if ((value.IsObject() || value.IsArray()) && depth > kMaxDepth) {
    platform::logError("BattleActionExtraInfo nested deeper than %d levels is left out", kMaxDepth);
    return nullptr;
  }
  if (value.IsObject()) {
    BattleActionExtraInfo* info = create(BATTLE_EXTRA_INFO_OBJECT);
    for (const auto& member : value.GetObject()) {
      if (BattleActionExtraInfo* property = create(member.value, depth + 1))
        info->setProperty(member.name.GetString(), property);
    }
    return info;
  }
  if (value.IsArray()) {
    BattleActionExtraInfo* info = create(BATTLE_EXTRA_INFO_ARRAY);
    for (const auto& element : value.GetArray()) {
      // Elements that give null are skipped and the rest close up: ["a", "", 7] becomes two nodes,
      // with 7 at index 1 instead of 2.
      if (BattleActionExtraInfo* item = create(element, depth + 1)) info->pushBack(item);
    }
    return info;
  }
  return nullptr;
}

int BattleActionExtraInfo::getInt() const {
  if (type_ == BATTLE_EXTRA_INFO_INT) return intValue_;
  if (type_ == BATTLE_EXTRA_INFO_STRING) return GameUtils::string2int(stringValue_);
  platform::logError("BattleActionExtraInfo::getInt error!");
  return 0;
}

std::string BattleActionExtraInfo::getString() const {
  if (type_ == BATTLE_EXTRA_INFO_STRING) return stringValue_;
  if (type_ == BATTLE_EXTRA_INFO_INT) return std::to_string(intValue_);
  platform::logError("BattleActionExtraInfo::getString error!");
  return "";
}

void BattleActionExtraInfo::setData(int value) {
  if (type_ == BATTLE_EXTRA_INFO_INT) {
    intValue_ = value;
  } else if (type_ == BATTLE_EXTRA_INFO_STRING) {
    // The node keeps its type: setting 5 on a text node stores "5", which getInt converts again
    // when asked.
    stringValue_ = std::to_string(value);
  } else {
    platform::logError("BattleActionExtraInfo::set int data error!");
  }
}

void BattleActionExtraInfo::setData(const std::string& value) {
  if (type_ == BATTLE_EXTRA_INFO_STRING) {
    stringValue_ = value;
  } else if (type_ == BATTLE_EXTRA_INFO_INT) {
    intValue_ = GameUtils::string2int(value);
  } else {
    platform::logError("BattleActionExtraInfo::set string data error!");
  }
}

// Besides testing, this logs an error on a mismatch, so calling hasProperty on a number node
// leaves a log line and returns false.
bool BattleActionExtraInfo::isObject() const {
  if (type_ == BATTLE_EXTRA_INFO_OBJECT) return true;
  platform::logError("BattleActionExtraInfo is not a OBJECT type!");
  return false;
}

bool BattleActionExtraInfo::isArray() const {
  if (type_ == BATTLE_EXTRA_INFO_ARRAY) return true;
  platform::logError("BattleActionExtraInfo is not a ARRAY type!");
  return false;
}

bool BattleActionExtraInfo::hasProperty(const std::string& name) const {
  return isObject() && object_->get(name) != nullptr;
}

BattleActionExtraInfo* BattleActionExtraInfo::getProperty(const std::string& name) const {
  return isObject() ? object_->get<BattleActionExtraInfo>(name) : nullptr;
}

void BattleActionExtraInfo::setProperty(const std::string& name, BattleActionExtraInfo* value) {
  if (!isObject()) return;
  if (!value) {
    platform::logError("BattleActionExtraInfo::setProperty property'%s' can`t be set null", name);
    return;
  }
  object_->set(name, value);
}

int BattleActionExtraInfo::getSize() const { return isArray() ? array_->count() : 0; }

void BattleActionExtraInfo::pushBack(BattleActionExtraInfo* value) {
  if (isArray() && platform::require(value, "BattleActionExtraInfo::pushBack needs a value")) array_->add(value);
}

BattleActionExtraInfo* BattleActionExtraInfo::getArrayElement(int index) const {
  if (!isArray() || index < 0 || index >= array_->count()) return nullptr;
  return array_->at<BattleActionExtraInfo>(index);
}

void BattleActionExtraInfo::transform2Json(rapidjson::Document::AllocatorType& allocator,
                                           rapidjson::Value& value) const {
  switch (type_) {
    case BATTLE_EXTRA_INFO_INT: value.SetInt(intValue_); break;
    case BATTLE_EXTRA_INFO_STRING:
      value.SetString(stringValue_.c_str(), static_cast<rapidjson::SizeType>(stringValue_.size()), allocator);
      break;
    case BATTLE_EXTRA_INFO_OBJECT:
      value.SetObject();
      for (const auto& [key, property] : *object_) {
        rapidjson::Value member;
        static_cast<const BattleActionExtraInfo*>(property.get())->transform2Json(allocator, member);
        // The key is a variant, and std::get throws when it holds something other than text.
        // setProperty fills object_ under text names, which keeps this valid.
        const std::string& name = std::get<std::string>(key);
        value.AddMember(rapidjson::Value(name.c_str(), static_cast<rapidjson::SizeType>(name.size()), allocator),
                        member, allocator);
      }
      break;
    case BATTLE_EXTRA_INFO_ARRAY:
      value.SetArray();
      for (const auto& element : *array_) {
        rapidjson::Value item;
        static_cast<const BattleActionExtraInfo*>(element.get())->transform2Json(allocator, item);
        // PushBack moves the item into the array and leaves it null, so a fresh one is declared on
        // each pass.
        value.PushBack(item, allocator);
      }
      break;
  }
}
