#pragma once

#include <array>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/tables/CampaignTables.h"
#include "data/tables/CardTables.h"
#include "data/tables/ProgressionTables.h"
#include "data/tables/Table.h"
#include "engine/DataReader.h"
#include "platform/Containers.h"

namespace tinyxml2 {
class XMLElement;
}

// The game's static tables, loaded from the XML files that the dynamic configuration names, and the battle engine's
// data reader.
//
// Ownership: every record belongs to its table, and no table is emptied or reloaded while the manager lives, so a
// pointer to a record stays valid for as long as the manager does. Read(table) hands the engine the tables' own
// records, which it must not change (their field caches aside) and never deletes; it keeps the skill and terrain rows
// it reads at start-up for its whole run, provided the manager outlives it, as the singleton does.
//
// Read(table, id) answers a copy of the row instead, autoreleased: what the engine (or anyone) does with it leaves the
// table as it was, and it lives until the end of the frame, so the engine uses it during the call that asked for it
// and keeps nothing. A run without frames (the battle tools) drains the pool itself. Callers that want a value object
// of their own ask a copying lookup (getCardByCID, getSkillByID, ... of data/DataCopies.h).
//
// A lookup into a table that did not load answers null, 0 or nothing, like a lookup of a missing id. So does a
// position outside its table.
class DataManager final : public IDataReader {
 public:
  // How the loading of one table went.
  enum class TableState { kNotLoaded, kLoaded, kMissing, kMalformed, kRootless };
  struct TableStatus {
    std::string path;  // as configured
    TableState state = TableState::kNotLoaded;
    int errorLine = 0;  // of a malformed file
    std::string error;  // the parser's name for what is wrong with a malformed file
  };

  // The number of card positions in a team, each with its unlock level.
  static constexpr int kTeamCardPositions = 6;
  static constexpr int kSkillMaxLevel = 10;
  static constexpr int kQualities = 5;
  static constexpr int kStars = 5;

  static DataManager* getInstance();

  DataManager();
  DataManager(const DataManager&) = delete;
  DataManager& operator=(const DataManager&) = delete;
  ~DataManager() override;

  // Loading. Each table that cannot be read is logged once, naming its file, and stays absent.

  // Every start-up table, once. False when some did not load; one more logged line then names their files.
  bool loadGameInfo();
  void loadIapItemInfo();
  void loadCardSourceInfo();
  void loadHeroTrainingInfo();
  // A new autoreleased dictionary of the random-name parts "familyName", "givenNameMale" and "givenNameFemale", each an
  // array of texts; null when one of their files has no root element.
  platform::Dictionary* loadNameDictionary() const;

  // Keyed by the configuration key of the table's file, e.g. "cardXMLPath"; a key of no table is never loaded.
  const TableStatus& getTableStatus(std::string_view key) const;
  // The files of the start-up tables that did not load, in loading order.
  std::vector<std::string> getMissingStartupTables() const;
  // Loads one table from the text of its file, as if it had been read from there. For tests and fuzzing; a table
  // that a later one reads while loading (skill bases, skills, power-up effects, cards) must come first.
  void loadTableFromText(std::string_view key, std::string_view xml);

  // The battle engine's reader: the cards (1), the skills (2) and, for any other table, the barriers, the tables' own
  // records. By id, only 1, 2 and 3 answer, each with a copy of the row.
  using IDataReader::Read;
  std::vector<IDataItem*> Read(DataTypes table) override;
  IDataItem* Read(DataTypes table, int id) override;
  IDataItem* Read(DataTypes, int, void*) override { return nullptr; }

  // Cards, skills and barriers.

  const CardTemplate* getCardTemplate(const std::string& cid) const;
  const SkillRow* getSkillRow(const std::string& subid) const;
  // The row of the same skill at that level.
  const SkillRow* getSkillRowByTemplateIDAndLevel(const std::string& subid, int level) const;
  const SkillBaseVO* getSkillBaseByTypeForRead(int sid) const;
  std::optional<SkillBaseVO> getSkillBaseByType(int sid) const;
  const BarrierRow* getBarrierRow(const std::string& bid) const;
  // Every skill whose base is a spell, in file order.
  const std::vector<const SkillRow*>& getSpellList() const { return spells_; }

  const StructCardPowerUpEffect* getCardPowerUpEffectInfo(int quality) const;
  const CardUpgradeVO* getCardUpgradeInfo(int star, int times) const;
  int getMaxCardUpgradeTimes() const { return maxCardUpgradeTimes_; }
  const StructCardUpgrade* getCardUpgrade2Info(int eatStar, int eatPinZhi, int n) const;
  const StructCardSkillLvUp* getCardSkillLvUpInfo(int level) const;
  const StructCardReincarnation* getCardReincarnationInfo(int zhuansheng) const;
  const StructCardEat* getCardEatInfo(int star, int cost) const;
  const StructSkillEat* getSkillEatInfo(int star) const;
  // The card EXP total at which a card of that level reaches the next; 0 below level 1 or for a level without a row.
  int getCardLevelUpExpNeeded(int level) const;
  int getCardUpToNextLevelExpNeeded(int level) const;
  // The EXP total a skill of that star needs to reach that level: 0 for level 1. Outside levels 1-10 and stars 1-5
  // this fails an assertion and answers 0.
  int getSkillLevelUpExp(int level, int star) const;
  int getSkillUpToNextLevelExpNeeded(int level, int star) const;
  // Accumulated skill EXP as a level, capped at maxLevel, and the EXP beyond it.
  void skillEXP2Level(int exp, int star, int maxLevel, int& level, int& rest) const;
  // Null until loadCardSourceInfo().
  const std::vector<StructCardSource>* getCardSourceInfo(const std::string& cid) const;

