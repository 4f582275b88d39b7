/*
 * Loads the game's static tables from configured files and answers lookups from memory. A
 * configuration key leads to a TableFile entry, then through loadTable or loadTableFromText to
 * parseTable, which calls the entry's loader; two property lists take a shorter way. How each load
 * went is kept by key in status_. Keyed and positional lookups test the optional table first, so
 * an absent table answers like an absent row. The XML tables must load in the listed order, and a
 * loaded one is not loaded again, which keeps the pointers handed out valid.
 */
#include "data/tables/DataManager.h"

#include <tinyxml2.h>

#include <algorithm>
#include <limits>

#include "app/base/GameUtils.h"
#include "app/base/StaticData.h"
#include "platform/FileUtils.h"
#include "platform/Log.h"
#include "platform/PropertyList.h"
#include "platform/Singleton.h"

using tinyxml2::XMLElement;

// A table's file: its configuration key, its name in the log and its loader (none for a property list).
struct DataManager::TableFile {
  // Doubles as the key of the table's entry in status_, so a literal passed to getTableStatus has
  // to match it exactly.
  const char* key;
  const char* name;
  // Null sends the entry to loadPropertyList in loadGameInfo and makes loadTableFromText ignore
  // it.
  void (DataManager::*loader)(const XMLElement& root);
};

