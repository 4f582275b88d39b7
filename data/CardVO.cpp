/*
 * Turns card table rows and server data into live cards and keeps their battle figures in step
 * with growth. Construction paths that start from a card id meet in create(const CardTemplate&),
 * which copies the row, makes the skills and computes level 1; the JSON and text versions then lay
 * their own values over that card. Level, quality, upgrade and reincarnation feed
 * onCardPowerChange, which overwrites attack and both maxima, so explicit attack and HP values
 * must be set after them. Skills and buffs live in two lists owned by the card, and changes reach
 * listeners through excutePropertyChange.
 */
#include "data/CardVO.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <cmath>

#include "app/base/GameUtils.h"
#include "app/base/StaticData.h"
#include "data/CardFunction.h"
#include "data/DataCopies.h"
#include "data/SkillVO.h"
#include "data/tables/DataManager.h"
#include "data/tables/EngineRow.h"
#include "platform/Log.h"

namespace {

DataManager* data() { return DataManager::getInstance(); }

// Leaves value untouched when the key is absent, so a field passed in directly keeps what the
// template gave it. The result tells callers with a shared temporary whether it was written.
bool readInt(const rapidjson::Value& json, const char* key, int& value) {
  if (!json.IsObject() || !json.HasMember(key)) return false;
  value = GameUtils::SafeGetInt(json[key]);
  return true;
}

std::string text(const std::string& key) { return OvLanguage::getInstance()->stringFromKey(key); }

}  // namespace

// Indexed by quality, 0 to 5. getQualityColor takes its upper bound from the size, so a new grade
// needs an entry here and a larger array size in the declaration.
const std::array<platform::Color, 6> CardVO::cardQualityColor{{
    {0, 0, 0},
    {226, 247, 255},
    {39, 255, 64},
    {31, 237, 255},
    {212, 82, 255},
    {255, 226, 31},
}};

CardBuffData* CardBuffData::create(int skillId, int duration) {
  auto* buff = platform::make<CardBuffData>();
  buff->skillId = skillId;
  buff->duration = duration;
  return buff;
}

// Both lists exist from construction on, which is why the other methods use them without a null
// check.
CardVO::CardVO() : skills_(platform::Array::create()), buffs_(platform::Array::create()) {}

// Comes back to the template overload below through copyOf; an unknown cid ends there as null.
CardVO* CardVO::create(const std::string& cid) { return getCardByCID(*data(), cid); }

CardVO* CardVO::create(const CardTemplate& row) {
  auto* card = platform::make<CardVO>();
  card->cid = row.cid;
  card->cpic1 = row.cpic1;
  card->cpic2 = row.cpic2;
  card->cname = row.cname;
  card->rangeSource = row.atkRange;
  card->faction = row.faction;
  card->ctype = row.ctype;
  card->atkProperty = row.atkProperty;
  card->tag = row.tag;
  card->star = row.star;
  card->hpGrow = row.hpGrow;
  card->hpGrowQianghua = row.hpGrowQianghua;
  card->pingfen = row.pingfen;
  card->baseAttack = row.baseAttack;
  card->baseHp = row.baseHp;
  card->priceGold = row.priceGold;
  card->collectable = row.collectable;
  card->desc = row.desc;
  card->atkGrow = row.atkGrow;
  card->atkGrowQianghua = row.atkGrowQianghua;
  card->movRange = row.movRange;
  card->atkRange = row.atkRange;
  card->starMaterial1 = row.starMaterial1;
  card->starMaterial2 = row.starMaterial2;
  card->starMaterialAmt1 = row.starMaterialAmt1;
  card->starMaterialAmt2 = row.starMaterialAmt2;
  // The gift mark comes from the row's slot number, not from the position in the list;
  // getGiftSkill later expects the marked skill to be last.
  for (const CardSkill& slot : row.skills) {
    SkillVO* skill = SkillVO::create(slot.skill);
    skill->gift = slot.slot == CardTemplate::kGiftSlot;
    card->skills_->add(skill);
  }
  // Assigned directly rather than by the setters, so that the figures are computed once, by
  // setLevel(1), with quality and upgrade already in place.
  card->quality_ = row.quality;
  card->upgrade_ = row.upgrade;
  card->setHp(row.hp);
  card->setAct(row.movRange);
  card->setLevel(1);
  return card;
}

