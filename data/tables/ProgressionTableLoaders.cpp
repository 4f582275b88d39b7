// The loaders of the tables of player progression, shops, items and reward-carrying activities.

#include <algorithm>
#include <map>

#include "app/base/GameUtils.h"
#include "data/tables/DataManager.h"
#include "data/tables/XmlRow.h"

using tinyxml2::XMLElement;

namespace {

// The names of the game functions in the function-open table, by GameFuction.
constexpr const char* kFunctionNames[kGameFuctionCount] = {
    "rankbattle",    "task",         "tower",         "mining",     "trader",
    "randCard",      "cardQianghua", "cardShengXing", "cardPinZhi", "cardSkillLevelup",
    "cardCardLimit", "shilian1",     "demon",         "shenmiyiji", "haoyou",
    "yingxiongbang", "zhuansheng",   "buzhen",        "fuli",       "boss"};

}  // namespace

// Starts from a new table, so loading again drops the former records, and pointers taken from the
// former table no longer hold. The highest level is tracked while reading, so the rows may come in
// any order.
void DataManager::copyValueForUserLvExp(const XMLElement& root) {
  auto& table = userLevelExp_.emplace();
  // Without this reset a second load with fewer levels would keep the former maximum. With no rows
  // it stays 0.
  maxUserLevel_ = 0;
  forEachRow(root, [&](const XmlRow& row) {
    const int level = row.integer("ulevel");
    table.insert(level, row.integer("EXPlimit"));
    maxUserLevel_ = std::max(maxUserLevel_, level);
  });
}

void DataManager::copyValueForVIP(const XMLElement& root) {
  vip_.clear();
  forEachRow(root, [&](const XmlRow& row) {
    // The values fill StructVIP by position, so their order must be that of its fields. Most
    // neighbours are plain ints, and two swapped ones would still compile and land in each other's
    // field.
    vip_.push_back({row.integer("vip"),
                    row.integer("vipEXP"),
                    row.text("packContent"),
                    row.integer("packPriceNow"),
                    row.integer("packPriceOld"),
                    row.integer("buyAPtimes"),
                    row.integer("APLimit"),
                    row.integer("SpointLimit"),
                    row.integer("rankBattle"),
                    row.one("openSweep"),
                    row.integer("miningTimes"),
                    row.integer("friendLimit"),
                    row.integer("demonBuyOpenTimes"),
                    row.integer("refreshTraderTimes"),
                    row.one("spellMallOpen"),
                    row.integer("spellMallFreeResetTimes"),
                    row.integer("spellMallResetTimes"),
                    row.integer("shilianResetTimes"),
                    row.integer("endlessBattle"),
                    row.integer("exploreEXP_buff"),
                    row.integer("exploregold_buff")});
  });
  // Two rows with the same level both stay, in file order, since this list has no key to replace
  // by.
  std::stable_sort(vip_.begin(), vip_.end(), [](const StructVIP& a, const StructVIP& b) { return a.level < b.level; });
}

// Works in two passes: the rows are first gathered by name, then each slot and function looks up
// its own level. A name without a row gets level 0, and of two rows with one name the later
// counts.
void DataManager::copyValueForFucOpen(const XMLElement& root) {
  std::map<std::string, int, std::less<>> levels;
  forEachRow(root, [&](const XmlRow& row) { levels.insert_or_assign(row.text("func"), row.integer("level")); });
  const auto levelOf = [&](const std::string& name) {
    const auto found = levels.find(name);
    return found == levels.end() ? 0 : found->second;
  };
  // The levels are appended below, so old entries would shift the positions: entry 0 must come
  // from "card0", entry 1 from "card1" and so on.
  cardSlotUnlockLevels_.clear();
  for (int i = 0; i < kTeamCardPositions; ++i) cardSlotUnlockLevels_.push_back(levelOf("card" + std::to_string(i)));
  for (int function = 0; function < kGameFuctionCount; ++function) {
    // The index is the GameFuction value, so the name list must keep the order of that enum. For
    // example, index 11 is kShilian1 and reads the row "shilian1".
    functionOpenLevels_[function] = levelOf(kFunctionNames[function]);
  }
}

void DataManager::copyValueForItemInfo(const XMLElement& root) {
  auto& table = items_.emplace();
  forEachRow(root, [&](const XmlRow& row) {
    ItemRow item;
    item.itemID = row.text("itemID");
    item.iname = row.text("iname");
    item.igold = row.integer("igold");
    item.idiamond = row.integer("idiamond");
    item.ipic = row.integer("ipic");
    item.itype = row.integer("itype");
    item.isubtype = row.integer("isubtype");
    item.extra = row.text("extra");
    item.desc = row.text("desc");
    // The key is a reference into the record being moved. This works because std::move only casts
    // here, and insert copies the key into its index before it moves the record.
    table.insert(item.itemID, std::move(item));
  });
}

// Leaves contentId and content at their empty defaults; the goods type comes straight from its own
// column, unlike in the spell mall.
void DataManager::copyValueForTrade(const XMLElement& root) {
  auto& table = trade_.emplace();
  forEachRow(root, [&](const XmlRow& row) {
    GoodsRow goods;
    goods.id = row.text("gid");
    goods.name = row.text("gname");
    goods.priceType = row.integer("price_type");
    goods.price = row.integer("price");
    goods.goodsType = row.integer("btype");
    goods.desc = row.text("desc");
    table.insert(goods.id, std::move(goods));
  });
}