namespace {

// Returned by reference for a key without an entry, so that the const query getTableStatus need
// not insert one; its state is kNotLoaded.
const DataManager::TableStatus kUnknownTable;

// Table values are the files' and may be anything; a difference beyond the range of int is limited to it.
int difference(int a, int b) {
  // Subtracting in long long avoids signed overflow: 2147483647 - (-1) is 2147483648 here and is
  // then limited to 2147483647.
  const long long d = static_cast<long long>(a) - b;
  return static_cast<int>(std::clamp<long long>(d, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

// In loading order: skill bases before skills, skills and power-up effects before cards, cards before chapters.
std::span<const DataManager::TableFile> DataManager::startupTables() {
  // Static because the returned span, and the entry pointers findTable takes from it, are used
  // after this function has returned.
  static const TableFile kTables[] = {
      {"skillBaseXMLPath", "SkillBase", &DataManager::copyValueForSkillBaseInfo},
      {"skillXMLPath", "Skill", &DataManager::copyValueForSkills},
      {"cardPowerUpEffectXMLPath", "CardPowerUpEffect", &DataManager::copyValueForCardPowerUpEffect},
      {"cardXMLPath", "Card", &DataManager::copyValueForCards},
      {"dramaConfigPath", "DramaConfig", nullptr},
      {"dramaDictionaryPath", "DramaDictionary", nullptr},
      {"barrierXMLPath", "Barrier", &DataManager::copyValueForBarriers},
      {"dailyTaskInfoXMLPath", "DailyTask", &DataManager::copyValueForDailyTask},
      {"tradeXMLPath", "Trade", &DataManager::copyValueForTrade},
      {"cardUpgradeXMLPath", "CardUpgrade", &DataManager::copyValueForCardUpgrade},
      {"cardLvUpExpXMLPath", "CardLvUpExp", &DataManager::copyValueForCardLevelUpExp},
      {"skillLevelupXMLPath", "SkillLevelup", &DataManager::copyValueForSkillLevelUpExp},
      {"rankPrizeXMLPath", "RankPrize", &DataManager::copyValueForRankPrize},
      {"cardEatXMLPath", "CardEat", &DataManager::copyValueForCardEat},
      {"exploreXMLPath", "Explore", &DataManager::copyValueForExplore},
      {"chapterXMLPath", "Chapter", &DataManager::copyValueForChapter},
      {"skillEatXMLPath", "SkillEat", &DataManager::copyValueForSkillEat},
      {"userLvUpXMLPath", "UserLvUp", &DataManager::copyValueForUserLvExp},
      {"itemInfoXMLPath", "ItemInfo", &DataManager::copyValueForItemInfo},
      {"VIPXMLPath", "VIP", &DataManager::copyValueForVIP},
      {"funcOpenXMLPath", "FuncOpen", &DataManager::copyValueForFucOpen},
      {"achievementXMLPath", "Achievement", &DataManager::copyValueForAchievement},
      {"cardUpgrade2XMLPath", "CardUpgrade2", &DataManager::copyValueForCardUpgrade2},
      {"cardReincarnationXMLPath", "CardReincarnation", &DataManager::copyValueForCardReincarnation},
      {"bossXMLPath", "Boss", &DataManager::copyValueForBoss},
      {"bossPrizeXMLPath", "BossPrize", &DataManager::copyValueForBossPrize},
      {"demonElementXMLPath", "DemonElement", &DataManager::copyValueForDemonElement},
      {"demonMonsterXMLPath", "DemonMonster", &DataManager::copyValueForDemonMonster},
      {"cardSkillLvUpXMLPath", "CardSkillLvUp", &DataManager::copyValueForCardSkillLvUp},
      {"spellComposeXMLPath", "SpellCompose", &DataManager::copyValueForSpellComposite},
      {"spellMallXMLPath", "SpellMall", &DataManager::copyValueForSpellMall},
      {"copyPassXMLPath", "CopyPass", &DataManager::copyValueForCopyPass},
      {"shareXMLPath", "Share", &DataManager::copyValueForShare},
      {"sevenXMLPath", "Seven", &DataManager::copyValueForSeven},
      {"cardPackageXMLPath", "CardPackage", &DataManager::copyValueForCardPackage},
  };
  return kTables;
}

// The three tables loaded on request stand outside the start-up list, so loadGameInfo neither
// loads them nor reports them as missing.
const DataManager::TableFile DataManager::kIapItemTable = {"iapItemXMLPath", "Iapitem",
                                                           &DataManager::copyValueForIapItem};
const DataManager::TableFile DataManager::kCardSourceTable = {"cardSourceXMLPath", "CardSource",
                                                              &DataManager::copyValueForCardSource};
const DataManager::TableFile DataManager::kHeroTrainingTable = {"heroTrainingXMLPath", "HeroTraining",
                                                                &DataManager::copyValueForHeroTraining};

const DataManager::TableFile* DataManager::findTable(std::string_view key) {
  for (const TableFile& table : startupTables()) {
    // The string_view operand makes this a comparison of characters, not of addresses.
    if (key == table.key) return &table;
  }
  for (const TableFile* table : {&kIapItemTable, &kCardSourceTable, &kHeroTrainingTable}) {
    if (key == table->key) return table;
  }
  return nullptr;
}

DataManager* DataManager::getInstance() { return platform::Singleton<DataManager>::get(); }

DataManager::DataManager() = default;

DataManager::~DataManager() = default;

bool DataManager::loadGameInfo() {
  if (!startupLoaded_) {
    // Set before the loop, so a second call does not retry a table that failed; it just repeats
    // the check and the log line below.
    startupLoaded_ = true;
    for (const TableFile& table : startupTables()) {
      if (table.loader) {
        loadTable(table);
      } else {
        // A null loader marks a property list. There are two, and any key but "dramaConfigPath"
        // fills the dictionary, so a further list would need its own choice here.
        loadPropertyList(table, std::string_view(table.key) == "dramaConfigPath" ? dramaConfig_ : dramaDictionary_);
      }
    }
  }
  // Judged from status_ and not from the loop, so a table loaded earlier through loadTableFromText
  // counts as present.
  const std::vector<std::string> missing = getMissingStartupTables();
  if (missing.empty()) return true;
  platform::logError("start-up tables not loaded: %s", GameUtils::join(missing, ", "));
  return false;
}

void DataManager::loadIapItemInfo() { loadTable(kIapItemTable); }

void DataManager::loadCardSourceInfo() { loadTable(kCardSourceTable); }

void DataManager::loadHeroTrainingInfo() { loadTable(kHeroTrainingTable); }

DataManager::TableStatus& DataManager::statusOf(std::string_view key) {
  auto found = status_.find(key);
  // A string is built just for a new key, since std::less<> lets find take the string_view. Map
  // nodes do not move, so the reference a caller holds survives later insertions.
  if (found == status_.end()) found = status_.emplace(std::string(key), TableStatus()).first;
  return found->second;
}

const DataManager::TableStatus& DataManager::getTableStatus(std::string_view key) const {
  const auto found = status_.find(key);
  return found == status_.end() ? kUnknownTable : found->second;
}

std::vector<std::string> DataManager::getMissingStartupTables() const {
  std::vector<std::string> missing;
  for (const TableFile& table : startupTables()) {
    const TableStatus& status = getTableStatus(table.key);
    // The status path is empty when no file is configured or no load was tried; the key then names
    // the table.
    if (status.state != TableState::kLoaded) missing.push_back(status.path.empty() ? table.key : status.path);
  }
  return missing;
}

// A table is read once: later calls leave it, and every pointer into it, as it is.
void DataManager::loadTable(const TableFile& table) {
  TableStatus& status = statusOf(table.key);
  // Just kLoaded ends the call. After a missing, malformed or rootless file, another
  // loadIapItemInfo(), for example, reads the file again.
  if (status.state == TableState::kLoaded) return;
  status.path = DynamicConfig::getInstance()->stringFromKey(table.key);
  // An unconfigured path is not passed to readFile; it ends as kMissing like an unreadable file,
  // and the log names the key instead.
  const auto content = status.path.empty() ? std::nullopt : platform::FileUtils::getInstance()->readFile(status.path);
  if (!content) {
    status.state = TableState::kMissing;
    platform::logError("file:%s isn`t exist!", status.path.empty() ? std::string(table.key) : status.path);
    return;
  }
  parseTable(table, status, *content);
}

void DataManager::loadTableFromText(std::string_view key, std::string_view xml) {
  const TableFile* table = findTable(key);
  // An unknown key or that of a property list is ignored without a log line or a status entry.
  if (!table || !table->loader) return;
  TableStatus& status = statusOf(key);
  if (status.state == TableState::kLoaded) return;
  // No file is involved, so the key stands in for the path in the log lines of parseTable and in
  // getMissingStartupTables.
  status.path = std::string(key);
  parseTable(*table, status, std::string(xml));
}

void DataManager::parseTable(const TableFile& table, TableStatus& status, const std::string& content) {
  // The document lives until this method returns, and its elements and their text die with it. A
  // loader therefore has to copy what its table keeps.
  tinyxml2::XMLDocument document;
  // An empty file fails here too, as tinyxml2 reports an empty document as an error; its state is
  // kMalformed, not kRootless.
  if (document.Parse(content.data(), content.size()) != tinyxml2::XML_SUCCESS) {
    status.state = TableState::kMalformed;
    status.errorLine = document.ErrorLineNum();
    status.error = document.ErrorName();
    platform::logError("file:%s is not valid XML: %s", status.path, document.ErrorStr());
    return;
  }
  const XMLElement* root = document.RootElement();
  // Reached by text that parses but holds no element, such as a lone comment.
  if (!root) {
    status.state = TableState::kRootless;
    platform::logError("%s xml rootElement isn`t exist! file:%s", table.name, status.path);
    return;
  }
  (this->*table.loader)(*root);
  // Loaders return nothing, so a table counts as loaded once its loader has run, even if it found
  // no rows. getSkillEatInfo relies on this state.
  status.state = TableState::kLoaded;
}

// Unlike loadTable this does not look for an earlier load; the startupLoaded_ flag in loadGameInfo
// keeps it to one run per list.
void DataManager::loadPropertyList(const TableFile& table, platform::Ref<platform::Dictionary>& into) {
  TableStatus& status = statusOf(table.key);
  status.path = DynamicConfig::getInstance()->stringFromKey(table.key);
  if (status.path.empty() || !platform::FileUtils::getInstance()->exists(status.path)) {
    status.state = TableState::kMissing;
    platform::logError("file:%s isn`t exist!", status.path.empty() ? std::string(table.key) : status.path);
    return;
  }
  into = platform::readPropertyList(status.path);
  status.state = TableState::kLoaded;
}

platform::Dictionary* DataManager::loadNameDictionary() const {
  platform::Dictionary* names = platform::Dictionary::create();
  // Each part is both the file's name without ".xml" and the key of its array in the dictionary.
  for (const char* part : {"familyName", "givenNameMale", "givenNameFemale"}) {
    tinyxml2::XMLDocument document;
    const std::string file = std::string(part) + ".xml";
    GameUtils::loadXMLFile(file, document);
    const XMLElement* root = document.RootElement();
    if (!root) {
      // Keeps the rootless message for a file that exists and parsed without error; a missing or
      // malformed one gets no message from here.
      if (!document.Error() && platform::FileUtils::getInstance()->exists(file)) {
        platform::logError("%s xml rootElement isn`t exist! file:%s", part, file);
      }
      // One file without a root drops the arrays already built, so the caller gets either the
      // three parts together or null.
      return nullptr;
    }
    platform::Array* texts = platform::Array::create();
    for (const auto* row = root->FirstChildElement(); row; row = row->NextSiblingElement()) {
      texts->add(platform::String::create(GameUtils::SafeGetString(row->FirstChildElement("value"))));
    }
    names->set(part, texts);
  }
  return names;
}

// The engine's reader.

std::vector<IDataItem*> DataManager::Read(DataTypes table) {
  std::vector<IDataItem*> rows;
  // Generic because the three tables hold different row types. An absent table adds nothing, so
  // the engine then gets an empty vector.
  const auto add = [&](auto& records) {
    if (!records) return;
    rows.reserve(records->size());
    // The loop variable must stay a reference: the address of a copy would dangle after its
    // iteration, whereas this one points at the table's own record.
    for (auto& record : *records) rows.push_back(&record);
  };
  switch (table) {
    case DataTypes::kCard: add(cards_); break;
    case DataTypes::kSkill: add(skills_); break;
    default: add(barriers_); break;
  }
  return rows;
}

namespace {

// A row handed out by id: a copy of its own, in the autorelease pool.
template <class Row>
class HandedRow final : public platform::Object {
 public:
  explicit HandedRow(const Row& from) : row(from) {}
  Row row;
};

template <class Row>
IDataItem* handOut(const Row* record) {
  // The pointer leads to a member inside the wrapper, so the receiver must not delete it; the row
  // dies together with the wrapper.
  return record ? &platform::make<HandedRow<Row>>(*record)->row : nullptr;
}

}  // namespace

IDataItem* DataManager::Read(DataTypes table, int id) {
  // These tables are keyed by text, so the number is written as plain decimal without leading
  // zeros: 1203 becomes "1203".
  const std::string key = std::to_string(id);
  const auto find = [&](auto& records) -> IDataItem* { return records ? handOut(records->find(key)) : nullptr; };
  switch (table) {
    case DataTypes::kCard: return find(cards_);
    case DataTypes::kSkill: return find(skills_);
    case DataTypes::kTerrain: return find(barriers_);
  }
  // A table value other than the three ends here with null, while Read(table) would answer the
  // barriers for it.
  return nullptr;
}

// Lookups.

namespace {

// Tests the optional before searching, as reading an empty one is undefined. The return type is
// whatever pointer find gives, so the helper also serves tables whose values are plain numbers,
// vectors or further tables.
template <class Table, class Key>
auto findIn(const std::optional<Table>& table, const Key& key) -> decltype(table->find(key)) {
  return table ? table->find(key) : nullptr;
}

template <class Record>
const Record* positionIn(const std::optional<Rows<Record>>& rows, int position) {
  return rows ? atPosition(*rows, position) : nullptr;
}

}  // namespace

const CardTemplate* DataManager::getCardTemplate(const std::string& cid) const { return findIn(cards_, cid); }

const SkillRow* DataManager::getSkillRow(const std::string& subid) const {
  // An empty id answers null without a search, whatever the table holds.
  return subid.empty() ? nullptr : findIn(skills_, subid);
}

const SkillRow* DataManager::getSkillRowByTemplateIDAndLevel(const std::string& subid, int level) const {
  // Integer division cuts off the two level digits: "1203" at level 5 gives 1203 / 100 * 100 + 5 =
  // 1205. The level has to stay within 0 to 99, since 100 would carry into the digits of another
  // skill, here 1300.
  return getSkillRow(std::to_string(GameUtils::string2int(subid) / 100 * 100 + level));
}

const SkillBaseVO* DataManager::getSkillBaseByTypeForRead(int sid) const { return findIn(skillBases_, sid); }

std::optional<SkillBaseVO> DataManager::getSkillBaseByType(int sid) const {
  const SkillBaseVO* base = getSkillBaseByTypeForRead(sid);
  return base ? std::optional(base->clone()) : std::nullopt;
}

const BarrierRow* DataManager::getBarrierRow(const std::string& bid) const { return findIn(barriers_, bid); }

const StructCardPowerUpEffect* DataManager::getCardPowerUpEffectInfo(int quality) const {
  // Qualities count from 1 and the array from 0, so quality 5 reads element 4.
  return powerUpEffects_ && quality >= 1 && quality <= kQualities ? &(*powerUpEffects_)[quality - 1] : nullptr;
}

const CardUpgradeVO* DataManager::getCardUpgradeInfo(int star, int times) const {
  if (!cardUpgrades_) return nullptr;
  for (const CardUpgradeVO& upgrade : *cardUpgrades_) {
    // Star and times are matched together by a scan from the front, so of two rows with the same
    // pair the first one answers.
    if (upgrade.star == star && upgrade.times == times) return &upgrade;
  }
  return nullptr;
}

const StructCardUpgrade* DataManager::getCardUpgrade2Info(int eatStar, int eatPinZhi, int n) const {
  const auto inFive = [](int position) { return position >= 1 && position <= 5; };
  if (!cardUpgrade2_ || !inFive(eatStar) || !inFive(eatPinZhi) || !inFive(n)) return nullptr;
  // The cells lie in one flat array in which n moves fastest, then eatPinZhi, then eatStar. For
  // eatStar 2, eatPinZhi 3 and n 4 the index is ((1 * 5 + 3 - 1) * 5) + 4 - 1 = 38; 5, 5, 5 gives
  // 124, the last of 125. The loader has to fill it in the same order, and the range check above
  // is what keeps the index inside.
  return &(*cardUpgrade2_)[((eatStar - 1) * kQualities + eatPinZhi - 1) * 5 + n - 1];
}

const StructCardSkillLvUp* DataManager::getCardSkillLvUpInfo(int level) const { return findIn(cardSkillLvUp_, level); }

const StructCardReincarnation* DataManager::getCardReincarnationInfo(int zhuansheng) const {
  return findIn(reincarnation_, zhuansheng);
}

const StructCardEat* DataManager::getCardEatInfo(int star, int cost) const {
  const auto* costs = findIn(cardEat_, star);
  // The first search finds the inner table of one star; without it there is nothing to search for
  // the cost.
  return costs ? costs->find(cost) : nullptr;
}

const StructSkillEat* DataManager::getSkillEatInfo(int star) const {
  // skillEat_ is a plain array, not an optional, so the status has to tell whether it was filled.
  // Without this test an unloaded table would answer a record of zeros instead of null.
  const bool loaded = getTableStatus("skillEatXMLPath").state == TableState::kLoaded;
  return loaded && star >= 1 && star <= kStars ? &skillEat_[star - 1] : nullptr;
}

int DataManager::getCardLevelUpExpNeeded(int level) const {
  const int* needed = level < 1 ? nullptr : findIn(cardLevelExp_, level);
  return needed ? *needed : 0;
}

int DataManager::getCardUpToNextLevelExpNeeded(int level) const {
  // The largest int has no successor, and level + 1 would overflow. Otherwise, with totals of 100
  // for level 4 and 250 for level 5, level 4 gives 150.
  return level == std::numeric_limits<int>::max()
             ? 0
             : difference(getCardLevelUpExpNeeded(level + 1), getCardLevelUpExpNeeded(level));
}

int DataManager::getSkillLevelUpExp(int level, int star) const {
  if (!platform::require(level >= 1 && level <= kSkillMaxLevel, "DataManager::getSkillLevelUpExp illegal level!") ||
      !platform::require(star >= 1 && star <= kStars, "DataManager::getSkillLevelUpExp illegal star!")) {
    return 0;
  }
  if (level == 1 || !skillLevelExp_) return 0;
  // Level 1 costs nothing and has no row, so the rows begin with level 2: level 2 reads element 0
  // and level 10 element 8.
  const std::vector<int>& row = (*skillLevelExp_)[level - 2];
  // A row may hold fewer values than there are stars; a star beyond its end costs 0.
  return star <= static_cast<int>(row.size()) ? row[star - 1] : 0;
}

int DataManager::getSkillUpToNextLevelExpNeeded(int level, int star) const {
  // Ends before level + 1 could pass kSkillMaxLevel and trip the assertion in getSkillLevelUpExp.
  if (level >= kSkillMaxLevel) return 0;
  return difference(getSkillLevelUpExp(level + 1, star), getSkillLevelUpExp(level, star));
}

// Pays for one level after another out of rest. With totals of 100 for level 2 and 300 for level
// 3, exp 250 pays 100, reaches level 2 with 150 left and stops, as the next step costs 200. If
// maxLevel is 2, the same exp ends at level 2 with rest 0, because EXP beyond the cap is dropped.
void DataManager::skillEXP2Level(int exp, int star, int maxLevel, int& level, int& rest) const {
  level = 1;
  rest = exp;
  for (;;) {
    // Past the last level every step is free.
    if (level >= kSkillMaxLevel && rest >= 0 && maxLevel > level) {
      level = maxLevel;
      rest = 0;
      return;
    }
    const int step = getSkillUpToNextLevelExpNeeded(level, star);
    // A negative exp stops here at a step of 0 or more, leaving level 1 and rest unchanged.
    if (rest < step) return;
    ++level;
    // Tested after a step has been paid, so with maxLevel 1 an exp below the first step keeps its
    // rest, while a larger one is set back to level 1 with rest 0.
    if (level >= maxLevel) {
      level = maxLevel;
      rest = 0;
      return;
    }
    // A table whose totals fall gives a negative step, which makes rest grow; difference keeps
    // that from overflowing.
    rest = difference(rest, step);
  }
}

const std::vector<StructCardSource>* DataManager::getCardSourceInfo(const std::string& cid) const {
  return findIn(cardSources_, cid);
}

int DataManager::getUserLevelUpExpNeeded(int level) const {
  const int* needed = level < 1 ? nullptr : findIn(userLevelExp_, level);
  return needed ? *needed : 0;
}

int DataManager::getUserToNextLevelExpNeeded(int level) const {
  // The smallest int has no predecessor. With totals of 100 for level 1 and 250 for level 2, level
  // 2 gives 150 and level 1 gives 100, as level 0 counts as 0.
  return level == std::numeric_limits<int>::min()
             ? 0
             : difference(getUserLevelUpExpNeeded(level), getUserLevelUpExpNeeded(level - 1));
}

int DataManager::getFunctionOpenLevel(GameFuction function) const {
  const int index = static_cast<int>(function);
  // The enum value is used as an array index, so both ends are checked; a cast can give it a
  // number outside the named ones.
  return index >= 0 && index < kGameFuctionCount ? functionOpenLevels_[index] : 0;
}

const ItemRow* DataManager::getItemRow(const std::string& itemID) const { return findIn(items_, itemID); }

const ItemRow* DataManager::getItemByProperties(int type, int subType, const std::string& extra) const {
  if (!items_) return nullptr;
  for (const ItemRow& item : *items_) {
    if (item.itype == type && item.isubtype == subType && item.extra == extra) return &item;
  }
  return nullptr;
}

const GoodsRow* DataManager::getGoodsRow(const std::string& gid) const { return findIn(trade_, gid); }

const DailyTaskRow* DataManager::getDailyTaskRow(const std::string& tid) const {
  if (!dailyTasks_) return nullptr;
  const int number = GameUtils::string2int(tid);
  for (const DailyTaskRow& task : *dailyTasks_) {
    // Compared as numbers, unlike the lookups by text key, so the id's text is converted once
    // before the scan.
    if (task.tid == number) return &task;
  }
  return nullptr;
}

const AchievementRow* DataManager::getAchievementRow(const std::string& tid) const {
  return findIn(achievements_, tid);
}

const StructRankPrize* DataManager::getRankPrize(int rank) const {
  if (!rankPrizes_) return nullptr;
  for (const StructRankPrize& prize : *rankPrizes_) {
    // Depends on the rows being in ascending rank. With rows for ranks 1, 3 and 10, rank 2 gets
    // the row of 3, rank 10 its own and rank 11 none.
    if (prize.rank >= rank) return &prize;
  }
  return nullptr;
}

const StructSpellComposite* DataManager::getStructSpellComposite(const std::string& star) const {
  return findIn(spellComposite_, star);
}

const GoodsRow* DataManager::getSpellMallRow(const std::string& id) const { return findIn(spellMall_, id); }

const StructCardPackage* DataManager::getCardPackageInfo(int n) const { return positionIn(cardPackages_, n); }

const StructShare* DataManager::getShareInfo(int n) const { return positionIn(shares_, n); }

const StructSeven* DataManager::getSevenInfo(int n) const { return positionIn(sevens_, n); }

const StructIapItem* DataManager::getIapItem(const std::string& itemid) const { return findIn(iapItems_, itemid); }

const StructSmallPoint* DataManager::getSmallPointInfo(int chapter, int point) const {
  // The chapter is checked here because the vector's operator[] does not do it; the point is left
  // to atPosition.
  if (!explore_ || chapter < 1 || chapter > static_cast<int>(explore_->size())) return nullptr;
  return atPosition((*explore_)[chapter - 1], point);
}

int DataManager::getPointNumOfChapter(int chapter) const {
  // An unknown chapter has 0 points, so a loop from point 1 up to this number does not run.
  if (!explore_ || chapter < 1 || chapter > static_cast<int>(explore_->size())) return 0;
  return static_cast<int>((*explore_)[chapter - 1].size());
}

int DataManager::getChapterNum() const { return explore_ ? static_cast<int>(explore_->size()) : 0; }

const StructBigPoint* DataManager::getChapterInfo(int chapter) const { return positionIn(chapters_, chapter); }

const StructCopyPass* DataManager::getCopyPassInfo(int n) const { return positionIn(copyPasses_, n); }

const StructHeroTraining* DataManager::getHeroTrainingInfo(int passID) const { return findIn(heroTraining_, passID); }

const StructBoss* DataManager::getDataBossInfo(int bossID) const { return findIn(bosses_, bossID); }

const StructBossPrize* DataManager::getDataBossPrizeInfo(int n) const {
  // Checks its own range instead of using positionIn because n is a plain index here: with three
  // rows 0 to 2 answer and 3 gives null.
  return bossPrizes_ && n >= 0 && n < static_cast<int>(bossPrizes_->size()) ? &(*bossPrizes_)[n] : nullptr;
}

const StructDemonElement* DataManager::getDemonElement(int eid) const { return findIn(demonElements_, eid); }

const StructDemonMonsterElement* DataManager::getDemonMonster(int mid) const { return findIn(demonMonsters_, mid); }