// Order matters: the growth values come first, because each of their setters may recompute attack
// and maximum HP, and "hp", "hpLimit" and "atk" come after them to override the result.
CardVO* CardVO::create(const rapidjson::Value& json) {
  CardVO* card = create(GameUtils::SafeGetString(GameUtils::SafeGetValue(json, "cid")));
  if (!card) return nullptr;
  int value = 0;
  if (json.HasMember("ucid")) card->ucid = GameUtils::SafeGetString(json["ucid"]);
  readInt(json, "star", card->star);
  if (readInt(json, "level", value)) card->setLevel(value);
  if (readInt(json, "qianghua", value)) card->setUpGrade(value);
  if (readInt(json, "pinzhi", value)) card->setQuality(value);
  readInt(json, "qianghua_jindu", card->upgradeProgress);
  readInt(json, "cEXP", card->cEXP);
  readInt(json, "uid", card->owner);
  if (readInt(json, "index", value)) {
    // Cells are numbered row by row from 0: with a width of 5, index 7 is column 2, row 1.
    card->column = value % kBoardWidth;
    card->row = value / kBoardWidth;
  }
  if (readInt(json, "open", value)) card->faceDown = value == 0;
  if (readInt(json, "zhuansheng", value)) card->setReincarnation(value);
  if (readInt(json, "hp", value)) {
    // "hp" stands in for the maximum too, until "hpLimit" replaces it: hp 80 with hpLimit 120
    // gives 80 of 120, hp 80 alone gives 80 of 80.
    card->maxHp_ = value;
    card->setHp(value);
  }
  readInt(json, "hpLimit", card->maxHp_);
  if (readInt(json, "atk", value)) {
    card->maxAttack_ = value;
    card->setAttack(value);
  }
  if (json.HasMember("skill")) {
    const std::vector<std::string> ids = GameUtils::split(GameUtils::SafeGetString(json["skill"]), ",");
    for (std::size_t i = 0; i < ids.size(); ++i) card->setSkill(static_cast<int>(i), ids[i]);
  }
  return card;
}

CardVO* CardVO::create(const std::vector<std::string>& texts) {
  // The highest index read below is 9, the fourth skill, so ten texts are the minimum; extra ones
  // are ignored.
  if (!platform::require(texts.size() >= kBattleCardTexts, "CardVO::create(vector<string> v): v is invalid")) {
    return nullptr;
  }
  CardVO* card = create(texts[0]);
  if (!card) return nullptr;
  const int index = GameUtils::string2int(texts[1]);
  card->column = index % kBoardWidth;
  card->row = index / kBoardWidth;
  card->star = GameUtils::string2int(texts[2]);
  card->setLevel(GameUtils::string2int(texts[3]));
  // Must follow setLevel, which would otherwise replace the given attack and HP maxima with
  // computed ones.
  card->maxAttack_ = GameUtils::string2int(texts[4]);
  card->setAttack(card->maxAttack_);
  card->maxHp_ = GameUtils::string2int(texts[5]);
  card->setHp(card->maxHp_);
  for (int i = 0; i < 4; ++i) card->setSkill(i, texts[6 + i]);
  return card;
}

CardVO* CardVO::clone() const {
  auto* card = platform::make<CardVO>();
  card->copyProperty(this);
  return card;
}

