#pragma once

// What a row of each of the engine's tables answers. The table records and the value objects copied from them answer
// through the same functions, so that a copy reads exactly as the row it came from.

#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>

#include "app/base/GameUtils.h"

namespace EngineRow {

inline constexpr std::string_view kSkillKeys[] = {"subid", "sname", "desc", "sid", "val", "aicalc"};

inline constexpr std::string_view kBarrierKeys[] = {"bid",     "isblock", "bname",     "hp",  "enableTimes",
                                                    "animate", "desc",    "disappear", "val", "btype"};

inline constexpr std::string_view kCardKeys[] = {"cid",     "cname",  "cpic",      "desc",     "hp",      "hpGrow",
                                                 "atkGrow", "atk",    "moveRange", "atkRange", "faction", "tag",
                                                 "star",    "skill1", "skill2",    "skill3",   "skill4",  "skill5"};
inline constexpr int kFirstCardSkillKey = 13;
inline constexpr int kCardSkillKeys = 5;

template <std::size_t N>
int indexOf(const std::string_view (&names)[N], std::string_view name) {
  const auto found = std::find(std::begin(names), std::end(names), name);
  return found == std::end(names) ? -1 : static_cast<int>(found - std::begin(names));
}

// What Count() answers the engine for each kind of row. These are the figures the engine has always been given; the
// skill and barrier rows answer more names than they count.
inline constexpr int kCardCount = 18;
inline constexpr int kSkillCount = 4;
inline constexpr int kBarrierCount = 9;

// A skill row or a skill copied from one.
template <class Skill>
std::string skillProperty(const Skill& skill, std::string_view key) {
  switch (indexOf(kSkillKeys, key)) {
    case 0: return skill.subid;
    case 1: return skill.sname;
    case 2: return skill.desc;
    case 3: return std::to_string(skill.sid);
    case 4: return skill.val;
    case 5: return std::to_string(skill.skillBase ? skill.skillBase->AIcalc : 0);
  }
  return "null";
}

// A barrier row or a barrier copied from one.
template <class Barrier>
std::string barrierProperty(const Barrier& barrier, std::string_view key) {
  switch (indexOf(kBarrierKeys, key)) {
    case 0: return barrier.bid;
    case 1: return barrier.isblock ? "1" : "0";
    case 2: return barrier.bname;
    case 3: return std::to_string(barrier.hp);
    case 4: return std::to_string(barrier.enableTimes);
    case 5: return barrier.animate;
    case 6: return barrier.desc;
    case 7: return "100";  // a barrier outlasts every battle
    case 8: return barrier.val;
    case 9: return std::to_string(barrier.btype);
  }
  return "null";
}

// A card template or a card copied from one, with its current maximum HP and its skills in order. "skill1" to
// "skill4" are its first to fourth skills, whatever slot of the row each came from; "skill5" is the gift skill of a
// card with more than four skills. subidAt(position) answers the row id of the skill at a 0-based position.
template <class Card, class SubidAt>
std::string cardProperty(const Card& card, int maxHp, std::string_view key, int skillCount, bool lastIsGift,
                         SubidAt&& subidAt) {
  const int index = indexOf(kCardKeys, key);
  if (index >= kFirstCardSkillKey) {
    const int slot = index - kFirstCardSkillKey + 1;
    if (slot < kCardSkillKeys) return slot <= skillCount ? std::string(subidAt(slot - 1)) : "null";
    return skillCount >= kCardSkillKeys && lastIsGift ? std::string(subidAt(skillCount - 1)) : "null";
  }
  switch (index) {
    case 0: return card.cid;
    case 1: return card.cname;
    case 2: return card.cpic1;
    case 3: return card.desc;
    case 4: return std::to_string(maxHp);
    case 5: return std::to_string(GameUtils::clampToInt(card.hpGrow));
    case 6: return std::to_string(GameUtils::clampToInt(card.atkGrow));
    case 7: return std::to_string(card.baseAttack);
    case 8: return std::to_string(card.movRange);
    case 9: return std::to_string(card.atkRange);
    case 10: return std::to_string(card.faction);
    case 11: return card.tag;
    case 12: return std::to_string(card.star);
  }
  return "null";
}

}  // namespace EngineRow
