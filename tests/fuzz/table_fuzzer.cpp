// An input is a table's configuration key on the first line, then the table's XML. A few skills are loaded first, so
// that cards find some, and everything the table answers is asked for afterwards.

#include <cstdint>
#include <string>
#include <string_view>

#include "data/tables/DataManager.h"
#include "platform/Log.h"
#include "platform/Object.h"

namespace {

// Calls the lookups for their own sake and drops the results, so an input fails only by crashing
// or hanging in one of them. Every row is asked for every name, including names that belong to
// another table and the empty one, which covers absent fields too.
void AskEverything(DataManager& data) {
  static const char* kNames[] = {"cid",         "cname",     "cpic",  "desc",      "hp",       "hpGrow",
                                 "atkGrow",     "atk",       "tag",   "star",      "skill1",   "skill5",
                                 "subid",       "sid",       "val",   "aicalc",    "bid",      "isblock",
                                 "enableTimes", "disappear", "btype", "moveRange", "atkRange", ""};
  for (const DataTypes table : {DataTypes::kCard, DataTypes::kSkill, DataTypes::kTerrain}) {
    for (IDataItem* row : data.Read(table)) {
      row->Count();
      for (const char* name : kNames) {
        row->Contains(name);
        row->Get(name);
      }
      // Looks the row up again by the id it carries, which the input may have made missing,
      // repeated or not a number.
      data.Read(table, ReadInt(row, table == DataTypes::kCard ? "cid" : table == DataTypes::kSkill ? "subid" : "bid"));
    }
  }
  // Starts below zero so that ids and levels just outside a table are asked for as well.
  for (int i = -1; i <= 12; ++i) {
    data.getCardPowerUpEffectInfo(i);
    data.getCardUpgradeInfo(i, i);
    data.getCardUpgrade2Info(i, i % 6, 5 - i % 6);
    data.getCardSkillLvUpInfo(i);
    data.getCardReincarnationInfo(i);
    data.getCardEatInfo(i, i);
    data.getSkillEatInfo(i);
    data.getCardUpToNextLevelExpNeeded(i);
    data.getUserToNextLevelExpNeeded(i);
    // The only lookup held to a range: levels 1 to 10, with a second argument from 1 to 5, as 4
    // gives 5 and 10 gives 1.
    if (i >= 1 && i <= 10) data.getSkillUpToNextLevelExpNeeded(i, 1 + i % 5);
    data.getRankPrize(i * 100);
    data.getCardPackageInfo(i);
    data.getShareInfo(i);
    data.getSevenInfo(i);
    data.getSmallPointInfo(i, i);
    data.getPointNumOfChapter(i);
    data.getChapterInfo(i);
    data.getCopyPassInfo(i);
    data.getHeroTrainingInfo(i);
    data.getDataBossInfo(i);
    data.getDataBossPrizeInfo(i);
    data.getDemonElement(i);
    data.getDemonMonster(i);
    data.getDailyTaskRow(std::to_string(i));
    data.getItemByProperties(i, i, "");
  }
  int level = 0;
  int rest = 0;
  data.skillEXP2Level(1 << 20, 3, 10, level, rest);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  static const bool quiet = (platform::setLogSink([](const platform::LogEntry&) {}), true);
  (void)quiet;
  const std::string_view input(reinterpret_cast<const char*>(bytes), size);
  const size_t end = input.find('\n');
  if (end == std::string_view::npos) return 0;
  const std::string_view key = input.substr(0, end);

  // A new manager for each input keeps one input's tables from reaching the next, so a failure can
  // be repeated from its input alone.
  DataManager data;
  data.loadTableFromText("skillBaseXMLPath", "<t><r><sid>1</sid><stype>1</stype><AIcalc>1</AIcalc></r></t>");
  // Skill 1001 refers to the base row with sid 1 loaded just before, while skill 2 names no base
  // at all.
  data.loadTableFromText("skillXMLPath", "<t><r><subid>1001</subid><sid>1</sid></r><r><subid>2</subid></r></t>");
  data.loadTableFromText(key, input.substr(end + 1));
  AskEverything(data);
  platform::drainAutoreleasePool();
  return 0;
}
