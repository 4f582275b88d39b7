/*
 * Checks skills that act on the cards next to their holder as cards enter, move or die, and one
 * skill that raises healing. A test places cards, starts the arena and then opens, steps, moves or
 * kills them in turn, so an expected text often depends on the steps before it. Cards keep their
 * first cell as id: Step(13, 17) moves the card that began on 13, wherever it is now. Neighbours
 * share an edge, so 12 touches 7, 11, 13 and 17, while 6 and 18 are only diagonal.
 */
#include <gtest/gtest.h>

#include "support/Arena.h"

namespace {

constexpr SkillSID kXuRuo = 54;
constexpr SkillSID kZhanDouLingXiu = 55;
constexpr SkillSID kShanQiuZhiLi = 118;
constexpr SkillSID kJiXingJun = 136;
constexpr SkillSID kJuFeng = 137;

TEST(MoveSkills, ZhanDouLingXiuStrengthensTheFaceUpAlliesNextToIt) {
  Arena arena;
  arena.Place(12, {.skills = {arena.Skill(kZhanDouLingXiu, {2})}});
  // Cell 6 is diagonal to the holder and gets nothing at the start; its card gains only once it
  // steps to 7.
  for (const int cell : {11, 7, 6}) arena.Place(cell, {});
  arena.Place(13, {.faceUp = false});
  arena.Place(17, {.side = 2});

  EXPECT_EQ(arena.Start().playback, "ATKChanged(7,12,55)+ATKChanged(11,12,55)");
  EXPECT_EQ(arena.Open(13).Only({"ATKChanged"}), "ATKChanged(13,12,55)");
  EXPECT_EQ(arena.Step(7, 2), "ATKChanged(7,10,55)");
  EXPECT_EQ(arena.Step(6, 7), "ATKChanged(6,12,55)");
  EXPECT_EQ(arena.Step(17, 22), "");
  // The bonus is taken back before the death is reported, and only from those beside the holder
  // now: card 6 stands on 7, and card 7 has already lost its share by leaving.
  EXPECT_EQ(arena.Kill(12).playback, "ATKChanged(6,10,55)+ATKChanged(11,10,55)+ATKChanged(13,10,55) Dead(12,0)");
}

TEST(MoveSkills, AMovingHolderTakesBackFromItsOldNeighboursBeforeItGivesToTheNew) {
  Arena arena;
  arena.Place(6, {.skills = {arena.Skill(kZhanDouLingXiu, {2})}});
  for (const int cell : {1, 7, 13}) arena.Place(cell, {});
  arena.Place(24, {.side = 2});
  arena.Start();

  // Card 7 borders both the old cell 6 and the new cell 12, so it drops to 10 and rises to 12
  // again. Giving before taking back would show the two changes the other way round.
  EXPECT_EQ(arena.Move(6, 12).playback,
            "Move(6,11,12) ATKChanged(1,10,55)+ATKChanged(7,10,55) ATKChanged(7,12,55)+ATKChanged(13,12,55) "
            "HandOff(0,0)");
  EXPECT_EQ(arena.Step(6, 17).playback, "ATKChanged(7,10,55)+ATKChanged(13,10,55)");
}

// Taking back does not ask what was given: an enemy spared at the holder's entry gets the attack back all the same.
TEST(MoveSkills, XuRuoSparesAWardedEnemyOnlyAtItsOwnEntry) {
  Arena arena;
  arena.Place(12, {.skills = {arena.Skill(kXuRuo, {3})}});
  arena.Place(7, {.side = 2});
  arena.Place(13, {.side = 2, .skills = {arena.Skill(sid::MoMian)}});
  arena.Place(11, {});

  EXPECT_EQ(arena.Start(), "ATKChanged(7,7,54)");
  EXPECT_EQ(arena.card(7).bonus1, -3);
  // The ward kept the attack at 10, so taking back 3 on leaving lifts it to 13.
  EXPECT_EQ(arena.Step(13, 14), "ATKChanged(13,13,54)") << "though it was never weakened";
  // Arriving beside the holder weakens the card in spite of its ward, from 13 to 10.
  EXPECT_EQ(arena.Step(13, 17), "ATKChanged(13,10,54)");
  // The holder leaves both neighbours and comes to stand beside card 13, now on 17, which
  // therefore goes up to 13 and down to 10 in one step.
  EXPECT_EQ(arena.Step(12, 16).playback, "ATKChanged(7,10,54)+ATKChanged(13,13,54) ATKChanged(13,10,54)");
  EXPECT_EQ(arena.Kill(12), "ATKChanged(13,13,54) Dead(12,0)");
  // Three times 3 was given back and twice 3 was taken, which leaves 3 over.
  EXPECT_EQ(arena.card(13).bonus1, 3);
}

// Each step reaches the face-up cards next to the cells it names, and no other: not a face-down neighbour that walked
// up and got the change, nor a card that walks about elsewhere.
TEST(MoveSkills, TheAttackChangersTakeBackFromTheFaceUpNeighboursOnly) {
  const struct {
    SkillSID sid;
    OwnerSides affected;
    // The texts belong, in order, to the start, the face-down card 2 walking up to 13, the
    // bystander 18 moving about, and the holder's death.
    const char* units[4];
  } kCases[] = {
      {kXuRuo, kSide2, {"ATKChanged(7,8,54)", "ATKChanged(2,8,54)", "", "ATKChanged(7,10,54) Dead(12,0)"}},
      {kZhanDouLingXiu, kSide1, {"ATKChanged(7,12,55)", "ATKChanged(2,12,55)", "", "ATKChanged(7,10,55) Dead(12,0)"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.sid);
    Arena arena;
    arena.Place(12, {.skills = {arena.Skill(c.sid, {2})}});
    arena.Place(7, {.side = c.affected});
    arena.Place(2, {.side = c.affected, .faceUp = false});
    arena.Place(18, {.side = c.affected});
    arena.Place(24, {.side = OtherSide(c.affected)});

    EXPECT_EQ(arena.Start(), c.units[0]);
    EXPECT_EQ(arena.Step(2, 13), c.units[1]);
    EXPECT_EQ(arena.Step(18, 19).appended + arena.Step(18, 14).appended, c.units[2]);
    // Card 2 is beside the holder but still face down, so it keeps its change and only card 7 is
    // set back to 10.
    EXPECT_EQ(arena.Kill(12), c.units[3]);
  }
}

TEST(MoveSkills, JiXingJunHastensAnAllyOnceAndAnyHolderThatPartsTakesItAway) {
  Arena arena;
  // The skill's parameter is the code of the status it hands out, so that status has to be
  // configured first.
  const int march = arena.Skill(kJiXingJun, {arena.Skill(sid::JiXingJuZhuangTai, {1})});
  arena.Place(11, {.skills = {march}});
  arena.Place(13, {.skills = {march}});
  arena.Place(12, {});
  arena.Place(8, {.side = 2});

  // Two holders touch the ally, yet there is one status and one extra step, from 2 to 3.
  EXPECT_EQ(arena.Start(), "AddBuff(12,2042,9999) MoveStepChanged(12,3,2042)");
  const Skill* status = arena.card(12).FindSkill(sid::JiXingJuZhuangTai);
  EXPECT_EQ(status->source, kSide1);
  EXPECT_TRUE(status->CastedByAllies());
  // The holder on 11 still stands beside the ally, but the death of the other one removes the
  // status all the same. It returns only when the ally moves to 6, which again borders 11.
  EXPECT_EQ(arena.Kill(13), "RemoveBuff(12,2042) MoveStepChanged(12,2,2042) Dead(13,0)");
  EXPECT_EQ(arena.Step(12, 6).Only({"AddBuff", "RemoveBuff"}), "AddBuff(12,2042,9999)");
  EXPECT_EQ(arena.Step(12, 0).Only({"AddBuff", "RemoveBuff"}), "RemoveBuff(12,2042)");
}

TEST(MoveSkills, AJiXingJunHolderThatStepsOneCellLosesItsOwnHaste) {
  Arena arena;
  const int haste = arena.Skill(sid::JiXingJuZhuangTai, {1});
  arena.Place(12, {.skills = {arena.Skill(kJiXingJun, {haste})}});
  arena.Start();
  // The haste is given after the start, so it does not come from the holder's own skill. Cell 13
  // borders the cell being left, and the holder loses the status on that step.
  arena.Give(12, haste);

  EXPECT_EQ(arena.Step(12, 13).Only({"RemoveBuff"}), "RemoveBuff(12,2042)");
}

TEST(MoveSkills, JuFengSlowsTheEnemiesNextToIt) {
  Arena arena;
  arena.Place(12, {.skills = {arena.Skill(kJuFeng, {arena.Skill(sid::JuFengZhuangTai, {1})})}});
  for (const int cell : {13, 7}) arena.Place(cell, {.side = 2});
  arena.Place(11, {});
  // The status must be present when this is called, since the result of FindSkill is dereferenced
  // unchecked.
  const auto source = [&](int id) { return arena.card(id).FindSkill(sid::JuFengZhuangTai)->source; };

  // The statuses start with the announcement; an entry shows the skill after them, an arrival before.
  EXPECT_EQ(arena.Start().playback,
            "Qishou(12,137)+AddBuff(7,2040,9999)+AddBuff(13,2040,9999) "
            "Skill(7,137,12)+MoveStepChanged(7,1,2040)+MoveStepChanged(13,1,2040) Skill(13,137,12)");
  EXPECT_EQ(source(7), kSide1);
  // Both enemies border cell 8 as well. They are still released first, going back to 2 steps, and
  // then slowed again to 1.
  EXPECT_EQ(arena.Step(12, 8).playback,
            "RemoveBuff(7,2040)+RemoveBuff(13,2040) MoveStepChanged(7,2,2040)+MoveStepChanged(13,2,2040) "
            "Qishou(12,137)+Skill(13,137,12)+Skill(7,137,12) AddBuff(13,2040,9999)+AddBuff(7,2040,9999) "
            "MoveStepChanged(13,1,2040)+MoveStepChanged(7,1,2040)");
  EXPECT_EQ(arena.Step(7, 3).playback,
            "RemoveBuff(7,2040) MoveStepChanged(7,2,2040) Qishou(12,137) Skill(7,137,12) AddBuff(7,2040,9999) "
            "MoveStepChanged(7,1,2040)");
  // The enemy walked up by itself this time, and the source is now its own side instead of the
  // holder's.
  EXPECT_EQ(source(7), kSide2);
  EXPECT_EQ(arena.Kill(12).Only({"RemoveBuff"}), "RemoveBuff(7,2040) RemoveBuff(13,2040)");
}

// A warded neighbour on 7 stops the skill for the enemy on 13 too. A neighbour that is already
// slowed is left out before wards are looked at, so with both skills it no longer stops anything.
TEST(MoveSkills, JuFengPassesOverTheSlowedAndIsStoppedByOneWardedNeighbour) {
  const struct {
    const char* name;
    std::vector<SkillSID> skillsOf7;
    const char* slowed;
  } kCases[] = {
      {"warded", {sid::MoMian}, ""},
      {"slowed already", {sid::JuFengZhuangTai}, "Qishou(12,137) AddBuff(13,2040,9999)"},
      {"both, so not a candidate", {sid::MoMian, sid::JuFengZhuangTai}, "Qishou(12,137) AddBuff(13,2040,9999)"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    Arena arena;
    arena.Place(12, {.skills = {arena.Skill(kJuFeng, {arena.Skill(sid::JuFengZhuangTai, {1})})}});
    std::vector<int> skills;
    for (const SkillSID sid : c.skillsOf7) skills.push_back(arena.Skill(sid));
    arena.Place(7, {.side = 2, .skills = skills});
    arena.Place(13, {.side = 2});

    EXPECT_EQ(arena.Start().Only({"Qishou", "AddBuff"}), c.slowed);
    // Cell 11 also borders the holder, so card 7 goes from one neighbouring cell to another
    // without its status being removed or renewed.
    EXPECT_EQ(arena.Step(7, 11), "") << "nor when it comes up by itself";
  }
}

// Half of 5 more makes 7.5, rounded to 8, while 49 per cent makes 7.45, rounded to 7. Two skills
// work one after the other with rounding in between: 5 becomes 8, then 12. Adding the percentages
// first would give 10. A face-down holder heals the plain amount and announces nothing.
TEST(TreatSkills, ShanQiuZhiLiRaisesHealsRoundingHalfUp) {
  const struct {
    const char* name;
    std::vector<int> percents;
    int heal;
    bool faceUp;
    const char* units;
  } kCases[] = {
      {"half", {50}, 5, true, "Qishou(0,118) AddHP(0,8)"},
      {"under half", {49}, 5, true, "Qishou(0,118) AddHP(0,7)"},
      {"nothing more", {0}, 7, true, "Qishou(0,118) AddHP(0,7)"},
      {"two in turn", {50, 50}, 5, true, "Qishou(0,118) Qishou(0,118) AddHP(0,12)"},
      {"face down", {50}, 5, false, "AddHP(0,5)"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    Arena arena;
    std::vector<int> skills;
    for (const int percent : c.percents) skills.push_back(arena.Skill(kShanQiuZhiLi, {percent}));
    // Starting at 1 of 100 hit points keeps the heal clear of the maximum.
    arena.Place(0, {.skills = skills, .hp = 1, .maxHp = 100, .faceUp = c.faceUp});
    arena.Start();
    EXPECT_EQ(arena.Run([&](ActionResult* result) { arena.card(0).Treat(c.heal, result); }), c.units);
  }
}

}  // namespace
