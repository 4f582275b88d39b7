// A whole battle against the local test game server over real HTTP: begun, fought by auto-fight for both sides,
// uploaded once with a signature the server checks, its win panel closed; then the uploaded log replayed.

#include <rapidjson/document.h>

#include <algorithm>
#include <utility>

#include "battle/BattleActionVO.h"
#include "battle/BattleWinPanel.h"
#include "data/ExploreFunction.h"
#include "engine/BattleEngine.h"
#include "engine/BattleStatisticsInfo.h"
#include "server/TestGameServer.h"
#include "support/battle/BattleSceneFixture.h"

namespace {

constexpr int kBattleId = 8;
constexpr int kStage = 103;
constexpr char kUploadAnswer[] = R"([{"status":0,"addGold":120,"resultStar":101}])";

// Notes the group number and code of every unit the board reports played, as "n:code".
class PlayedUnits : public platform::Object {
 public:
  explicit PlayedUnits(Texts& played) : played_(played) {
    platform::NotificationCenter::getInstance()->addObserver({this, &PlayedUnits::onFinish},
                                                             kBattleActionFinishNotification);
  }
  ~PlayedUnits() override { platform::NotificationCenter::getInstance()->removeAllObservers(this); }

 private:
  void onFinish(platform::Object* code) {
    const auto* number = dynamic_cast<platform::Integer*>(code);
    played_.push_back(number ? std::to_string(number->getValue()) : "-");
  }
  Texts& played_;
};

std::vector<testserver::RecordedRequest> requestsOf(const testserver::TestGameServer& server, const std::string& code) {
  std::vector<testserver::RecordedRequest> found;
  for (const auto& request : server.requests()) {
    if (request.code == code) found.push_back(request);
  }
  return found;
}

std::string pairOf(const std::string& query, const std::string& key) {
  for (const auto& [name, value] : testserver::formPairs(query)) {
    if (name == key) return value;
  }
  return "";
}

class BattleEndToEnd : public BattleSceneFixture {
 protected:
  void SetUp() override {
    BattleSceneFixture::SetUp();
    server.checkBattleRecords(BattleStatisticsInfo::Salt(), kBattleId);
    writeLayout(BattleWinPanel::kLayoutFile,
                LayoutBuilder("Layout", "Win")
                    .size(640, 960)
                    .child(LayoutBuilder("PageView", "Content")
                               .size(600, 500)
                               .child(LayoutBuilder("Layout", "ExpPage").size(600, 500))
                               .child(LayoutBuilder("Layout", "ItemPage")
                                          .size(600, 500)
                                          .child(LayoutBuilder("Layout", "List").size(600, 500))))
                    .child(LayoutBuilder("ImageView", "Title"))
                    .child(LayoutBuilder("ImageView", "BlinkingStar"))
                    .child(LayoutBuilder("ImageView", "Light"))
                    .child(LayoutBuilder("ImageView", "Star-1"))
                    .child(LayoutBuilder("ImageView", "Star-2"))
                    .child(LayoutBuilder("ImageView", "Star-3"))
                    .child(LayoutBuilder("Button", "CloseBtn").position(270, 100).size(100, 60).touch()));
  }

  // Auto-fight to the end; true once the result popup is up.
  bool fightToTheEnd() {
    platform::NotificationCenter::getInstance()->postNotification("autoFightNotification");
    if (!playUntilResult()) return false;
    // The record's answer comes over real HTTP; then the cards turn over and the popup follows a second later.
    if (!pumpUntil([&] { return !requestsOf(server, "15010").empty(); }) || !settle()) return false;
    play(3);
    return PopupManager::getInstance()->getLastPanelFromQueue(kPanelBattleResults) != nullptr;
  }

