/*
 * Logs a player in with a sample answer and follows what changes afterwards: energy, buffs, meal
 * hours, levels, rewards and the battle clock. PlayerVO::InitWithJson() hands the answer on to the
 * card, spell, item, team, campaign and store models, so one login fills them together. Time
 * passes only through step(), starting at noon, which lets the tests stand just before and just
 * after a moment. Update codes are compared in the order they were posted, so taking them before
 * an action limits the check to that action.
 */
#include <climits>

#include "ModelTest.h"
#include "data/ArmyFunction.h"
#include "data/BattleFunction.h"
#include "data/CardFunction.h"
#include "data/ExploreFunction.h"
#include "data/GameModel.h"
#include "data/PlayerVO.h"
#include "data/PlayersItemFunction.h"
#include "data/RemindFunction.h"
#include "data/SkillFunction.h"
#include "data/StoreFunction.h"
#include "platform/Director.h"
#include "support/client/Probe.h"

namespace {

class PlayerModelTest : public ModelTest {
 protected:
  PlayerModelTest() {
    loadTables();
    // The platform entry becomes the front of the push alias, as in "alias and_zelk_aria@example".
    writePropertyList("static_config.plist", {{"platform", "and"}});
  }

  // Brings the models to the state the tests start from, and may be called again to log in a
  // second time. The account is set first because the alias posted during the login contains it.
  PlayerVO* login() {
    const rapidjson::Document answer = loginAnswer();
    PlayerVO* player = GameModel::getInstance()->getPlayer();
    player->account = "aria@example";
    player->InitWithJson(answer[0]);
    // The sample answer holds a team number out of range, so each login logs this message. Taking
    // it here keeps it out of the tests' own checks.
    EXPECT_EQ(takeProblems(), Texts{"ArmyFunction::InitData the group7 is out of bound!!"});
    OvTimeManager::getInstance()->start();
    return player;
  }

