/*
 * Covers a card's numbers, its skill list and the cards made from it. Attack, hit points and
 * ranges are changed directly or through skills, and the tests compare the resulting value with
 * the units shown. Skills are followed from gaining and ordering to loss and destruction,
 * including changes made while a dispatch is running. The last tests build summons and mirrors and
 * check what these take from their template or model. Probe skills without a SID of their own are
 * numbered from 901 in the order they are added, which is how the expected lists name them.
 */
#include <gtest/gtest.h>

#include "ProbeArena.h"
#include "engine/JsonExtend.h"
#include "engine/Text.h"

namespace probes {
namespace {

using enum ExtraAttackTypes;

std::string Sids(const SkillList& skills) {
  std::vector<int> sids;
  for (const Skill* skill : skills) sids.push_back(skill->SID());
  return JoinInts(sids);
}

// The floor of one applies to the shown attack, not to the stored sums: 5 - 9 shows 1, yet adding
// 10 gives 6 and not 11. The last number of a unit is the source passed in, and clearing reports
// 0.
TEST(EngineCard, AttackSumsItsKindsNeverBelowOneAndClearsThemSeparately) {
  Arena arena;
  arena.Place(12, {.attack = 5});
  arena.Start();
  Card& card = arena.card(12);

  EXPECT_EQ(arena.Run([&](ActionResult* result) {
    card.ChangeAttack(-9, kAssault, result, 50);
    card.ChangeAttack(10, kLasting, result, 51);
    card.ChangeAttack(200, kBuff, result, 52);
    card.ChangeAttack(3000, kPermanent, result, 53);
  }),
            "ATKChanged(12,1,50) ATKChanged(12,6,51) ATKChanged(12,206,52) ATKChanged(12,3206,53)");
  // Clearing the assault takes its -9 away, so the attack rises from 3206 to 3215. The permanent
  // 3000 survives its own clearing, though a unit is still shown. The final addition would
  // overflow an int and stops at the largest value instead.
  EXPECT_EQ(arena.Run([&](ActionResult* result) {
    for (const auto kind : {kAssault, kLasting, kBuff, kPermanent}) card.ClearExtraAttack(kind, result);
    card.ChangeAttack(kMaxAmount, kPermanent, result, 53);
  }),
            "ATKChanged(12,3215,0) ATKChanged(12,3205,0) ATKChanged(12,3005,0) ATKChanged(12,3005,0) "
            "ATKChanged(12,2147483647,53)");
}

// The hp event is raised for changes that end strictly between zero and the maximum, so neither a
// killing loss nor a gain that fills the card up raises it. A loss is shown as asked, a gain as
// what was really added. A card already above its maximum, 14 of 10, is not cut down by a gain.
TEST(EngineCard, HitPointsStayBetweenZeroAndTheMaximum) {
  const struct {
    const char* name;
    int hp, delta, after;
    const char* units;
    const char* hooks;
  } kCases[] = {
      {"a loss", 8, -3, 5, "DeductHP(12,3)", "hp.HP(12,-3)"},
      {"overkill shows the loss as asked", 3, -10, 0, "DeductHP(12,10)", ""},
      {"a loss at zero", 0, -5, 0, "", ""},
      {"a gain", 8, 1, 9, "AddHP(12,1)", "hp.HP(12,1)"},
      {"filling up shows the real gain and raises no event", 8, 5, 10, "AddHP(12,2)", ""},
      {"a gain at the maximum", 10, 5, 10, "", ""},
      {"a gain above the maximum", 14, 5, 14, "", ""},
      {"the largest gain", 8, kMaxAmount, 10, "AddHP(12,2)", ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    ProbeArena arena;
    arena.Put(12, {.hp = c.hp, .maxHp = 10}, {{kHP, "hp"}});
    // This ally would log the event too if it went beyond the card concerned.
    arena.Put(13, {}, {{kHP, "ally"}});
    arena.Begin();
    int change = 0;
    EXPECT_EQ(arena.Run([&](ActionResult* result) { change = arena.card(12).ChangeHP(c.delta, result); }), c.units);
    EXPECT_EQ(arena.card(12).hp, c.after);
    // The return value is the real change: -3 for a loss of 10 at 3 hit points, although the unit
    // shows 10.
    EXPECT_EQ(change, c.after - c.hp);
    EXPECT_EQ(arena.TakeLog(), c.hooks);
  }
}

// From a move range of 2, the additions -4 and +3 give 1; flooring after each step would give 3.
// As soon as one skill sets a range, the additions no longer count and the smallest set value
// wins, even one above the base such as 99.
TEST(EngineCard, TheSmallestSetRangeBeatsEveryAddition) {
  const struct {
    const char* name;
    std::vector<Probe> skills;
    int move, attack;
  } kCases[] = {
      {"additions sum", {{.moveAdd = 3, .attackAdd = 1}, {.moveAdd = -1, .attackAdd = 1}}, 4, 5},
      {"not below zero", {{.moveAdd = -4, .attackAdd = -4}}, 0, 0},
      {"only the sum is floored", {{.moveAdd = -4}, {.moveAdd = 3}}, 1, 3},
      {"set", {{.moveSet = 2, .attackSet = 1}, {.moveSet = 0, .attackSet = 2}, {.moveAdd = 3, .attackAdd = 3}}, 0, 1},
      {"set above the base", {{.moveSet = 99}}, 99, 3},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    ProbeArena arena;
    arena.Put(12, {.range = 3, .move = 2}, c.skills);
    arena.Start();
    Card& card = arena.card(12);
    EXPECT_EQ(std::pair(card.MoveRange(), card.AttackRange()), std::pair(c.move, c.attack));

    // The ranges follow from the skills held, so losing these must bring back the base values
    // without any further reset.
    for (Skill* skill : card.Skills()) arena.Run([&](ActionResult* result) { card.LoseSkill(skill, result); });
    EXPECT_EQ(std::pair(card.MoveRange(), card.AttackRange()), std::pair(2, 3));
  }
}

// The status is first given on turn 1 by source 7 for 4 turns, then again on turn 5 for 6. The
// same source renews turnGained but keeps the old duration of 4, and kCanOverlap adds to the
// stack. A different source with that flag gets an instance of its own and leaves the first
// untouched. SIDs 2014 and 2017 stack without a unit.
TEST(EngineCard, AStatusGainedAgainIsRefreshedOrStacked) {
  const struct {
    const char* name;
    Probe status;
    int source;
    const char* units;
    size_t instances;
    int stack, turnGained;
  } kCases[] = {
      {"refreshed", {}, 7, "", 1, 1, 5},
      {"another source", {.flags = kCanOverlap}, 8, "AddBuff(12,901,6)", 2, 1, 1},
      {"stacked", {.flags = kCanOverlap}, 7, "AddBuff(12,901,4)", 1, 2, 5},
      {"a burn stacks unseen", {.sid = 2014, .flags = kCanOverlap}, 7, "", 1, 2, 5},
      {"a poison stacks unseen", {.sid = 2017, .flags = kCanOverlap}, 7, "", 1, 2, 5},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    ProbeArena arena;
    const int code = arena.Add(c.status);
    arena.Place(12, {});
    arena.Start();
    arena.Give(12, code, 4, 7);
    arena.battle().turn = 5;

    EXPECT_EQ(arena.Give(12, code, 6, c.source), c.units);
    const SkillList skills = arena.card(12).Skills();
    // Stops the test here on a wrong count, since the next lines index the list.
    ASSERT_EQ(skills.size(), c.instances);
    EXPECT_EQ(skills[0]->stack, c.stack);
    EXPECT_EQ(skills[0]->turnGained, c.turnGained);
    EXPECT_EQ(skills[0]->duration, 4);
  }
}

// The status is really gained first and then thrown off, so its AddBuff precedes the armour's own
// unit and the RemoveBuff. Any set move range counts as a hindrance, even 99, while an addition
// counts only when negative. Attack range does not matter.
TEST(EngineCard, SuperArmourShrugsOffWhatHindersMovement) {
  const struct {
    const char* name;
    SkillSID armour;
    Probe status;
    const char* units;
    bool kept;
  } kCases[] = {
      {"set", 131, {.moveSet = 99}, "AddBuff(12,901,4) Qishou(12,131) RemoveBuff(12,901)", false},
      {"slowed", 134, {.moveAdd = -1}, "AddBuff(12,901,4) Qishou(12,134) RemoveBuff(12,901)", false},
      {"hastened", 131, {.moveAdd = 1}, "AddBuff(12,901,4)", true},
      {"attack range", 131, {.attackSet = 0}, "AddBuff(12,901,4)", true},
  };
  for (const auto& c : kCases) {
    ProbeArena arena;
    const int code = arena.Add(c.status);
    arena.Put(12, {}, {{.sid = c.armour, .flags = kBati}});
    arena.Start();
    EXPECT_EQ(arena.Give(12, code, 4), c.units) << c.name;
    EXPECT_EQ(arena.card(12).hasSkill(901), c.kept) << c.name;
  }
}

// canGainSkill only answers; GainSkill adds the status regardless, so whoever hands out a status
// must ask first. Of the SIDs tried, 2020 alone does not refuse. Clearing canGain refuses in any
// case.
TEST(EngineCard, WardsAnswerThatTheyRefuseStatusesButGainSkillDoesNotAsk) {
  for (const SkillSID held : {135, 176, 96, 98, 2039, 2020}) {
    ProbeArena arena;
    arena.Put(12, {}, {{.sid = held}});
    arena.Start();
    EXPECT_EQ(arena.card(12).canGainSkill(), held == 2020) << held;
    arena.card(12).canGain = false;
    EXPECT_FALSE(arena.card(12).canGainSkill());
    EXPECT_EQ(arena.Give(12, 999001), "") << "no such prototype";
    EXPECT_EQ(arena.Give(12, arena.Add({})), "AddBuff(12,901,0)");
  }
}

// A lower priority comes first, and equal ones keep the order in which they were gained: 905 with
// -1, then 901, 903, 904, then 902 with 5. Cleansing leaves 904, which has the same effect type as
// 905 but came with the card.
TEST(EngineCard, SkillsKeepPriorityOrderAndCleansingTakesTheHarmfulOnes) {
  ProbeArena arena;
  arena.Put(12, {},
            {{.family = kMainAttack},
             {.effect = EffectTypes::kHarmful, .priority = 5},
             {.family = kMainAttack},
             {.effect = EffectTypes::kHarmfulUnlessFromAlly}});
  arena.Start();
  Card& card = arena.card(12);
  arena.Give(12, arena.Add({.effect = EffectTypes::kHarmfulUnlessFromAlly, .priority = -1}));

  EXPECT_EQ(Sids(card.Skills()), "905,901,903,904,902");
  // With two main attacks held, MainAttack returns the first while getMainSkill names the other
  // one, so the two calls are not interchangeable.
  EXPECT_EQ(card.MainAttack()->SID(), 901);
  EXPECT_EQ(card.getMainSkill(), 903);
  EXPECT_EQ(arena.Run([&](ActionResult* result) { card.ClearUnfriendlySkill(result); }),
            "RemoveBuff(12,905) RemoveBuff(12,902)");
  EXPECT_EQ(Sids(card.Skills()), "901,903,904");
}

// Late is 901, purge 902, lost 903 and kept 904. During its own TurnEnd purge drops itself and
// lost and gains late. The running dispatch then skips lost, does not call late yet, and still
// reaches kept.
TEST(EngineCard, ASkillLostDuringADispatchIsSkippedAndOneGainedWaits) {
  ProbeArena arena;
  const int late = arena.Add({kTurn, "late"});
  const auto purge = [&](Call& call) {
    // Losing the skill twice must log one Lose only. The object is still there afterwards, marked
    // dead, because its reaction is still running.
    call.card()->LoseSkill(call.skill, call.result);
    call.card()->LoseSkill(call.skill, call.result);
    call.card()->LoseSkill(903001, call.result);
    call.card()->GainSkill(SidOfCode(late), call.result, 0, true, late, 0);
    EXPECT_TRUE(call.skill->dead);
  };
  arena.Put(12, {},
            {{.family = kTurn, .name = "purge", .on = "TurnEnd", .react = purge}, {kTurn, "lost"}, {kTurn, "kept"}});
  arena.Put(0, {.side = 2});
  arena.Start();

  arena.Skip();
  EXPECT_EQ(arena.TakeLog(), "purge.TurnEnd(12) purge.Lose(12) lost.Lose(12) late.Gain(12) kept.TurnEnd(12)");
  EXPECT_EQ(Sids(arena.card(12).Skills()), "904,901");
}

// Lost skills outlive the dispatch but not the command, so a Skill pointer must not be kept from
// one command to the next.
TEST(EngineCard, ALostSkillIsDestroyedWhenTheCommandReturns) {
  // The skill holds the only strong reference to its life, so the weak pointer below expires
  // exactly when the skill is destroyed.
  struct Watched final : Skill {
    using Skill::Skill;
    std::shared_ptr<int> life = std::make_shared<int>();
  };
  ProbeArena arena;
  const int code = arena.Add({});
  arena.Put(12, {});
  arena.Put(0, {.side = 2});
  arena.Start();
  auto skill = std::make_unique<Watched>(901, &arena.card(12), 1, 0, true, code, 1);
  const std::weak_ptr<int> life = skill->life;
  // AddSkill takes a raw pointer and the card owns the skill from then on, hence the release.
  arena.card(12).AddSkill(skill.release());

  EXPECT_EQ(arena.Skip(), "HandOff(0,0) RemoveBuff(12,901)");
  EXPECT_TRUE(life.expired());
}

// In the look-ahead ChangeHP returns the full -500 although the card has 100 hit points and keeps
// them. Gaining and losing skills do nothing, and no unit or hook appears.
TEST(EngineCard, TheLookAheadChangesNothingButTheAssaultsAttack) {
  ProbeArena arena;
  arena.Put(12, {}, {{kHP, "hp"}});
  const int status = arena.Add({});
  arena.Begin();
  Card& card = arena.card(12);
  arena.battle().aiSimulation = true;

  EXPECT_EQ(arena.Run([&](ActionResult* result) {
    EXPECT_EQ(card.ChangeHP(-500, result), -500);
    card.GainSkill(SidOfCode(status), result, 0, true, status, 0);
    card.LoseSkill(901001, result);
    // Attack does change, from 10 to 15, so that a damage estimate can use it. Clearing kBuff then
    // removes even this permanent bonus, which leaves nothing behind.
    card.ChangeAttack(5, kPermanent, result, 0);
    EXPECT_EQ(card.Attack(), 15);
    card.ClearExtraAttack(kBuff, result);
  }),
            "");
  EXPECT_EQ(card.hp, 100);
  EXPECT_EQ(card.Attack(), 10);
  EXPECT_EQ(Sids(card.Skills()), "901");
  EXPECT_EQ(arena.TakeLog(), "");
}

// The values that a made card does not simply take from its arguments.
auto Inherited(const Card& card) {
  return std::tuple(card.id, int{card.side}, card.star, card.attackRange, card.moveRange, card.faceUp, card.drop,
                    card.pinzhi, card.qianghua);
}

// The summoner is face down and has its own tags and drop, so the test can tell sources apart: the
// side is the summoner's, ranges and tags are the template's, and the new card is face up without
// a drop. The drawn 1234567890 becomes the id 14567890, its last seven digits added to 10000000.
TEST(EngineCard, ASummonIsBuiltFromItsTemplateAndIsNotYetOnTheBoard) {
  ProbeArena arena;
  const int cid = arena.Template(
      {.skills = {arena.Add(kBlow), 0, 999001, arena.Add({})}, .range = 3, .move = 4, .tags = {kDragon, kDark}});
  arena.Place(12, {.side = 2, .tags = {kHuman}, .faceUp = false, .drop = "gold"});
  arena.Start();
  arena.Draw({1234567890});

  const std::unique_ptr<Card> card(arena.card(12).Summon(cid, 7, 30, 40, 6, {3, 2}));
  EXPECT_EQ(Inherited(*card), std::tuple(14567890, 2, 5, 3, 4, true, "", 1, 1));
  EXPECT_EQ(std::tuple(card->cid, card->level, card->hp, card->maxHp, card->Attack(), card->GetLocation().Index()),
            std::tuple(cid, 7, 30, 40, 6, 13));
  // A slot the row answers with 0 holds the kind of SID 0, as any code below 1000 would; an unknown code and a slot the
  // row does not answer (the fifth) give nothing.
  EXPECT_EQ(Sids(card->Skills()), "900,0,901");
  EXPECT_EQ(std::tuple(card->FindSkill(0)->slot, card->FindSkill(0)->code), std::tuple(2, 0));
  // The unknown code in the third slot leaves a gap; later skills do not move up.
  EXPECT_EQ(card->FindSkill(901)->slot, 4);
  EXPECT_TRUE(card->hasTag(kDragon) && card->hasTag(kDark) && !card->hasTag(kHuman));
  // The caller owns the summon, and the board does not know it until AddCard. An unknown template
  // gives null.
  EXPECT_EQ(arena.at(13), nullptr);
  EXPECT_EQ(arena.card(12).Summon(99, 7, 30, 40, 6, {3, 2}), nullptr);
}

// Unlike a summon, a mirror is put on the board at once and belongs to the battle. It keeps the
// model's cid, side and attack range but not its tags or drop. The status given for 2 turns does
// not run out on the copy.
TEST(EngineCard, AMirrorJoinsTheBoardWithLastingCopiesOfTheSkillsAndNoEntryEffect) {
  ProbeArena arena;
  arena.Put(12, {.side = 2, .range = 3, .tags = {kHuman}, .drop = "gold"}, {{kAura, "aura"}});
  arena.Begin();
  arena.Give(12, arena.Add({.moveAdd = 1}), 2);
  arena.Draw({5});

  const Card* mirror = arena.card(12).CreateMirror(30, 40, 6, {3, 2}, 9, nullptr);
  EXPECT_EQ(arena.at(13), mirror);
  EXPECT_EQ(Inherited(*mirror), std::tuple(10000005, 2, 5, 3, 2, true, "", 1, 0));
  EXPECT_EQ(std::tuple(mirror->cid, mirror->hp, mirror->maxHp, mirror->Attack()),
            std::tuple(arena.card(12).cid, 30, 40, 6));
  EXPECT_EQ(Sids(mirror->HeldSkills()), "901,902");
  EXPECT_FALSE(mirror->FindSkill(902)->ExpiredAt(Battle::kLastTurn));
  EXPECT_FALSE(mirror->hasTag(kHuman));
  EXPECT_EQ(arena.TakeLog(), "");
}

// The screen lists a new card's skills as the unit that brings it names them.
std::string ShownSkills(const Card& card) {
  // Reads the list out of the serialized unit and so avoids calling Skills, which would sort it.
  return JsonExtend::ParseObject(AddCardUnit(card.camp, card).Serialize())["bo"]["skills"].asString();
}

// The order of the checks matters: Skills sorts the stored list itself, so the template order has
// to be read before the first call. After it, HeldSkills shows the sorted order as well.
TEST(EngineCard, ASkillJoinsTheEndOfTheListUntilSkillsSortsIt) {
  ProbeArena arena;
  const int late = arena.Add({.priority = 5});
  const int early = arena.Add({});
  const int status = arena.Add({.priority = -1});
  const int cid = arena.Template({.skills = {late, early}});
  arena.Put(12, {});
  arena.Begin();

  std::unique_ptr<Card> summoned(arena.card(12).Summon(cid, 1, 30, 40, 6, {3, 2}));
  EXPECT_EQ(ShownSkills(*summoned), "901,902") << "in the template's slot order";
  EXPECT_EQ(Sids(summoned->Skills()), "902,901");
  EXPECT_EQ(Sids(summoned->HeldSkills()), "902,901");

  Card* model = arena.battle().AddCard(std::move(summoned));
  arena.Run([&](ActionResult* result) { model->GainSkill(SidOfCode(status), result, 0, true, status, 0); });
  // The new status has the lowest priority but stays at the end, since nothing has called Skills
  // since it was gained. The mirror copies the list just as it stands.
  EXPECT_EQ(Sids(model->HeldSkills()), "902,901,903");
  const Card* mirror = model->CreateMirror(30, 40, 6, {4, 4}, 9, nullptr);
  EXPECT_EQ(ShownSkills(*mirror), "902,901,903") << "copied in the model's list order";
  EXPECT_EQ(mirror->FindSkill(903)->slot, 2);
}

}  // namespace
}  // namespace probes