  // Progression, shops and rewards.

  // The total EXP at which a player of that level reaches the next; 0 below level 1 or for a level without a row.
  int getUserLevelUpExpNeeded(int level) const;
  int getUserToNextLevelExpNeeded(int level) const;
  // The highest level of the player level table.
  int getMaxUserLevel() const { return maxUserLevel_; }
  // By ascending level.
  const std::vector<StructVIP>& getVIPRows() const { return vip_; }
  int GetMaxVIPLevel() const { return static_cast<int>(vip_.size()) - 1; }
  // The level at which each team position opens, from the first.
  const std::vector<int>& getCardSlotUnlockLevels() const { return cardSlotUnlockLevels_; }
  // 0 for a function the table does not name.
  int getFunctionOpenLevel(GameFuction function) const;
  const ItemRow* getItemRow(const std::string& itemID) const;
  // The first item, in file order, of that type, sub type and extra text.
  const ItemRow* getItemByProperties(int type, int subType, const std::string& extra) const;
  const GoodsRow* getGoodsRow(const std::string& gid) const;
  // The first row whose number is that of the text.
  const DailyTaskRow* getDailyTaskRow(const std::string& tid) const;
  const AchievementRow* getAchievementRow(const std::string& tid) const;
  // The first row, by ascending rank, that covers the rank; null beyond the last.
  const StructRankPrize* getRankPrize(int rank) const;
  const StructSpellComposite* getStructSpellComposite(const std::string& star) const;
  const GoodsRow* getSpellMallRow(const std::string& id) const;
  const StructCardPackage* getCardPackageInfo(int n) const;
  const StructShare* getShareInfo(int n) const;
  const StructSeven* getSevenInfo(int n) const;
  // Null until loadIapItemInfo().
  const StructIapItem* getIapItem(const std::string& itemid) const;

  // Campaign and events. Chapters and points count from 1.

  const StructSmallPoint* getSmallPointInfo(int chapter, int point) const;
  int getPointNumOfChapter(int chapter) const;
  int getChapterNum() const;
  const StructBigPoint* getChapterInfo(int chapter) const;
  const StructCopyPass* getCopyPassInfo(int n) const;
  // Null until loadHeroTrainingInfo().
  const StructHeroTraining* getHeroTrainingInfo(int passID) const;
  const StructBoss* getDataBossInfo(int bossID) const;
  // Counts from 0.
  const StructBossPrize* getDataBossPrizeInfo(int n) const;
  const StructDemonElement* getDemonElement(int eid) const;
  const StructDemonMonsterElement* getDemonMonster(int mid) const;

  // The story-dialog property lists, empty when absent.
  platform::Dictionary* getDramaConfig() const { return dramaConfig_; }
  platform::Dictionary* getDramaDictionary() const { return dramaDictionary_; }

 private:
  struct TableFile;

  // The loaders, one per table; each receives the root element of its file and creates its table.
  void copyValueForSkillBaseInfo(const tinyxml2::XMLElement& root);
  void copyValueForSkills(const tinyxml2::XMLElement& root);
  void copyValueForCardPowerUpEffect(const tinyxml2::XMLElement& root);
  void copyValueForCards(const tinyxml2::XMLElement& root);
  void copyValueForBarriers(const tinyxml2::XMLElement& root);
  void copyValueForDailyTask(const tinyxml2::XMLElement& root);
  void copyValueForTrade(const tinyxml2::XMLElement& root);
  void copyValueForCardUpgrade(const tinyxml2::XMLElement& root);
  void copyValueForCardLevelUpExp(const tinyxml2::XMLElement& root);
  void copyValueForSkillLevelUpExp(const tinyxml2::XMLElement& root);
  void copyValueForRankPrize(const tinyxml2::XMLElement& root);
  void copyValueForCardEat(const tinyxml2::XMLElement& root);
  void copyValueForExplore(const tinyxml2::XMLElement& root);
  void copyValueForChapter(const tinyxml2::XMLElement& root);
  void copyValueForSkillEat(const tinyxml2::XMLElement& root);
  void copyValueForUserLvExp(const tinyxml2::XMLElement& root);
  void copyValueForItemInfo(const tinyxml2::XMLElement& root);
  void copyValueForVIP(const tinyxml2::XMLElement& root);
  void copyValueForFucOpen(const tinyxml2::XMLElement& root);
  void copyValueForAchievement(const tinyxml2::XMLElement& root);
  void copyValueForCardUpgrade2(const tinyxml2::XMLElement& root);
  void copyValueForCardReincarnation(const tinyxml2::XMLElement& root);
  void copyValueForBoss(const tinyxml2::XMLElement& root);
  void copyValueForBossPrize(const tinyxml2::XMLElement& root);
  void copyValueForDemonElement(const tinyxml2::XMLElement& root);
  void copyValueForDemonMonster(const tinyxml2::XMLElement& root);
  void copyValueForCardSkillLvUp(const tinyxml2::XMLElement& root);
  void copyValueForSpellComposite(const tinyxml2::XMLElement& root);
  void copyValueForSpellMall(const tinyxml2::XMLElement& root);
  void copyValueForCopyPass(const tinyxml2::XMLElement& root);
  void copyValueForShare(const tinyxml2::XMLElement& root);
  void copyValueForSeven(const tinyxml2::XMLElement& root);
  void copyValueForCardPackage(const tinyxml2::XMLElement& root);
  void copyValueForIapItem(const tinyxml2::XMLElement& root);
  void copyValueForCardSource(const tinyxml2::XMLElement& root);
  void copyValueForHeroTraining(const tinyxml2::XMLElement& root);