  // Gives the ids in list order, so the tests also see where a new buff was placed.
  std::vector<std::string> buffIds(PlayerVO* player) {
    std::vector<std::string> ids;
    for (const auto& buff : *player->getGoodsBuffs()) ids.push_back(static_cast<ItemBuffVO*>(buff.get())->getID());
    return ids;
  }
};

TEST_F(PlayerModelTest, LoginFillsEveryModelAndPostsEachCodeOnce) {
  PlayerVO* player = login();
  EXPECT_EQ(updates->take(), (std::vector<int>{36, 10, 9, 13, 35, 15, 35, 5, 0, 28, 27}));
  EXPECT_EQ(takeEvents(), Texts{"alias and_zelk_aria@example"});

  EXPECT_EQ(player->key, "k-7f3a");
  EXPECT_EQ(player->nickname, "Aria");
  EXPECT_EQ(player->getLevel(), 5);
  // The answer gives the experience within the level, but the player keeps the total. Level 5
  // begins at 1000, so 50 becomes 1050.
  EXPECT_EQ(player->getEXP(), 1050);  // 50 inside level 5
  EXPECT_EQ(player->GetCurrentEXP(), 50);
  EXPECT_EQ(player->getAP(), 40);
  EXPECT_EQ(player->getMaxAP(), 70);  // 60 and 10 of privilege level 1
  EXPECT_EQ(player->getVIPLevel(), 1);
  EXPECT_EQ(player->GetCurrentMaxVIPEXP(), 500);
  EXPECT_EQ(player->getFriendLimit(), 25);
  EXPECT_EQ(player->getGold(), 1000);
  EXPECT_EQ(player->getCardSkillPoint(), 7);
  // A negative id is a buff that comes from no item: "-1" is the permanent week card. "501" is an
  // item's.
  EXPECT_EQ(buffIds(player), (std::vector<std::string>{"-1", "501"}));
  EXPECT_EQ(OvTimeManager::getInstance()->getTimeout(player->getAPTimer())->getRemaining(), 100);

  RemindFunction* remind = RemindFunction::getInstance();
  EXPECT_FALSE(remind->getHasSignedIn());  // "sign" 1: not yet signed in today
  EXPECT_TRUE(remind->getHasReward());
  EXPECT_TRUE(remind->getMailRemind());
  EXPECT_TRUE(remind->getGetAPRemind());
  EXPECT_EQ(remind->getMagicStoreTime(), 1709200000);

  EXPECT_EQ(CardFunction::getInstance()->getAllCards()->count(), 2);  // the card without a template is skipped
  EXPECT_EQ(CardFunction::getInstance()->GetCardByInstanceID("101")->getLevel(), 3);
  EXPECT_EQ(SkillFunction::getInstance()->getMagicCount("2001"), 2);
  EXPECT_EQ(PlayersItemFunction::getInstance()->getItem("9001")->count, 3);
  EXPECT_EQ(*ArmyFunction::getInstance()->getTeam(0), (ArmyFunction::Team{"101", "102", "0", "0", "-20", "-30"}));
  EXPECT_EQ(*ArmyFunction::getInstance()->getTeam(1), (ArmyFunction::Team{"0", "0", "0", "0", "-20", "-30"}));
  EXPECT_EQ(ExploreFunction::getInstance()->getCurrentPoint()->getPID(), 201);
  EXPECT_EQ(ExploreFunction::getInstance()->getSmallPointInfo(102)->getStar(), 3);  // "110": stars 1 and 2
  EXPECT_TRUE(ExploreFunction::getInstance()->getChapterInfo(1)->getIsHiddenPointPass());
  EXPECT_EQ(StoreFunction::getInstance()->getAPPrice(), 20);
  EXPECT_FALSE(BattleFunction::getInstance()->HasUnfinishedBattle());

  // A second login replaces the regeneration instead of adding one.
  const unsigned timer = player->getAPTimer();
  login();
  // The first login's timer must be gone, or energy would rise twice in each interval.
  EXPECT_EQ(OvTimeManager::getInstance()->getTimeout(timer), nullptr);
}

TEST_F(PlayerModelTest, EnergyRegeneratesEveryIntervalUpToTheCap) {
  PlayerVO* player = login();
  player->setAP(68);
  updates->take();
  // The first gain follows the remaining time the server gave; later ones follow the full
  // interval.
  step(100);  // the refresh time the login gave
  EXPECT_EQ(player->getAP(), 69);
  step(PlayerVO::kAPInterval - 1);
  EXPECT_EQ(player->getAP(), 69);
  step(1);
  EXPECT_EQ(player->getAP(), 70);
  // One code for each of the two gains. At the cap of 70 an interval passes without a gain and
  // without a code.
  EXPECT_EQ(updates->take(), (std::vector<int>{0, 0}));
  step(PlayerVO::kAPInterval);
  EXPECT_EQ(player->getAP(), 70);
  EXPECT_EQ(updates->take(), std::vector<int>());

  struct Case {
    const char* name;
    int ap, add;
    bool force;
    int expected;
  };
  const Case cases[] = {
      {"regeneration stops at the cap", 65, 10, false, 70},
      {"forced goes beyond", 65, 10, true, 75},
      {"above the cap gains nothing", 75, 1, false, 75},
      {"a loss is always taken", 75, -5, false, 70},
  };
  for (const Case& c : cases) {
    // setAP() is not held to the cap, which lets a case start at 75. Without force, 65 + 10 stops
    // at 70; with it, the sum is 75.
    player->setAP(c.ap);
    player->AddAP(c.add, c.force);
    EXPECT_EQ(player->getAP(), c.expected) << c.name;
  }
}

// The server's amounts may be any int: totals stop at the ends of int rather than wrap, and a value is set exactly
// however far it lies from the one before.
TEST_F(PlayerModelTest, AmountsStopAtTheEndsOfInt) {
  PlayerVO* player = login();
  player->setGold(INT_MAX);
  player->AddGold(5);
  EXPECT_EQ(player->getGold(), INT_MAX);
  // Going from the highest int to the lowest is a step that does not fit an int, so the new value
  // cannot be reached by adding the difference.
  player->setGold(INT_MIN);
  EXPECT_EQ(player->getGold(), INT_MIN);
  // After the first call the diamonds from the login may still hold the total above the lowest
  // int; the second goes past it.
  player->AddDiamond(INT_MIN);
  player->AddDiamond(INT_MIN);
  EXPECT_EQ(player->getDiamond(), INT_MIN);
  player->setAP(INT_MAX);
  player->AddAP(1, true);
  EXPECT_EQ(player->getAP(), INT_MAX);
  player->setAP(INT_MIN);
  player->AddAP(1, false);
  // The room up to the cap, 70 - INT_MIN, does not fit an int either, yet a gain of 1 has to
  // arrive as 1.
  EXPECT_EQ(player->getAP(), INT_MIN + 1);

  rapidjson::Document answer = loginAnswer();
  // The login adds the start of the level to this amount, so the largest int would overflow in the
  // sum.
  answer[0]["EXP"].SetInt(INT_MAX);
  player->InitWithJson(answer[0]);
  takeProblems();
  EXPECT_EQ(player->getEXP(), INT_MAX);
  answer[0]["level"].SetInt(INT_MIN);
  player->InitWithJson(answer[0]);
  takeProblems();
  EXPECT_EQ(player->getLevel(), INT_MIN);
  // A level without a row has no start to subtract, so the whole total counts as experience within
  // the level.
  EXPECT_EQ(player->GetCurrentEXP(), INT_MAX);
}

TEST_F(PlayerModelTest, GoodsBuffsExpireOnTimeAndReplaceTheirKind) {
  PlayerVO* player = login();
  updates->take();
  player->addGoodsBuff("week", -5, true);        // already there and permanent
  player->addGoodsBuff("502", kNoon - 1, true);  // already over
  EXPECT_EQ(updates->take(), std::vector<int>());

  player->addGoodsBuff("502", kNoon + 7200, true);  // same kind and area as 501: takes its place
  EXPECT_EQ(buffIds(player), (std::vector<std::string>{"-1", "502"}));
  EXPECT_EQ(updates->take(), std::vector<int>{5});
  step(3600);
  // One hour of the two has passed, so the buff is still there; the next step reaches its end
  // exactly and removes it.
  EXPECT_EQ(buffIds(player), (std::vector<std::string>{"-1", "502"}));
  updates->take();
  step(3600);
  EXPECT_EQ(buffIds(player), std::vector<std::string>{"-1"});
  std::vector<int> codes = updates->take();
  std::erase(codes, kViewUpdateAP);  // the regeneration went on meanwhile
  EXPECT_EQ(codes, (std::vector<int>{5}));

  player->setVIPEXP(600);  // privilege level 2 brings its EXP bonus
  EXPECT_EQ(player->getVIPLevel(), 2);
  EXPECT_EQ(buffIds(player), (std::vector<std::string>{"-1", "-3"}));
  EXPECT_EQ(updates->take(), (std::vector<int>{5, 13, 35}));
  player->removeAllGoodsBuff(true);
  // The week card goes, while the bonus of the privilege level stays. The argument decides whether
  // the removal is announced.
  EXPECT_EQ(buffIds(player), std::vector<std::string>{"-3"});
  EXPECT_EQ(updates->take(), std::vector<int>{5});
  player->removeAllGoodsBuff(true);  // nothing left to remove, still announced
  EXPECT_EQ(updates->take(), std::vector<int>{5});
  player->removeAllGoodsBuff(false);
  EXPECT_EQ(updates->take(), std::vector<int>());
  // Buffs without an item in the table hold a made-up one whose type equals their id.
  EXPECT_EQ(player->getGoodsBuff("-3", 0)->getItem()->objectType, -3);
}

TEST_F(PlayerModelTest, ABuffWhoseItemTheTableLacksHoldsNoItemAndTakesNoOthersPlace) {
  PlayerVO* player = login();
  player->addGoodsBuff("901", kNoon + 60, false);
  player->addGoodsBuff("902", kNoon + 60, false);
  // Replacing goes by the item's kind and area. 901 and 902 have no item to compare, so both stand
  // beside 501.
  EXPECT_EQ(buffIds(player), (std::vector<std::string>{"-1", "501", "901", "902"}));
  EXPECT_EQ(player->getGoodsBuff("901", 0)->getItem(), nullptr);
  EXPECT_EQ(player->getGoodsBuff("903", 1), nullptr);
  // With 0 a buff is found by its id, with 1 by the kind of the item named: 502 is not held, but
  // 501 is of its kind. 903 has no item, so nothing can match it.
  EXPECT_EQ(player->getGoodsBuff("502", 1)->getID(), "501");

  // An item of no type and sub type looks like the week card's stand-in item: it is a buff of its own.
  player->addGoodsBuff("504", kNoon + 60, false);
  EXPECT_EQ(buffIds(player), (std::vector<std::string>{"-1", "501", "901", "902", "504"}));
  // An item without a type matches nothing by kind, not even the buff of the same id just added.
  EXPECT_EQ(player->getGoodsBuff("504", 1), nullptr);
}

TEST_F(PlayerModelTest, MealEnergyShowsAtItsHoursAcrossADay) {
  login();
  RemindFunction* remind = RemindFunction::getInstance();
  updates->take();
  const auto stepHours = [&](int hours) {
    // Stepping by the hour reaches each full hour in turn, so a change at any of them is noticed
    // on the way.
    for (int i = 0; i < hours; ++i) step(3600);
  };
  stepHours(1);  // 13:00
  EXPECT_FALSE(remind->getGetAPRemind());
  stepHours(5);  // 18:00
  EXPECT_TRUE(remind->getGetAPRemind());
  stepHours(1);
  EXPECT_FALSE(remind->getGetAPRemind());
  stepHours(17);  // noon of the next day
  EXPECT_TRUE(remind->getGetAPRemind());
  std::vector<int> codes = updates->take();
  // Energy regenerates during these hours too, so the other codes are removed before counting.
  std::erase_if(codes, [](int code) { return code != kViewUpdateAPMeal; });
  // One code for each change: off at 13:00, on at 18:00, off at 19:00 and on again at noon.
  EXPECT_EQ(codes, (std::vector<int>{27, 27, 27, 27}));

  // An answer that says the meal is taken lowers it even at meal time.
  GameModel::getInstance()->getPlayer()->resetPlayerInfo(10, 360, parseJson("[]"), true);
  EXPECT_FALSE(remind->getGetAPRemind());
}

TEST_F(PlayerModelTest, LevelsAndPrivilegeLevelsFollowExperience) {
  PlayerVO* player = login();
  player->setLevel(9);
  player->setEXP(4499);  // one short of the limit of level 9
  player->setAP(70);
  updates->take();
  takeEvents();
  player->AddEXP(0, true);
  EXPECT_EQ(updates->take(), std::vector<int>());
  player->AddEXP(1, true);
  EXPECT_EQ(player->getLevel(), 10);
  // The refill of 50 is added in full, so 70 becomes 120 and exceeds the maximum.
  EXPECT_EQ(player->getAP(), 120);
  EXPECT_EQ(updates->take(), (std::vector<int>{0, 12, 1}));
  EXPECT_EQ(takeEvents(), Texts{"levelUp"});
  // The guide waits for the level-up window to close; until then that window is the only event.
  hooks.closeLevelUp();
  EXPECT_EQ(takeEvents(), Texts{"guide 2 10"});

  player->AddEXP(100000, false);  // the highest level of the table
  // There is no row to climb to, so the experience is announced alone, without a level or a
  // refill.
  EXPECT_EQ(player->getLevel(), 10);
  EXPECT_EQ(updates->take(), std::vector<int>{1});

  // Several levels at once refill 50 AP each while AP is not above the maximum.
  player->setLevel(1);
  player->setEXP(0);
  player->setAP(0);
  player->AddEXP(600, false);
  EXPECT_EQ(player->getLevel(), 4);
  // Three levels are gained but two refills arrive: 0 to 50 and 50 to 100. By the third, 100 is
  // already above the maximum.
  EXPECT_EQ(player->getAP(), 100);

  // 99 and 100 lie on both sides of the first limit. The closing 0 shows that a privilege level
  // falls again, and leaves the player at 0 for the sweep check below.
  const struct { int vipEXP, level; } privileges[] = {{99, 0}, {100, 1}, {499, 1}, {5000, 2}, {0, 0}};
  for (const auto& p : privileges) {
    player->setVIPEXP(p.vipEXP);
    EXPECT_EQ(player->getVIPLevel(), p.level) << p.vipEXP;
  }
  EXPECT_TRUE(player->isGameFuctionAvailable(GameFuction::kRankBattle));
  EXPECT_EQ(player->getGameFuctionUnavailableWarning(GameFuction::kTower), "Opens at level 15");
  EXPECT_FALSE(player->canSweep(1));
  // canSweep() shows the toast itself. The list also covers the three levels gained above: with
  // false as its second argument AddEXP() shows no level-up window.
  EXPECT_EQ(takeEvents(), Texts{"toast VIP 3 needed"});
}

TEST_F(PlayerModelTest, RewardsReachThePlayerCardSpellAndItemModels) {
  PlayerVO* player = login();
  updates->take();
  const auto reward =
      parseJson(R"({"nc":[{"ucid":"301","cid":"200"}],"ns":[{"subid":"2001","addAmt":3},{"subid":"1001","addAmt":1}],)"
                R"("items":[{"itemID":"503","addAmt":-3,"pid":"9001"},{"itemID":"501","addAmt":2,"pid":"9002"}],)"
                R"("addGold":500,"addDiamond":5,"addAP":100,"addStone":2,"addFpoint":1,"addSpoint":4})");
  player->getThingsByJson(reward, true, false);
  EXPECT_EQ(CardFunction::getInstance()->GetCardByInstanceID("301")->cid, "200");
  // 2 from the login and 3 added. Spell 1001 was not owned before and starts with 1.
  EXPECT_EQ(SkillFunction::getInstance()->getMagicCount("2001"), 5);
  EXPECT_EQ(SkillFunction::getInstance()->getMagicCount("1001"), 1);
  // The amount may be negative: 3 - 3 uses the stack up and removes it.
  EXPECT_EQ(PlayersItemFunction::getInstance()->getItem("9001"), nullptr);
  EXPECT_EQ(PlayersItemFunction::getInstance()->getItem("9002")->count, 2);
  EXPECT_EQ(player->getGold(), 1500);
  // Energy from a reward goes beyond the cap of 70: 40 + 100.
  EXPECT_EQ(player->getAP(), 140);
  EXPECT_EQ(player->getCardSkillPoint(), 11);
  EXPECT_EQ(updates->take(), (std::vector<int>{3, 4, 0, 8, 7, 36, 19, 6}));
  // The new card is shown and the rest of the reward gets no list of its own, because the last
  // argument is false. The next call passes true and shows both.
  EXPECT_EQ(takeEvents(), (Texts{"alias and_zelk_aria@example", "guide 3 200", "gainCard", "guide 9 2147483647",
                                 "guide 9 2147483647"}));

  // The server's total of skill points wins over the amount added; a forced list shows beside the cards.
  player->getThingsByJson(parseJson(R"({"nc":[{"ucid":"302","cid":"100"}],"addGold":1,"spoint":2})"), true, true);
  EXPECT_EQ(player->getCardSkillPoint(), 2);
  EXPECT_EQ(takeEvents(), (Texts{"guide 3 100", "gainCard", "gainThings 1"}));

  player->getThingsByJson(parseJson("[]"), true, true);
  // These codes come from the reward before. The array is no object and adds none, or 36 and 19
  // would be here twice.
  EXPECT_EQ(updates->take(), (std::vector<int>{3, 36, 19, 6}));
  // An object without a reward in it is still a reward answer: the views refresh.
  player->getThingsByJson(parseJson("{}"), true, true);
  EXPECT_EQ(updates->take(), (std::vector<int>{36, 19}));
  EXPECT_EQ(takeEvents(), Texts());

  // A total that is no number counts as absent: the amount is added, rather than the points set to 0.
  player->getThingsByJson(parseJson(R"({"addSpoint":3,"spoint":{}})"), false, false);
  // The points stood at 2 after the earlier total, so 3 more make 5.
  EXPECT_EQ(player->getCardSkillPoint(), 5);
}

TEST_F(PlayerModelTest, BattleClockRunsAtTheBattleSpeed) {
  GameModel* model = GameModel::getInstance();
  const platform::Ref<Probe> probe = Probe::create(events, "tick");
  model->getBattleScheduler()->schedule(probe->tick(), 1);
  model->setBattleSpeed(2);
  step(0.5f);
  // At speed 2 half a second counts as a full one on the battle clock, so the timer of 1 second
  // fires once.
  EXPECT_EQ(takeEvents(), Texts{"tick 1"});
  model->initData();  // a new login's clock starts at speed 1, without the old timers
  EXPECT_EQ(model->getBattleSpeed(), 1);
  // Long enough for the old timer to fire at speed 1 if the new clock had kept it.
  step(1);
  EXPECT_EQ(takeEvents(), Texts());
  GameModel::destory();
}

}  // namespace
