#include <rapidjson/document.h>

#include "ResultTest.h"
#include "battle/BattleActionExtraInfo.h"
#include "battle/BattleLosePanel.h"
#include "battle/BattleOverRewardVO.h"
#include "battle/BattleWinPanel.h"
#include "battle/CardEXPResultLIR.h"
#include "data/CardFunction.h"
#include "data/GameModel.h"
#include "data/PlayerVO.h"
#include "data/PlayersItemFunction.h"
#include "data/SkillFunction.h"
#include "kit/OvPageView.h"
#include "kit/OvText.h"
#include "kit/OvTileList.h"
#include "kit/UILoadingBarProxy.h"
#include "platform/ui/Button.h"

namespace {

// Every reward key of an upload answer, with amounts that tell them apart.
constexpr char kFullAnswer[] = R"({"status":0,"items":[{"itemID":"503","addAmt":2,"pid":"9001"}],"addScore":8,
  "addStone":3,"addDiamond":6,"c":[{"ucid":"11","cEXP":50},{"ucid":"12","cEXP":300,"warning":1},{"ucid":"99"}],
  "ns":[{"subid":"2001","amt":4}],"nc":[{"cid":"100","star":4,"ucid":"21","pinzhi":2}],"resultStar":101,
  "addFpoint":5,"addSpoint":2,"spoint":9,"addEXP":40,"addGold":120})";

rapidjson::Document parse(const std::string& text) {
  rapidjson::Document json;
  json.Parse(text.c_str());
  EXPECT_FALSE(json.HasParseError()) << text;
  return json;
}

// A reward as "type amount id extra", with a card's "star/quality" and a card EXP list's cells "ucid+gained!warning".
std::string describe(const BattleOverRewardVO* reward) {
  std::string text = std::to_string(reward->type) + " " + std::to_string(reward->amount);
  if (!reward->id.empty() || !reward->extra.empty()) text += " " + reward->id + " " + reward->extra;
  if (reward->type == kBattleRewardCardSkillPoint) text += " total " + std::to_string(reward->total);
  if (const CardVO* card = reward->getCard()) {
    text += " card " + std::to_string(card->star) + "/" + std::to_string(card->getQuality());
  }
  if (platform::Array* cells = reward->getCardExp()) {
    for (const auto& object : *cells) {
      const auto* cell = static_cast<CardEXPResultLIRVO*>(object.get());
      text += " " + cell->getCard()->ucid + "+" + std::to_string(cell->gained) + "!" + std::to_string(cell->warning);
    }
  }
  return text;
}

Texts describe(platform::Array* list) {
  Texts texts;
  for (const auto& object : *list) texts.push_back(describe(static_cast<BattleOverRewardVO*>(object.get())));
  return texts;
}

platform::Array* rewardsOf(const std::string& answer) {
  platform::Array* list = platform::Array::create();
  BattleOverRewardVO::transformValueToRewardList(parse(answer), list);
  return list;
}

}  // namespace

class BattleRewardTest : public ResultTest {};

TEST_F(BattleRewardTest, AnswerKeysBecomeRewardsInTheirFixedOrder) {
  // The order is the client's, not the answer's; a card the player does not own gains nothing.
  const Texts expected{"0 120",       "1 40",
                       "7 2 total 9", "9 5",
                       "5 101",       "2 1 100 21 card 4/2",
                       "3 4 2001 ",   "6 0 11+30!0 12+150!1",
                       "4 6",         "10 3",
                       "8 8",         "11 2 503 9001"};
  EXPECT_EQ(describe(rewardsOf(kFullAnswer)), expected);

  // The battle screen hands the answer over as extra info: the same list.
  platform::Array* fromInfo = platform::Array::create();
  BattleOverRewardVO::transformValueToRewardList(BattleActionExtraInfo::create(parse(kFullAnswer)), fromInfo);
  EXPECT_EQ(describe(fromInfo), expected);
}