void DataManager::copyValueForSpellComposite(const XMLElement& root) {
  auto& table = spellComposite_.emplace();
  forEachRow(root, [&](const XmlRow& row) {
    StructSpellComposite composite;
    composite.star = row.text("star");
    composite.gold = row.integer("gold");
    static constexpr const char* kStars[] = {"star1", "star2", "star3", "star4", "star5"};
    for (int i = 0; i < 5; ++i) {
      composite.stars[i] = row.integer(kStars[i]);
      // The last non-zero value wins, even after a gap: 10, 0, 5, 0, 0 gives 3. The first star is
      // skipped because 1 is already the default, which also stands when all five are 0.
      if (i > 0 && composite.stars[i] != 0) composite.highestStar = i + 1;
    }
    table.insert(composite.star, std::move(composite));
  });
}

// Takes the goods type and the content id from one "prizeFix" list, where the trade table has a
// column for the type. Name and description stay empty.
void DataManager::copyValueForSpellMall(const XMLElement& root) {
  auto& table = spellMall_.emplace();
  forEachRow(root, [&](const XmlRow& row) {
    GoodsRow goods;
    goods.id = row.text("id");
    goods.priceType = row.integer("priceType");
    goods.price = row.integer("price");
    const std::vector<std::string> prize = row.texts("prizeFix");
    // A missing or short list leaves the defaults: goods type 0 without a first part, an empty
    // content id without a second. Parts after the second are ignored.
    if (!prize.empty()) goods.goodsType = GameUtils::string2int(prize[0]);
    if (prize.size() > 1) goods.contentId = prize[1];
    table.insert(goods.id, std::move(goods));
  });
}

// Keeps the packages in file order without a key, so rows that repeat an itemID all stay.
void DataManager::copyValueForCardPackage(const XMLElement& root) {
  auto& rows = cardPackages_.emplace();
  forEachRow(root, [&](const XmlRow& row) { rows.push_back({row.integer("itemID"), row.integer("price")}); });
}

void DataManager::copyValueForIapItem(const XMLElement& root) {
  auto& table = iapItems_.emplace();
  forEachRow(root, [&](const XmlRow& row) {
    StructIapItem item{row.text("itemid"), row.integer("realmoney"), row.integer("got"), row.integer("showOrder"),
                       row.integer("type")};
    table.insert(item.itemid, std::move(item));
  });
}

void DataManager::copyValueForAchievement(const XMLElement& root) {
  auto& table = achievements_.emplace();
  forEachRow(root, [&](const XmlRow& row) {
    AchievementRow achievement;
    achievement.tid = row.text("tid");
    achievement.title = row.text("title");
    achievement.desc = row.text("desc");
    achievement.picture = row.text("picture");
    achievement.reward = row.ints("prizeFix");
    achievement.btype = row.integer("btype");
    achievement.type = row.integer("type");
    // The type has to be read before this line. Type 3 with a "val" of 50 gets the target 1, while
    // type 2 with the same value gets 50.
    achievement.targetCount = AchievementRow::countsOnce(achievement.type) ? 1 : row.integer("val");
    table.insert(achievement.tid, std::move(achievement));
  });
}

// Each row can carry several rewards, parted by "&", with commas inside each: "3,101,5&3,102,1"
// becomes two vectors of three numbers.
void DataManager::copyValueForDailyTask(const XMLElement& root) {
  auto& rows = dailyTasks_.emplace();
  forEachRow(root, [&](const XmlRow& row) {
    rows.push_back({row.integer("tid"), row.text("desc"), row.integer("val"), row.integer("EXPScale"),
                    row.integer("picture"), row.integer("btype"), row.intGroups("prizeFix", "&")});
  });
}

// Ascending order matters because a row covers ranks up to its own. With rows for 1, 3 and 10,
// rank 2 belongs to the first row that is not below it, the one for 3.
void DataManager::copyValueForRankPrize(const XMLElement& root) {
  auto& rows = rankPrizes_.emplace();
  forEachRow(root, [&](const XmlRow& row) { rows.push_back({row.integer("rank"), row.intGroups("prizeFix", "&")}); });
  std::stable_sort(rows.begin(), rows.end(),
                   [](const StructRankPrize& a, const StructRankPrize& b) { return a.rank < b.rank; });
}

void DataManager::copyValueForShare(const XMLElement& root) {
  auto& rows = shares_.emplace();
  forEachRow(root, [&](const XmlRow& row) {
    rows.push_back(
        {row.integer("sid"), row.integer("pic"), row.text("title"), row.text("message"), row.ints("prizeFix")});
  });
}

// Reads a single flat reward per row, as the share table does, so "&" does not part groups here.
void DataManager::copyValueForSeven(const XMLElement& root) {
  auto& rows = sevens_.emplace();
  forEachRow(root, [&](const XmlRow& row) { rows.push_back({row.integer("sid"), row.ints("prizeFix")}); });
}