// The other card must not be this one, since the lists are cleared before the other's are read.
// Computed values are copied as they are: going through the setters would recompute them and lose
// what the server had set. A field added to the class has to be added here as well, or clones miss
// it.
void CardVO::copyProperty(const CardVO* other) {
  ucid = other->ucid, cid = other->cid, cpic1 = other->cpic1, cpic2 = other->cpic2, cname = other->cname;
  rangeSource = other->rangeSource, faction = other->faction, ctype = other->ctype, atkProperty = other->atkProperty;
  tag = other->tag, star = other->star, hpGrow = other->hpGrow, hpGrowQianghua = other->hpGrowQianghua;
  pingfen = other->pingfen, baseAttack = other->baseAttack, baseHp = other->baseHp, priceGold = other->priceGold;
  collectable = other->collectable, desc = other->desc, atkGrow = other->atkGrow;
  atkGrowQianghua = other->atkGrowQianghua, movRange = other->movRange, atkRange = other->atkRange;
  upgradeProgress = other->upgradeProgress, cEXP = other->cEXP;
  starMaterial1 = other->starMaterial1, starMaterial2 = other->starMaterial2;
  starMaterialAmt1 = other->starMaterialAmt1, starMaterialAmt2 = other->starMaterialAmt2;
  column = other->column, row = other->row, faceDown = other->faceDown, owner = other->owner;
  level_ = other->level_, maxAttack_ = other->maxAttack_, maxHp_ = other->maxHp_;
  computedMaxHp_ = other->computedMaxHp_, quality_ = other->quality_, upgrade_ = other->upgrade_;
  reincarnation_ = other->reincarnation_, reincarnationGrowth_ = other->reincarnationGrowth_;
  skills_->clear();
  for (const auto& skill : *other->skills_) skills_->add(static_cast<SkillVO*>(skill.get())->clone());
  buffs_->clear();
  for (const auto& buff : *other->buffs_) {
    const auto* data = static_cast<CardBuffData*>(buff.get());
    CardBuffData* copy = CardBuffData::create(data->skillId, data->duration);
    // create starts every buff with one stack, so the count is carried over separately.
    copy->stack = data->stack;
    buffs_->add(copy);
  }
  // These three notify, so they come last, when a listener already finds the rest of the copy in
  // place.
  setHp(other->hp_);
  setAttack(other->attack_);
  setAct(other->act_);
}

// Stores the value as given, without limiting it to maxHp_, and notifies even when it is
// unchanged.
void CardVO::setHp(int hp) {
  hp_ = hp;
  excutePropertyChange("hp");
}

void CardVO::setAttack(int attack) {
  attack_ = attack;
  excutePropertyChange("attack");
}

void CardVO::setAct(int act) {
  act_ = act;
  excutePropertyChange("act");
}

void CardVO::setLevel(int level) {
  level_ = level;
  onCardPowerChange();
}

// An equal value returns early, which also leaves attack and maxima set by the server alone;
// setLevel has no such check.
void CardVO::setQuality(int quality) {
  if (quality == quality_) return;
  quality_ = quality;
  onCardPowerChange();
}

void CardVO::setUpGrade(int upgrade) {
  if (upgrade == upgrade_) return;
  upgrade_ = upgrade;
  onCardPowerChange();
}

void CardVO::setReincarnation(int reincarnation) {
  if (reincarnation == reincarnation_) return;
  reincarnation_ = reincarnation;
  const StructCardReincarnation* row = data()->getCardReincarnationInfo(reincarnation);
  // Kept as a fraction added to 1: a scale of 0.5 turns a growth of 10 per level into 15. Without
  // a row the growth stays at its base.
  reincarnationGrowth_ = row ? row->growScale : 0;
  onCardPowerChange();
}

