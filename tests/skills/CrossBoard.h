#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Probes.h"

// The board on which every main attack and attack passive is tried. The attacker stands on 17 or 22 and an ally of it
// on the other; the rest are enemies, and 18 is face down.
//          2
//          7
//     11 [12] 13
//     16  17  18
//     21  22  23
namespace cross {

inline constexpr int kDefender = 12;
inline constexpr int kNear = 17;
inline constexpr int kFar = 22;

// What the opponent's look-ahead makes of the blow from kNear. The defender then takes a physical blow double and a
// magic one half, so the damage tells the kind too.
struct Outlook {
  int damage = 0;
  bool counter = true;
  int draws = 0;
};

// In the texts '@' is the attacker and '$' the skill's SID. Every draw is the lowest.
struct Case {
  std::string name;
  std::vector<SkillSID> sids;
  std::vector<int> val;
  std::string near;  // the units up to the announcement of the counter-attack, if there is one
  Outlook gated;     // "aicalc" 0
  Outlook admitted;  // "aicalc" 1
  std::string far = near;
  Fighter defender = {};
};

// The attacker has 50 of 100 hit points and 10 attack. The defender is of every race and reaches both cells.
inline void Start(Arena& arena, int from, const std::vector<int>& skills, Fighter defender, int defence) {
  arena.Place(from, {.skills = skills, .hp = 50, .maxHp = 100, .range = from == kFar ? 2 : 1});
  defender.side = defender.range = 2;
  defender.skills = {defence};
  defender.tags = {1, 2, 3, 4, 5, 6};
  arena.Place(kDefender, defender);
  const int probe = probes::KindProbe(arena);
  arena.Place(from == kFar ? kNear : kFar, {.skills = {probe}});
  for (const int cell : {23, 21, 18, 16, 13, 11, 7, 2}) {
    arena.Place(cell, {.side = 2, .skills = {probe}, .faceUp = cell != 18});
  }
  arena.Start();
  arena.Draw({0, 0});
}

// A passive comes with a plain main attack.
inline std::vector<int> Skills(Arena& arena, SkillSID sid, const Case& c, bool passive, bool aicalc) {
  std::vector<int> skills = {arena.Skill(sid, c.val, aicalc)};
  if (passive) skills.push_back(arena.PlainAttack());
  return skills;
}

inline void ExpectBlows(const Case& c, bool passive) {
  for (const SkillSID sid : c.sids) {
    for (const int from : {kNear, kFar}) {
      SCOPED_TRACE(c.name + probes::Fill(": skill $ from @", from, sid));
      Arena arena;
      Start(arena, from, Skills(arena, sid, c, passive, false), c.defender, probes::KindProbe(arena));
      const std::string units = probes::WithKinds(arena.Attack(from, kDefender));
      const size_t counter = units.find("BeatBack");
      const size_t end = counter == std::string::npos ? units.find(" HandOff") : units.find(' ', counter);
      EXPECT_EQ(units.substr(0, end), probes::Fill(from == kNear ? c.near : c.far, from, sid));
    }
  }
}

inline std::vector<std::vector<int>> Snapshot(Arena& arena, SkillSID sid) {
  std::vector<std::vector<int>> cards;
  for (const Card* card : arena.battle().AIGetAllCards()) {
    cards.push_back({card->id, card->hp, card->Attack(), card->GetLocation().Index(), card->faceUp, card->canGain,
                     static_cast<int>(card->HeldSkills().size()), card->counter.Get(sid)});
  }
  return cards;
}

inline void ExpectOutlooks(const Case& c, bool passive) {
  for (const SkillSID sid : c.sids) {
    for (const bool aicalc : {false, true}) {
      SCOPED_TRACE(c.name + probes::Fill(": skill $, aicalc @", aicalc, sid));
      Arena arena;
      Start(arena, kNear, Skills(arena, sid, c, passive, aicalc), c.defender, arena.Skill(94, {50, 100}, true));
      const auto before = Snapshot(arena, sid);
      const DamageEstimate estimate = arena.battle().AICalcDamage(&arena.card(kNear), &arena.card(kDefender));
      const Outlook& expected = aicalc ? c.admitted : c.gated;
      EXPECT_EQ(estimate.damage, expected.damage);
      EXPECT_EQ(estimate.counter, expected.counter);
      EXPECT_EQ(arena.draws(), expected.draws);
      EXPECT_EQ(Snapshot(arena, sid), before);
    }
  }
}

// Starts a battle of just the attacker on kNear and the defender.
inline Units StartDuel(Arena& arena, const Fighter& attacker, Fighter defender = {}) {
  arena.Place(kNear, attacker);
  defender.side = 2;
  arena.Place(kDefender, defender);
  return arena.Start();
}

}  // namespace cross