TEST_F(BattleRewardTest, AmountsOfZeroOrBelowAndMissingKeysAddNothing) {
  struct Case {
    const char* name;
    const char* answer;
    Texts rewards;
  };
  const Case cases[] = {
      {"nothing", R"({"status":0})", {}},
      {"zero gold", R"({"addGold":0,"addEXP":3})", {"1 3"}},
      {"negative gold", R"({"addGold":-5})", {}},
      {"gold as text", R"({"addGold":"15"})", {"0 15"}},
      {"no stars", R"({"resultStar":0})", {}},
      {"empty card EXP list", R"({"c":[]})", {}},
      {"new card without template", R"({"nc":[{"cid":"777","ucid":"5"}]})", {}},
      // Without its new EXP a card gains nothing: read as 0 it would lose what it has.
      {"card EXP without the new EXP", R"({"c":[{"ucid":"11"},{"ucid":"12","cEXP":{}}]})", {"6 0"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(describe(rewardsOf(c.answer)), c.rewards) << c.name;
    if (std::string(c.name) == "new card without template") {
      EXPECT_EQ(takeProblems().size(), 1u);
    }
  }
  // Points without the new total add to the player's, rather than setting 0.
  const int points = GameModel::getInstance()->getPlayer()->getCardSkillPoint();
  EXPECT_EQ(describe(rewardsOf(R"({"addSpoint":2})")), Texts{"7 2 total " + std::to_string(points + 2)});
  EXPECT_EQ(BattleOverRewardVO::findRewardVOInList(kBattleRewardResultStar, rewardsOf(R"({"addGold":1})")), nullptr);
  EXPECT_EQ(BattleOverRewardVO::findRewardVOInList(kBattleRewardGold, nullptr), nullptr);
}

TEST_F(BattleRewardTest, ObjectTypesOfTheItemWidgets) {
  const int expected[] = {2, 5, 1, 4, 6, 0, 10, 11, 14, 13, 12, 3};
  for (int type = 0; type < 12; ++type) {
    EXPECT_EQ(BattleOverRewardVO::create(static_cast<BattleOverRewardType>(type), 1, "", "")->getObjectType(),
              expected[type])
        << type;
  }
  EXPECT_EQ(BattleOverRewardVO::create(static_cast<BattleOverRewardType>(12), 1, "", "")->getObjectType(), 0);
}

TEST_F(BattleRewardTest, AllRewardsReachThePlayerModel) {
  platform::Array* rewards = rewardsOf(kFullAnswer);
  // A card reward of a template alone adds nothing.
  rewards->add(BattleOverRewardVO::createCard("100", "22"));
  BattleOverRewardVO::getAllReward(rewards);

  PlayerVO* vo = player();
  EXPECT_EQ(vo->getGold(), 1120);
  EXPECT_EQ(vo->GetCurrentEXP(), 540);
  EXPECT_EQ(vo->getLevel(), 5);
  EXPECT_EQ(vo->getDiamond(), 56);
  EXPECT_EQ(vo->getStone(), 7);
  EXPECT_EQ(vo->getFP(), 14);
  EXPECT_EQ(vo->getCardSkillPoint(), 9);  // the total, not the addition
  CardFunction* cards = CardFunction::getInstance();
  ASSERT_NE(cards->GetCardByInstanceID("21"), nullptr);
  EXPECT_EQ(cards->GetCardByInstanceID("21")->star, 4);
  EXPECT_EQ(cards->GetCardByInstanceID("22"), nullptr);
  EXPECT_EQ(cards->GetCardByInstanceID("11")->cEXP, 50);
  EXPECT_EQ(cards->GetCardByInstanceID("12")->cEXP, 300);
  EXPECT_EQ(cards->GetCardByInstanceID("12")->getLevel(), 4);
  EXPECT_EQ(SkillFunction::getInstance()->getMagicCount("2001"), 6);
  EXPECT_EQ(PlayersItemFunction::getInstance()->getItem("9001")->count, 5);
  takeProblems();  // the level-up and new-card notifications have no layouts here
}

// An upload answer read into the result's extra information keeps its levels up to the bound and leaves out what
// lies deeper, however deep it goes: the reading recurses once per level.
TEST_F(BattleRewardTest, ExtraInformationStopsAtItsDepthBound) {
  const auto nested = [](int levels) {
    return R"({"status":0,"a":)" + std::string(levels, '[') + "7" + std::string(levels, ']') + "}";
  };
  rapidjson::Document kept;
  kept.Parse(nested(BattleActionExtraInfo::kMaxDepth - 1).c_str());
  const platform::Ref<BattleActionExtraInfo> full{BattleActionExtraInfo::create(kept)};
  const BattleActionExtraInfo* level = full->getProperty("a");
  for (int depth = 2; depth < BattleActionExtraInfo::kMaxDepth; ++depth) level = level->getArrayElement(0);
  ASSERT_NE(level->getArrayElement(0), nullptr);
  EXPECT_EQ(level->getArrayElement(0)->getInt(), 7);

  rapidjson::Document deep;
  deep.Parse<rapidjson::kParseIterativeFlag>(nested(1000000).c_str());
  const platform::Ref<BattleActionExtraInfo> cut{BattleActionExtraInfo::create(deep)};
  EXPECT_EQ(cut->getProperty("status")->getInt(), 0);
  level = cut->getProperty("a");
  int depth = 2;
  for (; level->getSize() > 0; ++depth) level = level->getArrayElement(0);
  EXPECT_EQ(depth, BattleActionExtraInfo::kMaxDepth);
  takeLog();
}