// Each figure is base + (level - 1) * growth + the upgrade part + the quality part, rounded up.
// With base 100, level 5, growth 10, upgrade 2, atkGrowQianghua 4, qianghuaATK 1, qianghuaATK_LJ 3
// and pinzhiATK 2, attack is 100 + 40 + (2 * 1 + 3) * 4 + 4 * 2 = 168.
void CardVO::onCardPowerChange() {
  static const StructCardPowerUpEffect kNoEffect;
  const StructCardPowerUpEffect* found = data()->getCardPowerUpEffectInfo(quality_);
  const StructCardPowerUpEffect& e = found ? *found : kNoEffect;
  // The level and the upgrades come from the server: the figures are limited to int rather than overflow it.
  const float levels = static_cast<float>(level_) - 1;
  const auto upgrades = static_cast<float>(upgrade_);
  const float attack =
      std::ceil(static_cast<float>(baseAttack) + levels * GetAttackGrow() +
                (upgrades * e.qianghuaATK + e.qianghuaATK_LJ) * atkGrowQianghua + atkGrowQianghua * e.pinzhiATK);
  maxAttack_ = GameUtils::clampToInt(attack);
  // Current attack returns to the new maximum, and its listeners run before maxHp_ is updated
  // below.
  setAttack(maxAttack_);
  const float hp =
      std::ceil(static_cast<float>(baseHp) + levels * GetHpGrow() +
                (upgrades * e.qianghuaHP + e.qianghuaHP_LJ) * hpGrowQianghua + hpGrowQianghua * e.pinzhiHP);
  // hp_ is not touched, so a level-up raises the maximum without healing. computedMaxHp_ keeps
  // this result when maxHp_ is overridden later.
  maxHp_ = computedMaxHp_ = GameUtils::clampToInt(hp);
}

int CardVO::Count() { return EngineRow::kCardCount; }

bool CardVO::Contains(const std::string& key) { return EngineRow::indexOf(EngineRow::kCardKeys, key) >= 0; }

std::string CardVO::getPropertyStr(const std::string& key) {
  return EngineRow::cardProperty(
      *this, maxHp_, key, skills_->count(), getGiftSkill() != nullptr,
      [this](int position) -> const std::string& { return skills_->at<SkillVO>(position)->subid; });
}

int CardVO::getScore() const {
  const StructCardReincarnation* row = reincarnation_ > 0 ? data()->getCardReincarnationInfo(reincarnation_) : nullptr;
  return pingfen + (row ? row->score : 0);
}

// cEXP is a running total that level-ups do not reduce. With limits of 100 for level 1 and 250 for
// level 2, a total of 260 passes both in one call. A negative amount lowers the total but never
// the level.
void CardVO::addExp(int exp) {
  if (exp == 0) return;
  cEXP += exp;
  // The level table alone bounds the level, not the screens' maximum. A level without a row answers 0, which every
  // total reaches: the loop stops there rather than never ending.
  for (;;) {
    const int needed = data()->getCardLevelUpExpNeeded(level_);
    if (needed <= 0 || cEXP < needed) break;
    setLevel(level_ + 1);
  }
}

// The table's limits are totals as well, so the previous level's limit is the start of the bar:
// with limits 100 and 250, a level-2 card holding 180 shows 80 of 150.
int CardVO::getRelativeExp() const { return cEXP - data()->getCardLevelUpExpNeeded(level_ - 1); }

int CardVO::getRelativeExpMaximum() const {
  return data()->getCardLevelUpExpNeeded(level_) - data()->getCardLevelUpExpNeeded(level_ - 1);
}

bool CardVO::hasSkill(int sid) const {
  for (const auto& skill : *skills_) {
    if (static_cast<SkillVO*>(skill.get())->sid == sid) return true;
  }
  return false;
}

// Only the last position is examined; a gift skill elsewhere would not be found.
SkillVO* CardVO::getGiftSkill() const {
  auto* last = skills_->empty() ? nullptr : skills_->at<SkillVO>(skills_->count() - 1);
  return last && last->gift ? last : nullptr;
}

void CardVO::setSkill(int position, const std::string& subid) {
  if (position < 0 || position >= skills_->count()) return;
  if (skills_->at<SkillVO>(position)->gift) return;
  if (SkillVO* skill = SkillVO::create(subid)) {
    skills_->removeAt(position);
    skills_->insert(skill, position);
  } else {
    // Later skills move down one position, so positions held by a caller no longer match.
    skills_->removeAt(position);
  }
}

bool CardVO::isSkillAvailable(SkillVO* skill) const {
  const int position = skills_->indexOf(skill);
  if (!platform::require(position >= 0, "CardVO::isSkillAvailable skill is not belong this card")) return false;
  if (skill->gift) return false;
  // The star count opens positions from the front: 1 and 2 stars both open only the first skill, 3
  // stars the first two, 5 stars the first four.
  return star > 1 ? position + 1 < star : position < star;
}