  Texts played;
  platform::Ref<PlayedUnits> recorder{platform::make<PlayedUnits>(played)};
};

TEST_F(BattleEndToEnd, ABattleIsFoughtUploadedRewardedLeftAndReplayedAlike) {
  const int gold = player()->getGold();
  const SmallPoint* stage = ExploreFunction::getInstance()->getSmallPointInfo(kStage);
  ASSERT_NE(stage, nullptr);
  EXPECT_EQ(stage->getStar(), 1);
  // The stage the battle is fought for is the description's "duid".
  std::string battle = kLesson;
  battle.insert(1, R"("duid":"103","auid":"77",)");
  startBattle(battle, BATTLE_TYPE_CAMPAIGN, std::to_string(kStage));
  ASSERT_EQ(requestsOf(server, "15009").size(), 1u);
  EXPECT_EQ(pairOf(requestsOf(server, "15009")[0].query, "self"), "");
  EXPECT_EQ(requestsOf(server, "15009")[0].query.find("self="), std::string::npos);
  ASSERT_EQ(OvSceneManager::sharedManager()->getCurrentLayer(), battleScene());
  // What the screen will have played: the start units first, then every command's units.
  const int startUnits = battleScene()->getBattleStartActions()->count();

  server.queueAnswer("15010", kUploadAnswer);
  ASSERT_TRUE(fightToTheEnd());
  ASSERT_EQ(battleScene()->getBattleResult(), 1) << "the lesson is won by the player's side";

  // One record went up, compressed, to the record service, and the server took its signature.
  const auto uploads = requestsOf(server, "15010");
  ASSERT_EQ(uploads.size(), 1u);
  EXPECT_TRUE(uploads[0].compressed);
  EXPECT_EQ(server.acceptedBattleRecords(), 1);
  EXPECT_EQ(server.refusedBattleRecords(), 0);

  // The record is the engine's statistics with the log the screen played, "log" last.
  rapidjson::Document record;
  record.Parse(pairOf(uploads[0].query, "re").c_str());
  ASSERT_TRUE(record.IsObject());
  ASSERT_NE(battleScene()->getBattle(), nullptr);
  rapidjson::Document statistics;
  statistics.Parse(BattleEngine::GetBattleStatisticsInfo(battleScene()->getBattle())->Serialize().c_str());
  Texts keys;
  for (const auto& member : std::as_const(record).GetObject()) keys.emplace_back(member.name.GetString());
  EXPECT_EQ(keys, Texts({"r", "w", "spell", "sc", "c", "log"}));
  for (const auto& member : std::as_const(statistics).GetObject()) {
    EXPECT_EQ(record[member.name], member.value) << member.name.GetString();
  }
  const rapidjson::Value& log = record["log"];
  ASSERT_TRUE(log.IsArray());
  ASSERT_EQ(static_cast<int>(log.Size()), battleScene()->getActionLog()->count());
  ASSERT_GT(static_cast<int>(log.Size()), startUnits);
  int lastGroup = -1;
  for (rapidjson::SizeType i = 0; i < log.Size(); ++i) {
    const rapidjson::Value& unit = log[i];
    const auto* played = battleScene()->getActionLog()->at<BattleActionVO>(static_cast<int>(i));
    ASSERT_TRUE(unit["act"].IsInt() && unit["n"].IsInt()) << i;
    EXPECT_NE(unit["act"].GetInt(), 1009) << i;
    EXPECT_EQ(unit["act"].GetInt(), played->act) << i;
    EXPECT_EQ(unit["n"].GetInt(), played->n) << i;
    EXPECT_EQ(std::string(unit["c"].GetString()), played->c) << i;
    EXPECT_EQ(std::string(unit["v"].GetString()), played->v) << i;
    if (static_cast<int>(i) < startUnits) {
      EXPECT_EQ(played, battleScene()->getBattleStartActions()->at<BattleActionVO>(static_cast<int>(i))) << i;
    }
    EXPECT_GE(unit["n"].GetInt(), lastGroup) << "groups go forward: " << i;
    lastGroup = unit["n"].GetInt();
  }
  EXPECT_EQ(log[log.Size() - 1]["act"].GetInt(), 1012);
  const Texts fought = std::exchange(played, {});

  // The win panel is in the result queue; closing it leaves the battle and settles it.
  auto* panel = dynamic_cast<BattleWinPanel*>(PopupManager::getInstance()->getLastPanelFromQueue(kPanelBattleResults));
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(PopupManager::getInstance()->getCurrentQueue(), kPanelBattleResults);
  EXPECT_TRUE(isShown("CloseBtn"));
  touch("CloseBtn");
  step();
  EXPECT_EQ(player()->getGold(), gold + 120);
  EXPECT_TRUE(stage->getHasWin());
  EXPECT_EQ(stage->getStar(), 5);  // "101" as star bits
  EXPECT_NE(OvSceneManager::sharedManager()->getCurrentLayer(), battleScene());
  EXPECT_EQ(battleScene()->getBattle(), nullptr);
  EXPECT_FALSE(PopupManager::getInstance()->hasActiveQueue());
  // The scene no longer listens: a late auto-fight request changes nothing.
  platform::NotificationCenter::getInstance()->postNotification("autoFightNotification");
  step();
  EXPECT_FALSE(battleScene()->isAutoFight());

  // The replay of the uploaded log plays the same units, sends no record and shows no popup.
  std::string replay = R"([{"status":0,"log":[{"btype":1,"bid":8,"auid":"77","duid":"103","map":"","data":)";
  rapidjson::Document lesson;
  lesson.Parse(kLesson);
  replay += GameUtils::jsonSerialize(lesson["data"]) + "}";
  for (const auto& unit : log.GetArray()) replay += "," + GameUtils::jsonSerialize(unit);
  replay += "]}]";
  server.queueAnswer("15003", replay);
  const std::size_t before = server.requests().size();
  battleScene()->request4WatchBattleReplay(kBattleId, BATTLE_TYPE_CAMPAIGN);
  ASSERT_TRUE(awaitRequests(before + 1));
  play(1);
  ASSERT_EQ(OvSceneManager::sharedManager()->getCurrentLayer(), battleScene());
  EXPECT_EQ(battleScene()->getBattle(), nullptr);
  bool popupShown = false;
  for (float t = 0; t < 600 && OvSceneManager::sharedManager()->getCurrentLayer() == battleScene(); t += 1.0f / 30) {
    step(1.0f / 30);
    popupShown = popupShown || PopupManager::getInstance()->hasActiveQueue();
  }
  EXPECT_NE(OvSceneManager::sharedManager()->getCurrentLayer(), battleScene());
  EXPECT_FALSE(popupShown);
  EXPECT_EQ(played, fought);
  EXPECT_EQ(requestsOf(server, "15010").size(), 1u);
  EXPECT_EQ(player()->getGold(), gold + 120);
  takeLog();
}

}  // namespace
