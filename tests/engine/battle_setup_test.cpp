/*
 * Builds battles from JSON text and checks the cards, skills, spells and terrain that come out,
 * the errors for unusable text, and complete runs up to the record. The fixture registers skills,
 * card templates and a terrain and starts the engine; Create then reads each text against that
 * stock. The last two tests use an arena directly to watch the order in which cards enter and what
 * they hear.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "ProbeArena.h"
#include "engine/BattleInitializer.h"
#include "engine/Md5.h"
#include "engine/Text.h"

namespace probes {
namespace {

using testing::StartsWith;
using testing::StrEq;
using testing::ThrowsMessage;

// The arena only starts the engine here; the battles come from texts as the server writes them.
class BattleSetUp : public testing::Test {
 protected:
  BattleSetUp() {
    arena_.Add(kBlow);
    // Skills without a number get the next from 901 on, so the skill meant for slot n has the SID
    // 900 + n, which the slot test checks.
    for (int slot = 1; slot <= Card::kSkillSlots; ++slot) arena_.Add({});
    arena_.Bolt(15);
    arena_.Template({});
    arena_.Template({.range = 3, .move = 4, .tags = {kDragon, kBeast}});
    arena_.Lay(0, {});
    arena_.Start();
  }

  std::unique_ptr<Battle> Create(const std::string& json) { return BattleEngine::CreateBattle(json, &opening_); }

  ProbeArena arena_;
  ActionResult opening_;
};

TEST_F(BattleSetUp, ACardTakesItsValuesFromTheTextAndItsTemplate) {
  const auto battle = Create(R"({"bid":"77","btype":4, // comments are allowed
      "data":[{"cid":"2","ucid":501,"uid":"2","level":8,"index":"13","pinzhi":3,"qianghua":"6","star":4,
               "hp":"50","hpLimit":60,"atk":9,"open":"1","drop":"3,1"},
              {"cid":99,"index":4,"hp":-5,"open":2}]})");
  EXPECT_EQ(std::tuple(battle->bid, battle->btype, battle->turn), std::tuple(77, 4, 1));

  const Card& card = *battle->FindCardByLocation({3, 2});
  EXPECT_EQ(std::tuple(card.cid, card.id, card.side, card.level, card.pinzhi, card.qianghua, card.star),
            std::tuple(2, 501, kSide2, 8, 3, 6, 4));
  EXPECT_EQ(std::tuple(card.hp, card.maxHp, card.Attack(), card.faceUp, card.drop), std::tuple(50, 60, 9, true, "3,1"));
  EXPECT_EQ(std::tuple(card.name, card.AttackRange(), card.MoveRange()), std::tuple("fighter", 3, 4));
  EXPECT_TRUE(card.hasTag(kDragon) && card.hasTag(kBeast) && !card.hasTag(kHuman));

  // No template has the number 99, so the name is empty and the ranges are 0. Negative hit points
  // become 0, and an open of 2 does not turn the card up.
  const Card& unknown = *battle->FindCardByLocation({4, 0});
  EXPECT_EQ(std::tuple(unknown.name, unknown.AttackRange(), unknown.MoveRange(), unknown.hp, unknown.faceUp),
            std::tuple("", 0, 0, 0, false));
}

// The first and fifth slots are open even at 0 stars; the second opens at 3, the third at 4 and
// the fourth at 5. An entry that yields no skill still keeps its position, so 904001 behind a 0, a
// gap and an unknown code lands in slot 4. A sixth entry is ignored.
TEST_F(BattleSetUp, StarsOpenTheMiddleSkillSlots) {
  const std::string all = R"("901001,902001,903001,904001,905001,901001")";
  const std::tuple<int, std::string, const char*> kCases[] = {
      {0, all, "1,5"},     {2, all, "1,5"},       {3, all, "1,2,5"},
      {4, all, "1,2,3,5"}, {9, all, "1,2,3,4,5"}, {5, R"("0,,999001,904001")", "4"},
      {5, "901001", "1"},
  };
  for (const auto& [star, skill, expected] : kCases) {
    const auto battle = Create(R"({"data":[{"star":)" + std::to_string(star) + R"(,"skill":)" + skill + "}]}");
    std::vector<int> slots;
    for (const Skill* held : battle->FindCardByLocation({0, 0})->Skills()) {
      slots.push_back(held->slot);
      EXPECT_EQ(held->SID(), 900 + held->slot);
    }
    EXPECT_EQ(JoinInts(slots), expected) << star << " stars, " << skill;
  }
}

TEST_F(BattleSetUp, SpellsArePairsOfCodeAndUses) {
  // The last digit gives the level here: 1005103 is held as 1005003 with level 3. The lone 7 is
  // skipped, and an entry without a second value has 0 uses.
  const auto battle = Create(R"({"askill":[["1005003","2"],7,[1005103,4],["1008002"]]})");
  std::vector<std::tuple<int, int, int>> spells;
  for (const auto& spell : battle->Spells()) spells.emplace_back(spell->code, spell->level, spell->uses);
  EXPECT_EQ(spells, (decltype(spells){{1005003, 3, 2}, {1005003, 3, 4}, {1008002, 2, 0}}));
}

// The position in the list is the cell. Zero, empty, unknown and unreadable entries leave their
// cell bare but still count, so the last 1 of the second text falls on cell 4. Entries past cell
// 24 are dropped, and a map that is not a string lays nothing.
TEST_F(BattleSetUp, TheMapNamesATerrainForEachCell) {
  const std::pair<std::string, const char*> kCases[] = {
      {R"("0,0,1")", "2"}, {R"("1,,99,x,1,")", "0,4"}, {'"' + std::string(24, ',') + "1,1,1\"", "24"}, {"1", ""},
      {"[1,1]", ""},
  };
  for (const auto& [map, expected] : kCases) {
    const auto battle = Create(R"({"map":)" + map + "}");
    std::vector<Terrain*> terrains;
    battle->GetAllTerrains(terrains);
    std::vector<int> cells;
    for (const Terrain* terrain : terrains) cells.push_back(terrain->GetLocation().Index());
    EXPECT_EQ(JoinInts(cells), expected) << map;
  }
}

TEST_F(BattleSetUp, TextThatIsNoBattleThrowsAndSaysWhy) {
  // Ten mebibytes of nesting, enough to exhaust the stack of a parser that recurses without a
  // limit. The text with balanced brackets is well formed, so its depth is what gets it refused.
  constexpr size_t kHuge = 10 << 20;
  std::string nestedObjects;
  while (nestedObjects.size() < kHuge) nestedObjects += R"({"a":)";
  constexpr const char* kUnparsable = "The JSON source can't be parsed: ";
  constexpr const char* kNoObject = "The JSON source must be an object";
  const std::pair<std::string, const char*> kCases[] = {
      {"", "The JSON source can't be Empty"},
      {" ", kUnparsable},
      {"<html>", kUnparsable},
      {R"({"bid":1,"data":[{"cid":)", kUnparsable},
      {std::string("\0\xff{}", 4), kUnparsable},
      {std::string(kHuge, '['), kUnparsable},
      {R"({"data":)" + std::string(kHuge / 2, '[') + std::string(kHuge / 2, ']') + "}", kUnparsable},
      {nestedObjects, kUnparsable},
      {"[]", kNoObject},
      {"null", kNoObject},
      {"7", kNoObject},
      {R"("{}")", kNoObject},
  };
  for (const auto& c : kCases) {
    EXPECT_THAT([&] { Create(c.first); }, ThrowsMessage<std::logic_error>(StartsWith(c.second)))
        << c.first.substr(0, 40);
  }
  EXPECT_THAT([&] { BattleInitializer::Instance()->InitializeFromData(nullptr, &opening_); },
              ThrowsMessage<std::logic_error>(StrEq("objsource = NULL")));
  // The failed attempts must have written no playback to the shared result, and the initializer
  // has to work again after them.
  EXPECT_EQ(Describe(opening_), "");
  EXPECT_EQ(BattleInitializer::Instance()->InitializeFromData(R"({"bid":3})", &opening_)->bid, 3);
}

TEST_F(BattleSetUp, AValueOfAnyTypeIsReadTolerantlyUnderAnyKey) {
  const struct {
    std::string json;
    // Strings count by their leading digits, fractions are cut toward zero, and amounts beyond the
    // cap stop there.
    int number;
    // Strings and whole numbers keep their text, even where the number is capped; the other types
    // give an empty one.
    const char* text;
  } kValues[] = {
      {"-6", -6, "-6"},
      {R"("12abc")", 12, "12abc"},
      {R"("abc")", 0, "abc"},
      {"-3.9", -3, ""},
      {"true", 1, ""},
      {"null", 0, ""},
      {"[[],[{}],null]", 0, ""},
      {R"({"0":[1,2],"1":{}})", 0, ""},
      {"18446744073709551615", kMaxAmount, "18446744073709551615"},
      {"-1e300", -kMaxAmount, ""},
  };
  const auto everyKey = [](std::initializer_list<const char*> keys, const std::string& value) {
    JsonObjectText object;
    for (const char* key : keys) object.AddJson(key, value);
    return object.Text();
  };
  for (const auto& value : kValues) {
    SCOPED_TRACE(value.json);
    const auto bare =
        Create(everyKey({"bid", "btype", "duid", "aname", "alevel", "askill", "data", "map"}, value.json));
    EXPECT_EQ(bare->bid, value.number);
    EXPECT_TRUE(bare->AIGetAllCards().empty());

    const std::string card =
        everyKey({"cid", "ucid", "uid", "index", "star", "hp", "hpLimit", "atk", "open", "skill", "drop"}, value.json);
    const auto battle = Create(R"({"askill":[[)" + value.json + "," + value.json + R"(]],"data":[7,)" + card + "]}");
    ASSERT_EQ(battle->AIGetAllCards().size(), 1u);
    EXPECT_EQ(battle->AIGetAllCards()[0]->id, value.number);
    EXPECT_EQ(battle->AIGetAllCards()[0]->drop, value.text);
    ActionResult result;
    // At most one side has a card, so the first command already ends the battle.
    battle->Skip(&result);
    EXPECT_NE(battle->Statistics(), nullptr);
  }
  EXPECT_EQ(Create("{}")->bid, 0);
}

TEST_F(BattleSetUp, ABattleRunsFromItsTextToItsRecord) {
  const std::string json = R"({"bid":77,"btype":1,"askill":[[1900001,2]],"data":[
      {"cid":1,"ucid":11,"uid":1,"index":10,"hp":20,"hpLimit":30,"atk":10,"open":1,"skill":"900001"},
      {"cid":1,"ucid":22,"uid":2,"index":13,"hp":35,"hpLimit":35,"atk":8,"open":0,"skill":"900001","drop":"gold"}]})";
  const struct {
    const char* name;
    // In the first row the bolt takes card 22 from 35 to 20, the blow against the hidden card
    // leaves 8, and the strike back of 10 kills it, while card 11 drops from 20 to 12. In the
    // second, card 11 goes from 20 to 12 to 4 and dies, and 22 keeps 35 - 10 - 10 = 15. Sixty
    // skips are 30 turns of two sides, and side 2 wins at the limit.
    std::vector<std::string> commands;
    const char* lastUnits;
    std::string head, spells, cards;
  } kCases[] = {
      {"side 2 wiped out",
       {"8,1900001,13", "2,10,12,13", "1,13,12"},
       "Qishou(22,900) Skill(11,900,22) DeductHP(11,8) ATKChanged(22,8,0) BeatBack(11,0) "
       "Qishou(11,900) Skill(22,900,11) DeductHP(22,10) ATKChanged(11,10,0) Dead(22,0,gold) Finish(0,1)",
       R"("r":"1","w":"1")",
       "1900001,",
       "11,12,30"},
      {"side 1 wiped out",
       {"4,13", "2,13,11,10", "1,10,11", "1,11,10"},
       "Qishou(22,900) Skill(11,900,22) DeductHP(11,8) ATKChanged(22,8,0) Dead(11,0) Finish(0,0)",
       R"("r":"2","w":"2")",
       "",
       "22,15,35"},
      {"the turn limit", std::vector<std::string>(60, "6"), "Finish(0,0)", R"("r":"30","w":"2")", "",
       "11,20,30-22,35,35"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const auto battle = Create(json);
    std::string units;
    for (const std::string& command : c.commands) {
      // No command but the last may end the battle.
      ASSERT_EQ(battle->Statistics(), nullptr);
      ActionResult result;
      battle->Act(ParseAction(R"({"data":")" + command + "\"}").get(), result);
      units = DescribePlayback(result);
    }
    EXPECT_EQ(units, c.lastUnits);
    ASSERT_NE(battle->Statistics(), nullptr);
    const std::string digest = Md5Hex("77-" + BattleStatisticsInfo::Salt() + "-" + c.spells);
    EXPECT_EQ(battle->Statistics()->Serialize(),
              "{" + c.head + R"(,"spell":")" + c.spells + R"(","sc":")" + digest + R"(","c":")" + c.cards + "\"}");
  }
}

TEST(BattleOpening, FaceUpCardsEnterInPassesAndHearOnlyOfThemselves) {
  const auto entering = [](SkillFamily family, const char* name, unsigned flags) {
    return Probe{.family = family, .name = name, .flags = flags, .on = "Enter", .react = Chain(1)};
  };
  ProbeArena arena;
  arena.Put(
      1, {},
      {entering(kMainAttack, "main", 0), entering(kAura, "first", kSimulcast), entering(kAura, "second", kSimulcast)});
  arena.Put(2, {.side = 2},
            {entering(kAura, "alone", 0), {kHP, "hp"}, {kMove, "move"}, entering(kAura, "first", kSimulcast)});
  arena.Put(3, {.faceUp = false}, {entering(kAura, "hidden", kSimulcast)});

  // The first simulcast skill of each face-up card shares the first step, and the remaining units
  // follow one by one. Thus main.Enter(1) runs before first.Enter(2) in the log, yet its unit
  // plays later. Card 3 is hidden and takes no part.
  EXPECT_EQ(arena.Start().playback, "Qishou(1,1)+Qishou(2,1) Qishou(1,1) Qishou(1,1) Qishou(2,1)");
  EXPECT_EQ(arena.TakeLog(),
            "first.Enter(1) main.Enter(1) first.Enter(2) second.Enter(1) move.Enter(2) hp.HP(2,-1) alone.Enter(2)");
  EXPECT_EQ(arena.card(1).enterTurn, 0);
}

TEST(BattleOpening, SideOneKeepsItsHitPointsOnTheLaterFloorsOfARun) {
  // Type 8 makes the difference: there floors 6 and 11 still raise side 1, while 5 and 7 do not.
  // Side 2 is raised in each row.
  for (const auto& [type, floor, raised] :
       {std::tuple{8, 6, true}, {8, 11, true}, {8, 7, false}, {8, 5, false}, {7, 7, true}}) {
    ProbeArena arena;
    arena.battleType = type;
    arena.defenderId = floor;
    arena.Put(1, {}, {{kAura, "aura"}});
    arena.Put(2, {.side = 2}, {{kAura, "aura"}});
    arena.Start();
    EXPECT_EQ(arena.TakeLog(), raised ? "aura.Enter(1) aura.Enter(2)" : "aura.Enter(1,noHp) aura.Enter(2)")
        << "type " << type << ", floor " << floor;
  }
}

}  // namespace
}  // namespace probes