// Slots count from 1, list positions from 0. With unlock levels 5 and 10 for slots 2 and 3, a
// level-7 card gets the skill at position 2. Reaching the unlock level exactly counts as unlocked;
// null means neither slot is still locked.
SkillVO* CardVO::getNextAvailableSkill() const {
  for (int slot = 2; slot <= 3 && slot <= skills_->count(); ++slot) {
    if (CardFunction::GetUnlockLevelAtIndex(slot) > level_) return skills_->at<SkillVO>(slot - 1);
  }
  return nullptr;
}

bool CardVO::canSkillUpdated(const SkillVO* skill) const { return skill && skill->getLevel() < level_; }

bool CardVO::hasSkillBeLvUped() const {
  for (const auto& skill : *skills_) {
    if (static_cast<SkillVO*>(skill.get())->getLevel() > 1) return true;
  }
  return false;
}

// A skill has at most one entry here; repeats add a stack and keep the longer duration. Adding 2
// turns to a buff with 3 left gives two stacks and still 3 turns.
void CardVO::addBuff(int skillId, int duration) {
  if (CardBuffData* buff = getBuff(skillId)) {
    ++buff->stack;
    buff->duration = std::max(buff->duration, duration);
  } else {
    buffs_->add(CardBuffData::create(skillId, duration));
  }
  excutePropertyChange("buff");
}

bool CardVO::removeBuff(int skillId) {
  CardBuffData* buff = getBuff(skillId);
  // False covers both an absent buff and one that merely lost a stack; neither case notifies.
  if (!buff || --buff->stack > 0) return false;
  buffs_->remove(buff);
  excutePropertyChange("buff");
  return true;
}

// Durations may fall to 0 or below, and the buff still stays listed until removeBuff or
// removeAllBuff takes it out.
void CardVO::updateBuffDuration(int turns) {
  if (turns == 0) return;
  for (const auto& buff : *buffs_) static_cast<CardBuffData*>(buff.get())->duration -= turns;
  excutePropertyChange("buff");
}

void CardVO::removeAllBuff() {
  buffs_->clear();
  excutePropertyChange("buff");
}

CardBuffData* CardVO::getBuff(int skillId) const {
  for (const auto& buff : *buffs_) {
    auto* data = static_cast<CardBuffData*>(buff.get());
    if (data->skillId == skillId) return data;
  }
  return nullptr;
}

std::string CardVO::getFullName() const { return upgrade_ > 0 ? cname + "+" + std::to_string(upgrade_) : cname; }

platform::Color CardVO::getQualityColor() const {
  // Limited before the cast, as a negative quality would turn into a huge unsigned index.
  const int last = static_cast<int>(cardQualityColor.size()) - 1;
  return cardQualityColor[static_cast<std::size_t>(std::clamp(quality_, 0, last))];
}

// Range is decided first: at range 1 or less the attack type has no effect. Range 2 with attack
// type 2 and small set asks for "cardRangeMagicAttackIconSmall".
std::string CardVO::getCardAtkIconFile(int atkType, int rangeType, bool small) {
  std::string key = rangeType <= 1 ? "cardAttackIcon"
                    : atkType == 2 ? "cardRangeMagicAttackIcon"
                                   : "cardRangeAttackIcon";
  if (small) key += "Small";
  return DynamicConfig::getInstance()->stringFromKey(key);
}

// The number becomes part of the language key, so type 2 reads "cardAtkType2"; a new type needs
// its own text entry.
std::string CardVO::getCardAtkType(int atkType) { return text("cardAtkType" + std::to_string(atkType)); }
std::string CardVO::getCardQualityName(int quality) { return text("cardQuality" + std::to_string(quality)); }
std::string CardVO::getCardCategoryName(int category) { return text("cardCategory" + std::to_string(category)); }
std::string CardVO::getRangeTypeName(int range) { return text("cardRangeType" + std::to_string(range)); }
std::string CardVO::getCardRaceName(int race) { return text("cardRace" + std::to_string(race)); }
