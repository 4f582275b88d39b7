/*
 * Answers the engine's questions about card, skill and barrier rows by passing them on to
 * EngineRow, and computes a card's attack and maximum HP from its growth fields. A card row hands
 * over maxHp rather than hp, so the result of onCardPowerChange is what reaches EngineRow.
 */
#include "data/tables/CardTables.h"

#include <cmath>

#include "app/base/GameUtils.h"
#include "data/tables/EngineRow.h"
#include "platform/Text.h"

int SkillRow::getLevel() const { return platform::parseInt(subid) % 100; }

int SkillRow::Count() { return EngineRow::kSkillCount; }

bool SkillRow::Contains(const std::string& key) { return EngineRow::indexOf(EngineRow::kSkillKeys, key) >= 0; }

std::string SkillRow::getPropertyStr(const std::string& key) { return EngineRow::skillProperty(*this, key); }

int BarrierRow::Count() { return EngineRow::kBarrierCount; }

bool BarrierRow::Contains(const std::string& key) { return EngineRow::indexOf(EngineRow::kBarrierKeys, key) >= 0; }

std::string BarrierRow::getPropertyStr(const std::string& key) { return EngineRow::barrierProperty(*this, key); }

void CardTemplate::onCardPowerChange(const StructCardPowerUpEffect* effect) {
  const StructCardPowerUpEffect e = effect ? *effect : StructCardPowerUpEffect();
  const float grown = static_cast<float>(level) - 1;
  const float upgrades = static_cast<float>(upgrade);
  // With baseAttack 100, level 11, atkGrow 2.5, upgrade 3, qianghuaATK 2, qianghuaATK_LJ 1,
  // atkGrowQianghua 1.5 and pinzhiATK 4 the sum is 100 + 25 + 10.5 + 6 = 141.5, rounded up to 142.
  attack = GameUtils::clampToInt(std::ceil(static_cast<float>(baseAttack) + grown * atkGrow +
                                           (upgrades * e.qianghuaATK + e.qianghuaATK_LJ) * atkGrowQianghua +
                                           atkGrowQianghua * e.pinzhiATK));
  maxAttack = attack;
  maxHp = GameUtils::clampToInt(std::ceil(static_cast<float>(baseHp) + grown * hpGrow +
                                          (upgrades * e.qianghuaHP + e.qianghuaHP_LJ) * hpGrowQianghua +
                                          hpGrowQianghua * e.pinzhiHP));
}

const SkillRow* CardTemplate::getGiftSkill() const {
  return !skills.empty() && skills.back().skill.gift ? &skills.back().skill : nullptr;
}

int CardTemplate::Count() { return EngineRow::kCardCount; }

bool CardTemplate::Contains(const std::string& key) { return EngineRow::indexOf(EngineRow::kCardKeys, key) >= 0; }

std::string CardTemplate::getPropertyStr(const std::string& key) {
  // The position counts the found skills from 0 and is no slot number; the size passed along is
  // its bound, as operator[] checks nothing.
  return EngineRow::cardProperty(*this, maxHp, key, static_cast<int>(skills.size()), getGiftSkill() != nullptr,
                                 [this](int position) -> const std::string& { return skills[position].skill.subid; });
}