  static std::span<const TableFile> startupTables();
  static const TableFile kIapItemTable;
  static const TableFile kCardSourceTable;
  static const TableFile kHeroTrainingTable;
  static const TableFile* findTable(std::string_view key);

  void loadTable(const TableFile& table);
  void parseTable(const TableFile& table, TableStatus& status, const std::string& content);
  void loadPropertyList(const TableFile& table, platform::Ref<platform::Dictionary>& into);
  TableStatus& statusOf(std::string_view key);
  // A copy of a card template at level 1 with that star and quality; none when the template is absent.
  std::optional<CardTemplate> makePrizeCard(const std::string& cid, int star, int quality) const;

  std::map<std::string, TableStatus, std::less<>> status_;
  bool startupLoaded_ = false;

  std::optional<Table<int, SkillBaseVO>> skillBases_;
  std::optional<Table<std::string, SkillRow>> skills_;
  std::vector<const SkillRow*> spells_;
  std::optional<std::array<StructCardPowerUpEffect, kQualities>> powerUpEffects_;
  std::optional<Table<std::string, CardTemplate>> cards_;
  platform::Ref<platform::Dictionary> dramaConfig_;
  platform::Ref<platform::Dictionary> dramaDictionary_;
  std::optional<Table<std::string, BarrierRow>> barriers_;
  std::optional<Rows<DailyTaskRow>> dailyTasks_;
  std::optional<Table<std::string, GoodsRow>> trade_;
  std::optional<Rows<CardUpgradeVO>> cardUpgrades_;
  int maxCardUpgradeTimes_ = 0;
  std::optional<Table<int, int>> cardLevelExp_;
  std::optional<std::array<std::vector<int>, kSkillMaxLevel>> skillLevelExp_;
  std::optional<Rows<StructRankPrize>> rankPrizes_;
  std::optional<Table<int, Table<int, StructCardEat>>> cardEat_;
  std::optional<std::vector<Rows<StructSmallPoint>>> explore_;
  std::optional<Rows<StructBigPoint>> chapters_;
  std::array<StructSkillEat, kStars> skillEat_ = {};
  std::optional<Table<int, int>> userLevelExp_;
  int maxUserLevel_ = 0;
  std::optional<Table<std::string, ItemRow>> items_;
  std::vector<StructVIP> vip_;
  std::vector<int> cardSlotUnlockLevels_;
  std::array<int, kGameFuctionCount> functionOpenLevels_ = {};
  std::optional<Table<std::string, AchievementRow>> achievements_;
  std::optional<std::array<StructCardUpgrade, kStars * kQualities * 5>> cardUpgrade2_;
  std::optional<Table<int, StructCardReincarnation>> reincarnation_;
  std::optional<Table<int, StructBoss>> bosses_;
  std::optional<Rows<StructBossPrize>> bossPrizes_;
  std::optional<Table<int, StructDemonElement>> demonElements_;
  std::optional<Table<int, StructDemonMonsterElement>> demonMonsters_;
  std::optional<Table<int, StructCardSkillLvUp>> cardSkillLvUp_;
  std::optional<Table<std::string, StructSpellComposite>> spellComposite_;
  std::optional<Table<std::string, GoodsRow>> spellMall_;
  std::optional<Rows<StructCopyPass>> copyPasses_;
  std::optional<Rows<StructShare>> shares_;
  std::optional<Rows<StructSeven>> sevens_;
  std::optional<Rows<StructCardPackage>> cardPackages_;
  std::optional<Table<std::string, StructIapItem>> iapItems_;
  std::optional<Table<std::string, std::vector<StructCardSource>>> cardSources_;
  std::optional<Table<int, StructHeroTraining>> heroTraining_;
};
