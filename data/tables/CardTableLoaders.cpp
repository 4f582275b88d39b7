// The loaders of the card, skill and barrier tables and of the tables of card growth.

#include <algorithm>

#include "data/tables/DataManager.h"
#include "data/tables/XmlRow.h"

using tinyxml2::XMLElement;

namespace {

// Positions 1-5 of the power-up, star-promotion and feeding tables; a row naming another is skipped.
bool inFive(int position) { return position >= 1 && position <= 5; }

}  // namespace

void DataManager::copyValueForSkillBaseInfo(const XMLElement& root) {
  // Keyed by sid, the number by which the skill rows find their base. A second load starts from an
  // empty table and replaces the first, so pointers to the old bases end with it.
  auto& table = skillBases_.emplace();
  forEachRow(root, [&](const XmlRow& row) {
    SkillBaseVO base;
    base.sname = row.text("sname");
    base.sid = row.integer("sid");
    base.stype = row.integer("stype");
    base.sanimate = row.text("sanimate");
    base.selfanimate = row.text("selfanimate");
    base.start = row.text("start");
    base.buffremove = row.text("buffremove");
    base.stargetType = row.integer("stargetType");
    base.star = row.integer("star");
    base.series = row.integer("series");
    base.interval = row.integer("interval");
    base.sanimatesound = row.text("sanimatesound");
    base.startsound = row.text("startsound");
    base.buffremovesound = row.text("buffremovesound");
    base.bullet = row.text("bullet");
    base.haveEXP = row.integer("haveEXP");
    // The column marks the exceptions, so it is turned round: 0 makes the skill collectable, any
    // other number does not.
    base.collectable = row.integer("unCollect") == 0;
    base.AIcalc = row.integer("AIcalc");
    table.insert(base.sid, std::move(base));
  });
}

void DataManager::copyValueForSkills(const XMLElement& root) {
  auto& table = skills_.emplace();
  // The old list points into the rows that emplace() has just destroyed, so it has to be emptied
  // along with them.
  spells_.clear();
  forEachRow(root, [&](const XmlRow& row) {
    SkillRow skill;
    skill.subid = row.text("subid");
    skill.sname = row.text("sname");
    skill.desc = row.text("desc");
    skill.val = row.text("val");
    skill.sid = row.integer("sid");
    skill.next = row.text("next");
    // The row takes its own copy of the base and the base's series, so the skill bases must be
    // available before this table is read. A skill whose sid has no base is still stored under its
    // id, but it cannot be listed as a spell below.
    if (const SkillBaseVO* base = getSkillBaseByTypeForRead(skill.sid)) {
      skill.skillBase = base->clone();
      skill.series = base->series;
    }
    table.insert(skill.subid, std::move(skill));
  });
  // After the rows, so that a row replaced by a later one of the same id is listed once, as its last version.
  for (const SkillRow& skill : table) {
    // Stores the addresses of rows inside the table, so this list has to be rebuilt whenever the
    // table is.
    if (skill.skillBase && skill.skillBase->stype == SkillBaseVO::kSpellType) spells_.push_back(&skill);
  }
}

void DataManager::copyValueForCardPowerUpEffect(const XMLElement& root) {
  auto& effects = powerUpEffects_.emplace();
  forEachRow(root, [&](const XmlRow& row) {
    const int quality = row.integer("pinzhi");
    if (!inFive(quality)) return;
    // Quality 1 to 5 goes to index 0 to 4. The columns are in hundredths and are stored as
    // factors: 15 becomes 0.15.
    effects[quality - 1] = {row.real("qianghuaATK") / 100,    row.real("qianghuaHP") / 100,
                            row.real("pinzhiATK") / 100,      row.real("pinzhiHP") / 100,
                            row.real("qianghuaATK_LJ") / 100, row.real("qianghuaHP_LJ") / 100};
  });
}

