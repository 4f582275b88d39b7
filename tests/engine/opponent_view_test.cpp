/*
 * Checks what a battle tells the computer player and what its look-ahead estimates, on small
 * boards set up through Arena. The first tests read the queries about cards, skills and spells.
 * The later ones call AICalcDamage and AICalcDebeatDamage, which judge a blow and its answer from
 * a cell where the card need not stand. These work on the cards of the live battle, so the last
 * test compares a text snapshot from State taken before and after them.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "support/Arena.h"

namespace {

using Ids = std::vector<int>;

Ids IdsOf(const CardList& cards) {
  Ids ids;
  for (const Card* card : cards) ids.push_back(card->id);
  return ids;
}

TEST(OpponentView, ListsCardsInBoardOrder) {
  Arena arena;
  // Placed from the highest cell to the lowest, so the expected lists show that the order is that
  // of placing and not of cell numbers.
  arena.Place(9, {.side = 2, .faceUp = false});
  arena.Place(7, {.side = 1});
  arena.Place(5, {.side = 2});
  arena.Place(3, {.side = 1, .faceUp = false});
  arena.Start();
  arena.card(7).camp = static_cast<Camps>(1);
  const IAIInfoProvider& view = arena.battle();

  EXPECT_EQ(IdsOf(view.AIGetAllCards()), (Ids{9, 7, 5, 3}));
  EXPECT_EQ(IdsOf(view.AIGetCardsBySide(kSide2)), (Ids{9, 5}));
  EXPECT_EQ(IdsOf(view.AIGetCardsByCamp(kDefaultCamp)), (Ids{9, 5, 3}));
  EXPECT_EQ(IdsOf(view.AIGetCardsByState(false)), (Ids{9, 3}));
  EXPECT_EQ(IdsOf(view.AIGetCardsBySideAndState(kSide1, true)), Ids{7});
}

TEST(OpponentView, TellsWhatACardCanDo) {
  constexpr SkillSID kEntangled = 2002;
  constexpr SkillSID kFrozen = 2003;
  const struct {
    std::string name;
    Fighter fighter;
    bool move, attack, beAttacked;
    SkillSID status = 0;
    bool walledIn = false;
  } cases[] = {
      {"free", {}, true, true, true},
      {"face down", {.faceUp = false}, false, false, true},
      {"unarmed", {.range = 0}, true, false, true},
      {"out of hit points", {.hp = 0, .maxHp = 10}, true, false, false},
      {"entangled", {}, false, true, true, kEntangled},
      {"frozen", {}, false, false, true, kFrozen},
      {"walled in", {}, false, true, true, 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Arena arena;
    arena.Place(0, c.fighter);
    // Cell 0 is a corner with two neighbours. This card holds one of them in each case, so whether
    // the card can walk depends on the terrain laid on the other, cell 5.
    arena.Place(1, {.side = 2});
    arena.Lay(5, {.blocks = c.walledIn});
    arena.Start();
    if (c.status != 0) arena.Give(0, arena.Skill(c.status));
    EXPECT_EQ(arena.battle().AICardCanMove(&arena.card(0)), c.move);
    EXPECT_EQ(arena.battle().AICardCanAttack(&arena.card(0)), c.attack);
    EXPECT_EQ(arena.battle().AICardCanBeAttacked(&arena.card(0)), c.beAttacked);
  }
}

TEST(OpponentView, TellsACardsSkills) {
  constexpr SkillSID kMagicResistance = 105;
  constexpr SkillSID kMagicImmunity = 135;
  Arena arena;
  // Belongs to no card. Reading 8 below shows that the value comes from the skill the card holds,
  // and from the first of its two numbers.
  arena.Skill(kMagicResistance, {3});
  arena.Place(0, {.skills = {arena.Skill(kMagicResistance, {8, 9})}});
  arena.Place(1, {.side = 2, .skills = {arena.Skill(kMagicImmunity)}});
  arena.Start();
  const IAIInfoProvider& view = arena.battle();
  const Card* resistant = &arena.card(0);
  const Card* immune = &arena.card(1);

  EXPECT_EQ(view.AIGetSpellInvocine(resistant), 8);
  EXPECT_EQ(view.AIGetSpellInvocine(immune), 0);
  EXPECT_TRUE(view.AICardIsSpellImmunity(immune));
  EXPECT_FALSE(view.AICardIsSpellImmunity(resistant));
  EXPECT_TRUE(view.AICardHasSkill(immune, kMagicImmunity));
  EXPECT_TRUE(view.AICardHasSkill(immune, std::vector{kMagicResistance, kMagicImmunity}));
  EXPECT_FALSE(view.AICardHasSkill(immune, std::vector{kMagicResistance}));
  EXPECT_FALSE(view.AICardHasSkill(immune, std::vector<SkillSID>()));
}

TEST(OpponentView, TellsWhichSpellsAreReadyWithoutUsingThem) {
  Arena arena;
  const int fireball = arena.Skill(1001, {1});
  arena.Bring(fireball, 2);
  arena.Place(0, {.side = 1});
  arena.Place(24, {.side = 2});
  arena.Start();
  Battle& battle = arena.battle();

  Ids readyTurns;
  // The spell is first ready on turn 5 and stays so while it is merely asked about. The cast on 9
  // comes after that turn is noted, so 9 is in the list, and the spell is ready again seven turns
  // later, on 16. AICanConjureSpell holds throughout, ready or not.
  for (; battle.turn <= 17; arena.Skip()) {
    EXPECT_TRUE(battle.AICanConjureSpell(kSide1));
    EXPECT_EQ(battle.AIGetAllSpells(kSide1, false).size(), 1u);
    if (!battle.AIGetAllSpells(kSide1, true).empty()) readyTurns.push_back(battle.turn);
    if (battle.turn == 9) arena.Cast(fireball, 24);
  }
  EXPECT_EQ(readyTurns, (Ids{5, 6, 7, 8, 9, 16, 17}));
  EXPECT_EQ(battle.Spells()[0]->uses, 1);
  EXPECT_FALSE(battle.AICanConjureSpell(kSide2));
  EXPECT_TRUE(battle.AIGetAllSpells(kSide2).empty());
}

TEST(LookAhead, EstimatesTheBlowAndWhetherItIsAnswered) {
  constexpr SkillSID kBlock = 99;
  constexpr SkillSID kNoCounter = 165;
  constexpr SkillSID kFrozen = 2003;
  Arena arena;
  const int plain = arena.PlainAttack();
  // A blow from 11 is struck beside the defender on 12, one from 10 at distance 2. The archer's 10
  // is halved beside its target, the surprise bonus makes 12, and a known block of 4 leaves 6. The
  // estimate is not cut to the defender's 3 hit points.
  const struct {
    std::string name;
    Fighter attacker;
    Fighter defender;
    int from;
    int damage;
    bool counter;
  } cases[] = {
      {"a plain blow", {}, {}, 11, 10, true},
      {"more than the defender has left", {}, {.hp = 3}, 11, 10, true},
      {"an attacker without range", {.range = 0}, {}, 11, 0, false},
      {"a face-down defender, with the surprise bonus", {}, {.faceUp = false}, 11, 12, false},
      {"an archer too close", {.range = 2}, {}, 11, 5, true},
      {"an archer out of the defender's range", {.range = 2}, {}, 10, 10, false},
      {"an archer just within it", {.range = 2}, {.range = 2}, 10, 10, true},
      {"from a cell that another card holds", {}, {}, 13, 10, true},
      {"an attacker that allows no counter blow", {.skills = {arena.Skill(kNoCounter)}}, {}, 11, 10, false},
      {"a frozen defender", {}, {.skills = {arena.Skill(kFrozen)}}, 11, 10, false},
      {"a defence the opponent knows of", {}, {.skills = {arena.Skill(kBlock, {4}, true)}}, 11, 6, true},
      {"a defence it does not", {}, {.skills = {arena.Skill(kBlock, {4})}}, 11, 10, true},
  };
  // Holds cell 13 for the case that strikes from there. Being placed first it is cards[0], which
  // is why next starts at 1; attacker and defender of each case then follow in turn.
  arena.Place(13, {});
  for (auto c : cases) {
    c.attacker.skills.push_back(plain);
    c.defender.side = 2;
    arena.Place(0, c.attacker);
    arena.Place(12, c.defender);
  }
  arena.Start();

  // The look-ahead takes cards, not cells, so all the pairs can share the same two.
  const CardList cards = arena.battle().AIGetAllCards();
  size_t next = 1;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Card* attacker = cards[next++];
    Card* defender = cards[next++];
    const DamageEstimate estimate = arena.battle().AICalcDamage(attacker, defender, Location::FromIndex(c.from));
    EXPECT_EQ(estimate.damage, c.damage);
    EXPECT_EQ(estimate.counter, c.counter);
  }
}

TEST(LookAhead, JudgesTheCounterBlowWhereTheCardWouldStandAndWithoutPassingBonuses) {
  Arena arena;
  arena.Place(0, {});
  arena.Place(12, {.side = 2, .skills = {arena.PlainAttack()}, .attack = 20, .range = 2});
  arena.Start();
  arena.card(12).extraAttacks = 100;
  arena.card(12).bonus1 = 1;
  // The cell given counts, not cell 0 where the card stands. At distance 2 the answer is 20 + 1 =
  // 21; at distance 1 the 20 is halved before the bonus, 10 + 1 = 11. The 100 extra attacks are
  // left out.
  EXPECT_EQ(arena.battle().AICalcDebeatDamage(&arena.card(0), &arena.card(12), Location::FromIndex(10)), 21);
  EXPECT_EQ(arena.battle().AICalcDebeatDamage(&arena.card(0), &arena.card(12), Location::FromIndex(11)), 11);
}

// Writes down the values that a look-ahead might leave changed, as text so that a failure shows
// both states. Random draws are not among them, because look-aheads do draw. A value not written
// here is not watched.
std::string State(Battle& battle, SkillSID counted) {
  std::ostringstream out;
  out << "sync " << ActionResult::GetMaxSyncCode() << " simulating " << battle.aiSimulation;
  for (const Card* card : battle.AIGetAllCards()) {
    out << "\ncard " << card->id << " cell " << card->GetLocation().Index() << " up " << card->faceUp << " hp "
        << card->hp << "/" << card->maxHp << " attack " << card->extraAttacks << "+" << card->bonus1 << "+"
        << card->bonus2 << "+" << card->bonus3 << " canGain " << card->canGain << " uses " << card->counter.Get(counted)
        << " skills " << card->HeldSkills().size();
  }
  return out.str();
}

// Every skill in turn, allowed to act in the look-ahead and sure of its rolls, on attacker, defender and bystanders.
TEST(LookAhead, LeavesNoTraceWhateverTheSkill) {
  constexpr SkillSID kLastSid = 4004;
  std::vector<SkillSID> catalogue;
  {
    Arena arena;
    arena.Start();
    for (SkillSID sid = 0; sid <= kLastSid; ++sid) {
      if (SkillPrototype::GetSkillPrototype(sid)) catalogue.push_back(sid);
    }
  }
  // With an empty catalogue the loop below would pass without having tried a single skill.
  ASSERT_FALSE(catalogue.empty());

  constexpr SkillSID kFireball = 27;
  constexpr SkillSID kPlainBlow = 144;
  for (const SkillSID sid : catalogue) {
    SCOPED_TRACE(sid);
    Arena arena;
    const int skill = arena.Skill(sid, {100, 100, 100, 100, 100, 100}, true);
    const std::vector<int> fighter = {skill, arena.Skill(kPlainBlow)};
    const std::vector<int> mage = {skill, arena.Skill(kFireball)};
    // With 5 of 50 hit points a blow of 10 is enough to kill, and there is also room for healing,
    // so effects of either kind would show in the snapshot.
    arena.Place(11, {.side = 1, .skills = fighter, .hp = 5, .maxHp = 50, .tags = {1, 2, 3, 4, 5, 6}});
    arena.Place(16, {.side = 1, .skills = mage, .range = 2});
    arena.Place(12, {.side = 2, .skills = fighter, .hp = 5, .maxHp = 50, .tags = {1, 2, 3, 4, 5, 6}});
    arena.Place(17, {.side = 2, .skills = {arena.Skill(kPlainBlow)}, .range = 2});
    arena.Place(7, {.side = 2, .skills = mage});
    arena.Place(6, {.side = 2, .skills = fighter, .faceUp = false});
    arena.Start();
    Battle& battle = arena.battle();
    // Starts from a value other than 0, so that a look-ahead which cleared it instead of restoring
    // it would be noticed.
    for (Card* card : battle.AIGetAllCards()) card->extraAttacks = 3;

    const std::string before = State(battle, sid);
    for (Card* own : battle.AIGetCardsBySide(kSide1)) {
      for (Card* enemy : battle.AIGetCardsBySide(kSide2)) {
        battle.AICalcDamage(own, enemy);
        battle.AICalcDamage(own, enemy, Location::FromIndex(13));
        battle.AICalcDebeatDamage(own, enemy, Location::FromIndex(13));
      }
    }
    // The whole decision is run for both sides, and its result is dropped: choosing an action must
    // not change the battle.
    for (const OwnerSides side : {kSide1, kSide2}) BattleEngine::GetAIAction(&battle, side, AIType::kDefault);
    EXPECT_EQ(State(battle, sid), before);
  }
}

}  // namespace
