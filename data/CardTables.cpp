/*
 * Answers the engine's queries by property name for skills, barriers and cards, and computes a
 * card's grown attack and HP. Each kind has a list of key names, and a name's place in that list
 * selects the case that returns its value as text. The lists and the switches must therefore
 * change together. Unknown keys give the text "null", so Contains is the way to tell a missing key
 * from a value.
 */
#include "data/CardTables.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <string_view>

#include "platform/Text.h"

namespace {

// Data files can hold any number; what does not fit an int is limited to it.
int toInt(double value) {
  // NaN has to be caught first: clamp would let it through, and converting it to int is undefined.
  if (std::isnan(value)) return 0;
  constexpr double kLow = std::numeric_limits<int>::min();
  constexpr double kHigh = std::numeric_limits<int>::max();
  return static_cast<int>(std::clamp(value, kLow, kHigh));
}

template <std::size_t N>
int indexOf(const std::string_view (&names)[N], std::string_view name) {
  const auto found = std::find(std::begin(names), std::end(names), name);
  // The -1 for an unknown name matches no case, so the switches fall through to "null".
  return found == std::end(names) ? -1 : static_cast<int>(found - std::begin(names));
}

std::string text(int number) { return std::to_string(number); }

// The order is fixed by the case numbers in getPropertyStr; a key inserted in the middle would
// shift all that follow.
constexpr std::string_view kSkillKeys[] = {"subid", "sname", "desc", "sid", "val", "aicalc"};

constexpr std::string_view kBarrierKeys[] = {"bid",     "isblock", "bname",     "hp",  "enableTimes",
                                             "animate", "desc",    "disappear", "val", "btype"};

constexpr std::string_view kCardKeys[] = {"cid",     "cname",  "cpic",      "desc",     "hp",      "hpGrow",
                                          "atkGrow", "atk",    "moveRange", "atkRange", "faction", "tag",
                                          "star",    "skill1", "skill2",    "skill3",   "skill4",  "skill5"};
// The place of "skill1" in the list above; the five skill keys must stay together at its end.
constexpr int kFirstSkillKey = 13;

}  // namespace

// The last two digits of the id are the level, so 10203 is level 3.
int SkillRow::getLevel() const { return platform::parseInt(subid) % 100; }

int SkillRow::Count() { return std::size(kSkillKeys); }

bool SkillRow::Contains(const std::string& key) { return indexOf(kSkillKeys, key) >= 0; }

std::string SkillRow::getPropertyStr(const std::string& key) {
  switch (indexOf(kSkillKeys, key)) {
    case 0: return subid;
    case 1: return sname;
    case 2: return desc;
    case 3: return text(sid);
    case 4: return val;
    // A skill without a base row reports 0.
    case 5: return text(skillBase ? skillBase->AIcalc : 0);
  }
  return "null";
}

int BarrierRow::Count() { return std::size(kBarrierKeys); }

bool BarrierRow::Contains(const std::string& key) { return indexOf(kBarrierKeys, key) >= 0; }

std::string BarrierRow::getPropertyStr(const std::string& key) {
  switch (indexOf(kBarrierKeys, key)) {
    case 0: return bid;
    case 1: return isblock ? "1" : "0";
    case 2: return bname;
    case 3: return text(hp);
    case 4: return text(enableTimes);
    case 5: return animate;
    case 6: return desc;
    case 7: return "100";  // a barrier outlasts every battle
    case 8: return val;
    case 9: return text(btype);
  }
  return "null";
}

void CardTemplate::onCardPowerChange(const StructCardPowerUpEffect* effect) {
  // Without an effect the default values are used.
  const StructCardPowerUpEffect e = effect ? *effect : StructCardPowerUpEffect();
  // Level 1 is the base, so growth starts at level 2.
  const float grown = static_cast<float>(level - 1);
  const float upgrades = static_cast<float>(upgrade);
  // Fractions round up. Base 100, level 11, growth 2.5, 3 upgrades, effect values 2, 4 and 5 in
  // order of use and a factor of 1.5 make 100 + 25 + 15 + 7.5 = 147.5, so 148.
  attack =
      toInt(std::ceil(static_cast<float>(baseAttack) + grown * atkGrow +
                      (upgrades * e.qianghuaATK + e.qianghuaATK_LJ) * atkGrowQianghua + atkGrowQianghua * e.pinzhiATK));
  maxAttack = attack;
  maxHp = toInt(std::ceil(static_cast<float>(baseHp) + grown * hpGrow +
                          (upgrades * e.qianghuaHP + e.qianghuaHP_LJ) * hpGrowQianghua + hpGrowQianghua * e.pinzhiHP));
}

const SkillRow* CardTemplate::getGiftSkill() const {
  // Only the last skill can be the gift. The pointer leads into this card's own list and lasts
  // only while that list is unchanged.
  return !skills.empty() && skills.back().skill.gift ? &skills.back().skill : nullptr;
}

const SkillRow* CardTemplate::skillAtSlot(int slot) const {
  for (const CardSkill& held : skills) {
    // Compares the stored slot, not the place in the list, so cards with gaps between their skills
    // work.
    if (held.slot == slot) return &held.skill;
  }
  return nullptr;
}

int CardTemplate::Count() { return std::size(kCardKeys); }

bool CardTemplate::Contains(const std::string& key) { return indexOf(kCardKeys, key) >= 0; }

std::string CardTemplate::getPropertyStr(const std::string& key) {
  const int index = indexOf(kCardKeys, key);
  if (index >= kFirstSkillKey) {
    // Skill keys turn into slots counted from 1: "skill3" is at 15, and 15 - 13 + 1 is 3. An empty
    // slot reads "null".
    const SkillRow* skill = skillAtSlot(index - kFirstSkillKey + 1);
    return skill ? skill->subid : "null";
  }
  switch (index) {
    case 0: return cid;
    case 1: return cname;
    case 2: return cpic1;
    case 3: return desc;
    case 4: return text(maxHp);
    // Growth is cut to a whole number here, so 2.9 reads as 2, while onCardPowerChange uses the
    // full value.
    case 5: return text(toInt(hpGrow));
    case 6: return text(toInt(atkGrow));
    case 7: return text(baseAttack);
    case 8: return text(movRange);
    case 9: return text(atkRange);
    case 10: return text(faction);
    case 11: return tag;
    case 12: return text(star);
  }
  return "null";
}