void DataManager::copyValueForCards(const XMLElement& root) {
  auto& table = cards_.emplace();
  forEachRow(root, [&](const XmlRow& row) {
    CardTemplate card;
    card.cid = row.text("cid");
    card.cpic1 = row.text("cpic1");
    card.cpic2 = row.text("cpic2");
    card.cname = row.text("cname");
    card.desc = row.text("desc");
    card.baseHp = row.integer("hp");
    card.hpGrow = row.real("hpGrow");
    card.hpGrowQianghua = row.real("hpGrowQianghua");
    card.baseAttack = row.integer("atk");
    card.atkGrow = row.real("atkGrow");
    card.atkGrowQianghua = row.real("atkGrowQianghua");
    card.movRange = row.integer("movRange");
    // The same figure as movRange, copied rather than read from a column.
    card.act = card.movRange;
    card.atkRange = row.integer("atkRange");
    // One column feeds two fields: its number becomes the faction, its text stays in tag.
    card.faction = row.integer("tag");
    card.tag = row.text("tag");
    card.ctype = row.integer("ctype");
    card.atkProperty = row.integer("atkProperty");
    card.star = row.integer("star");
    card.priceGold = row.integer("priceGold");
    card.collectable = row.integer("unCollect") == 0;
    card.pingfen = row.integer("pingfen");
    card.starMaterial1 = row.integer("starMaterial1");
    card.starMaterialAmt1 = row.ints("starMaterialAmt1");
    card.starMaterial2 = row.integer("starMaterial2");
    card.starMaterialAmt2 = row.ints("starMaterialAmt2");
    card.level = 1;
    // The row sets no quality, so the effect passed is the one for the quality a new CardTemplate
    // starts with. makePrizeCard() does this again for a card of another quality.
    card.onCardPowerChange(getCardPowerUpEffectInfo(card.quality));
    static constexpr const char* kSlots[] = {"skill1", "skill2", "skill3", "skill4", "skill5"};
    // Empty slots and ids without a row are left out, so the position in card.skills is not the
    // slot number: a card with only skill1 and skill5 holds two entries, with slots 1 and 5. Code
    // that needs the slot must read it from the entry.
    for (int slot = 1; slot <= CardTemplate::kSkillSlots; ++slot) {
      const std::string_view id = row.view(kSlots[slot - 1]);
      if (id.empty()) continue;
      const SkillRow* skill = getSkillRow(std::string(id));
      if (!skill) continue;
      CardSkill& held = card.skills.emplace_back(CardSkill{slot, *skill});
      // Set on the card's copy; the shared skill row keeps its own flag, as the same skill may sit
      // in an ordinary slot of another card.
      held.skill.gift = slot == CardTemplate::kGiftSlot;
    }
    table.insert(card.cid, std::move(card));
  });
}

void DataManager::copyValueForBarriers(const XMLElement& root) {
  auto& table = barriers_.emplace();
  forEachRow(root, [&](const XmlRow& row) {
    BarrierRow barrier;
    barrier.bid = row.text("bid");
    barrier.isblock = row.integer("isblock") != 0;
    barrier.bname = row.text("bname");
    // A barrier starts at full strength, so both fields take the one figure.
    barrier.maxHp = barrier.hp = row.integer("hp");
    barrier.enableTimes = row.integer("enableTimes");
    barrier.animate = row.text("animate");
    barrier.desc = row.text("desc");
    barrier.val = row.text("val");
    barrier.sanimate = row.text("sanimate");
    barrier.sanimatesound = row.text("sanimatesound");
    barrier.btype = row.integer("btype");
    table.insert(barrier.bid, std::move(barrier));
  });
}

void DataManager::copyValueForCardUpgrade(const XMLElement& root) {
  auto& rows = cardUpgrades_.emplace();
  // Reset with the rows, or a new table with fewer steps would keep the larger maximum of the
  // earlier one.
  maxCardUpgradeTimes_ = 0;
  forEachRow(root, [&](const XmlRow& row) {
    const CardUpgradeVO& upgrade = rows.emplace_back(
        CardUpgradeVO::create(row.integer("star"), row.integer("times"), row.integer("debris"), row.integer("gold"),
                              row.integer("upValue"), row.integer("finalUpValue"), row.integer("splitDebris")));
    maxCardUpgradeTimes_ = std::max(maxCardUpgradeTimes_, upgrade.times);
  });
}

void DataManager::copyValueForCardLevelUpExp(const XMLElement& root) {
  auto& table = cardLevelExp_.emplace();
  forEachRow(root, [&](const XmlRow& row) { table.insert(row.integer("level"), row.integer("EXPlimit")); });
}

void DataManager::copyValueForSkillLevelUpExp(const XMLElement& root) {
  auto& levels = skillLevelExp_.emplace();
  forEachRow(root, [&](const XmlRow& row) {
    const int level = row.integer("level");
    // Level 1 goes to index 0; levels outside 1 to kSkillMaxLevel are dropped, as they have no
    // place in the array. The stars are pushed in order, which makes star - 1 the second index:
    // star3 of level 10 is read at [9][2].
    if (level < 1 || level > kSkillMaxLevel) return;
    for (const char* star : {"star1", "star2", "star3", "star4", "star5"})
      levels[level - 1].push_back(row.integer(star));
  });
}

void DataManager::copyValueForCardEat(const XMLElement& root) {
  auto& table = cardEat_.emplace();
  forEachRow(root, [&](const XmlRow& row) {
    // Two keys lead to an entry: the star picks an inner table, made on first use, and the cost
    // picks the record within it. Rows of one star with different costs therefore stand side by
    // side.
    table[row.integer("star")].insert(
        row.integer("cost"), StructCardEat::create(row.integer("price"), row.integer("EXP"), row.real("goldScale")));
  });
}

void DataManager::copyValueForSkillEat(const XMLElement& root) {
  // Resets all five entries, so a star that the new table leaves out does not keep figures from an
  // earlier load.
  skillEat_ = {};
  forEachRow(root, [&](const XmlRow& row) {
    const int star = row.integer("star");
    if (inFive(star)) skillEat_[star - 1] = {row.integer("EXP"), row.real("goldScale")};
  });
}

void DataManager::copyValueForCardUpgrade2(const XMLElement& root) {
  auto& grid = cardUpgrade2_.emplace();
  forEachRow(root, [&](const XmlRow& row) {
    const int eatStar = row.integer("eatStar");
    const int eatPinZhi = row.integer("eatPinZhi");
    // Both values feed the index below, so a row with either one out of range must be dropped
    // before it can write into another row's cells or past the grid.
    if (!inFive(eatStar) || !inFive(eatPinZhi)) return;
    for (int i = 1; i <= 5; ++i) {
      const std::string digit = std::to_string(i);
      // A flat grid of three dimensions, with the step i running fastest. For eatStar 1, eatPinZhi
      // 3 and i 4 the index is (0 + 2) * 5 + 3 = 13, filled from grow4, baoji4 and gold4. Each
      // further eatStar starts kQualities * 5 cells later. Whoever reads the grid must use the
      // same formula.
      grid[((eatStar - 1) * kQualities + eatPinZhi - 1) * 5 + i - 1] = {
          row.integer("grow" + digit), row.integer("baoji" + digit), row.integer("gold" + digit)};
    }
  });
}

void DataManager::copyValueForCardSkillLvUp(const XMLElement& root) {
  auto& table = cardSkillLvUp_.emplace();
  forEachRow(root, [&](const XmlRow& row) {
    // The level is the key; the record holds just the points and gold.
    table.insert(row.integer("level"), {row.integer("point"), row.integer("gold")});
  });
}

void DataManager::copyValueForCardReincarnation(const XMLElement& root) {
  auto& table = reincarnation_.emplace();
  forEachRow(root, [&](const XmlRow& row) {
    // growScale is stored as a factor: 150 in the table becomes 1.5.
    table.insert(row.integer("zhuansheng"),
                 {row.integer("cardAmt"), row.real("growScale") / 100, row.integer("gold"), row.integer("score")});
  });
}

void DataManager::copyValueForCardSource(const XMLElement& root) {
  auto& table = cardSources_.emplace();
  forEachRow(root, [&](const XmlRow& row) {
    const std::string cid = row.text("cid");
    std::vector<StructCardSource> sources;
    // The second value tells the kinds of source apart: -1 for a normal point, the listed type for
    // another source with no point, and 0 for the hidden one. A card with normal 101 and 102,
    // other 3 and hidden 2 gets {-1, 101}, {-1, 102}, {3, 0} and {0, 2}, in that order.
    for (const int point : row.ints("normal")) sources.push_back({cid, -1, point});
    for (const int type : row.ints("other")) sources.push_back({cid, type, 0});
    // A hidden value of 0 means there is none and adds no entry.
    if (const int hidden = row.integer("hidden")) sources.push_back({cid, 0, hidden});
    // Stored even when the list is empty, so a card in the table without sources still has an
    // entry.
    table.insert(cid, std::move(sources));
  });
}

std::optional<CardTemplate> DataManager::makePrizeCard(const std::string& cid, int star, int quality) const {
  const CardTemplate* found = getCardTemplate(cid);
  if (!found) return std::nullopt;
  // Works on a copy, because the template in the card table is shared and must keep its own star
  // and quality.
  CardTemplate card = *found;
  card.level = 1;
  card.star = star;
  card.quality = quality;
  // Comes after the new quality is set, and passes that quality's effect, since the copy still
  // carries the result worked out for the template's quality.
  card.onCardPowerChange(getCardPowerUpEffectInfo(quality));
  return card;
}
