/*
 * Casts each spell, SIDs 1001 to 1030, on small boards and compares the units it reports with
 * strings written out by hand. SpellBoard is an Arena that brings one spell; a test places cards,
 * calls Start, forces the random draw where one matters, and then casts. The table and ExpectCast
 * try the common case cell by cell, and the later tests cover deaths, shields, chances and the
 * spells that need boards of their own. A result compared directly lists its units target by
 * target, while its `playback` joins like units of several targets with '+'.
 */
#include <gtest/gtest.h>

#include "Probes.h"

namespace {

using namespace probes;

// Each number is both a cell and the id of the card placed there, so one constant serves for
// aiming and for board.card().
constexpr int kHealthyAlly = 0;
constexpr int kWoundedAlly = 1;
constexpr int kHiddenAlly = 2;
// Free on the six-card board only. Other tests put a card on cell 12 and still use this name for
// spells that ignore the aim.
constexpr int kEmpty = 12;
constexpr int kHiddenEnemy = 22;
constexpr int kRangedEnemy = 23;
constexpr int kWoundedEnemy = 24;
// Cells run from 0 to 24, so this is the first number past the board.
constexpr int kOffBoard = 25;

const std::vector<int> kAllies = {kHealthyAlly, kWoundedAlly};
const std::vector<int> kEnemies = {kRangedEnemy, kWoundedEnemy};
const std::vector<int> kFaceUp = {kHealthyAlly, kWoundedAlly, kRangedEnemy, kWoundedEnemy};
const std::vector<int> kAnywhere = {kHealthyAlly, kWoundedAlly, kHiddenAlly,   kEmpty,
                                    kHiddenEnemy, kRangedEnemy, kWoundedEnemy, kOffBoard};

// One spell and a board for it. The board order, 1 24 0 23 2 22, is not that of the cells.
class SpellBoard : public Arena {
 public:
  // The base Arena is complete before `code` is initialised, which is why Skill and Bring can be
  // called here.
  SpellBoard(SkillSID sid, const std::vector<int>& val) : code(Skill(sid, val)) { Bring(code); }

  // The healthy ally is of no race, the others of all.
  void StartWithSix(const std::vector<int>& skills = {}) {
    const std::vector<int> races = {1, 2, 3, 4, 5};
    // The order of the Place calls makes the board order, and the expected strings of the area
    // spells follow it: ally 1 before ally 0, enemy 24 before enemy 23. Swapping two of these
    // lines would break them.
    Place(kWoundedAlly, {.skills = skills, .hp = 50, .maxHp = 100, .tags = races});
    Place(kWoundedEnemy, {.side = 2, .skills = skills, .hp = 50, .maxHp = 100, .tags = races});
    Place(kHealthyAlly, {.skills = skills, .range = 2});
    Place(kRangedEnemy, {.side = 2, .skills = skills, .range = 2, .tags = races});
    // The face-down cards have every race but do not get `skills`. An area spell that wrongly
    // reached one would betray itself by an extra unit.
    Place(kHiddenAlly, {.hp = 50, .maxHp = 100, .tags = races, .faceUp = false});
    Place(kHiddenEnemy, {.side = 2, .range = 2, .tags = races, .faceUp = false});
    Start();
  }

  Units CastOn(int cell) { return Cast(code, cell); }
  // What a cast that acts shows: its announcement and then `units`, with the target for '@' and the code for '$'.
  std::string Shows(const std::string& units, int target = 0) const {
    // Empty `units` mean a cast that is announced and then changes nothing, as when the magic
    // mirror misses its chance. A cast that does not act at all gives "" without the announcement,
    // so the two must not be mixed up.
    return Fill(units.empty() ? "Conjure(1,$)" : "Conjure(1,$) " + units, target, code);
  }

  const int code;
};

// One row serves all SIDs that behave alike. Units with a fixed cell, such as Magic(1,$), belong
// to spells that reach the same cards wherever they are aimed.
struct SpellCase {
  const char* name;
  std::vector<SkillSID> sids;
  // A status comes as a duration and a code, and the duration shows doubled: {2, kMark} ends up as
  // AddBuff(@,2010,4).
  std::vector<int> val;
  std::vector<int> aims;  // on any other cell it does nothing
  // Amounts are what takes effect, not what was asked for: the heal of 70 shows as 50, since the
  // wounded ally has 50 of 100 HP.
  const char* playback;   // with the lowest draw
  // Does not follow from the side of the target: burning blade lands on allies and expects false,
  // torrent lands on enemies and expects true.
  bool byAllies = true;   // of the status it gives
  int source = 1;
};

// clang-format off
const SpellCase kSpellCases[] = {
    {"bolt", {1001, 1018}, {20}, kEnemies, "Magic(@,$) DeductHP(@,20)"},
    {"bolt without parameters", {1001}, {}, kEnemies, "Magic(@,$)"},
    {"thunder", {1022}, {20}, kEnemies, "Magic(@,$) DeductHP(@,20)"},
    {"heal", {1002, 1014}, {70}, {kWoundedAlly}, "Magic(@,$) AddHP(@,50)"},
    {"burning blade", {1003}, {2, kMark}, kAllies, "Magic(@,$) AddBuff(@,2010,4)", false},
    {"gale", {1004}, {30, 2, kMark, 3, kOtherMark}, kEnemies, "Magic(@,$) AddBuff(@,2010,4)", false},
    {"torrent", {1015}, {2, kMark}, kEnemies, "Magic(@,$) AddBuff(@,2010,4)"},
    {"time bomb", {1017}, {2, kMark}, kFaceUp, "Magic(@,$) AddBuff(@,2010,4)"},
    {"life for strength", {1005}, {20, 2, kMark}, kFaceUp, "Magic(@,$) DeductHP(@,20) AddBuff(@,2010,4)"},
    {"amnesia", {1011}, {20, 2, kMark}, {kRangedEnemy}, "DeductHP(@,20) AddBuff(@,2010,4)"},
    {"frost", {1013}, {20, 2, kMark}, kEnemies, "DeductHP(@,20) Magic(@,$) AddBuff(@,2010,4)"},
    {"chain of one", {1019}, {20, 1, 5}, kFaceUp, "DeductHP(@,20)"},
    {"race killer", {1006, 1007, 1008, 1009, 1010}, {20}, kAnywhere,
     "Magic(1,$)+Magic(24,$)+Magic(23,$) DeductHP(1,20)+DeductHP(24,20)+DeductHP(23,20)"},
    {"doomsday", {1020}, {20}, kAnywhere,
     "Magic(1,$)+Magic(24,$)+Magic(0,$)+Magic(23,$) DeductHP(1,20)+DeductHP(24,20)+DeductHP(0,20)+DeductHP(23,20)"},
    {"meteors", {1029}, {20}, kAnywhere, "Magic(24,$)+Magic(23,$) DeductHP(24,20)+DeductHP(23,20)"},
    {"seal", {1026}, {20, 2, kMark}, kAnywhere,
     "Magic(24,$)+Magic(23,$) DeductHP(24,20)+DeductHP(23,20) AddBuff(24,2010,4)+AddBuff(23,2010,4)", false, kMarkSid},
    {"status for the side", {1012, 1021, 1025, 1030}, {2, kMark}, kAnywhere,
     "Magic(1,$)+Magic(0,$) AddBuff(1,2010,4)+AddBuff(0,2010,4)"},
    {"magic mirror", {1027}, {30, 2, kMark}, kAnywhere, "Magic(1,$)+Magic(0,$) AddBuff(1,2010,4)+AddBuff(0,2010,4)"},
    {"two statuses for the side", {1028}, {2, kMark, kOtherMark}, kAnywhere,
     "Magic(1,$)+Magic(0,$) AddBuff(1,2010,4)+AddBuff(0,2010,4) AddBuff(1,3027,4)+AddBuff(0,3027,4)"},
    {"heal the side", {1023}, {20, 30}, kAnywhere, "Magic(1,$)+Magic(0,$) AddHP(1,20)"},
};
// clang-format on

void ExpectCast(const SpellCase& c, SkillSID sid, int cell) {
  // The board is new for each cast, so lost HP and gained statuses cannot leak from one cell or
  // SID into the next.
  SCOPED_TRACE(c.name + Fill(": spell $ on @", cell, sid));
  SpellBoard board(sid, c.val);
  board.StartWithSix();
  board.Draw({0});
  const bool acts = Contains(c.aims, cell);
  EXPECT_EQ(board.CastOn(cell).playback, acts ? board.Shows(c.playback, cell) : "");
  // Among the spells in the table only these three take a random draw, and just one. A cast that
  // does not act must take none.
  EXPECT_EQ(board.draws(), acts && (sid == 1004 || sid == 1023 || sid == 1027) ? 1 : 0);
  // Only one spell was brought, so index 0 is the one just cast. Its count is expected to stay 0
  // even when the cast acts.
  EXPECT_EQ(board.battle().Spells()[0]->uses, 0);
  for (const int id : kFaceUp) {
    // Cards without the mark are passed over here, because the playback has already settled who
    // gains it.
    if (const Skill* status = board.card(id).FindSkill(kMarkSid)) {
      EXPECT_EQ(status->source, c.source);
      EXPECT_EQ(status->CastedByAllies(), c.byAllies);
    }
  }
}

}  // namespace

// 1016 and 1024 are not in the table; they have tests of their own further down.
TEST(SpellCatalogue, EachSpellOnEachKindOfCell) {
  for (const SpellCase& c : kSpellCases) {
    for (const SkillSID sid : c.sids) {
      for (const int cell : kAnywhere) ExpectCast(c, sid, cell);
    }
  }
}

TEST(SpellCatalogue, StarsAndCoolDown) {
  Arena arena;
  arena.Start();
  std::string stars;
  // Builds one digit per spell with a space after every tenth, so the first group says that 1001
  // to 1004 have one star and 1005 to 1010 have two.
  for (SkillSID sid = 1001; sid <= 1030; ++sid) {
    const SpellPrototype* spell = SpellPrototype::GetSpellPrototype(sid);
    ASSERT_NE(spell, nullptr) << sid;
    EXPECT_EQ(spell->CooldDown(), 2) << sid;
    stars += std::to_string(spell->Star()) + (sid % 10 == 0 ? " " : "");
  }
  EXPECT_EQ(stars, "1111222222 2153333334 4444455555 ");
}

TEST(SpellCatalogue, DamageIsMagicButForTwoBareLosses) {
  for (const SkillSID sid :
       {1001, 1005, 1006, 1007, 1008, 1009, 1010, 1011, 1013, 1018, 1019, 1020, 1022, 1026, 1029}) {
    SpellBoard board(sid, {20, 2, kMark});
    // The probe sits on all four face-up cards, and WithKinds then tells magic damage (MagicHit)
    // from a bare loss (DeductHP) of the same 20.
    board.StartWithSix({KindProbe(board)});
    // A substring is enough, since the area spells hit other cards too and many spells add units
    // around the damage.
    EXPECT_PRED_FORMAT2(testing::IsSubstring, sid == 1005 || sid == 1022 ? "DeductHP(23,20)" : "MagicHit(23,20)",
                        WithKinds(board.CastOn(kRangedEnemy)))
        << sid;
  }
}

// Damage is 20 throughout, so 20 HP means death by this very cast and 99 HP means survival. Where
// it kills, the amnesia gives no status, but the seal still does before the death is reported. The
// held skill has the value 50, by which the magic shield halves the meteors from 20 to 10.
TEST(SpellCatalogue, WhatTheTargetHoldsOrSuffersDecidesTheRest) {
  constexpr SkillSID kNothing = 166;
  constexpr SkillSID kMagicShield = 104;
  const struct {
    const char* name;
    SkillSID sid;
    int hp;
    SkillSID held;
    bool canGain;
    const char* units;
  } cases[] = {
      {"life for strength: killed", 1005, 20, kNothing, true, "Magic(@,$) DeductHP(@,20) Dead(@,0)"},
      {"amnesia: killed", 1011, 20, kNothing, true, "DeductHP(@,20) Dead(@,0)"},
      {"amnesia: refuses statuses", 1011, 99, kNothing, false, "DeductHP(@,20)"},
      {"frost: killed", 1013, 20, kNothing, true, "DeductHP(@,20) Dead(@,0)"},
      {"frost: avoided", 1013, 99, sid::MoMian, true, "Qishou(@,135)"},
      {"frost: refusing is no help", 1013, 99, kNothing, false, "DeductHP(@,20) Magic(@,$) AddBuff(@,2010,4)"},
      {"thunder: holy shield", 1022, 99, sid::ShenShengHuDunZhuangTai, true, "Magic(@,$)"},
      {"thunder: immunity is no help", 1022, 99, sid::MoMian, true, "Magic(@,$) DeductHP(@,20)"},
      {"seal: killed", 1026, 20, kNothing, true, "Magic(@,$) DeductHP(@,20) AddBuff(@,2010,4) Dead(@,0)"},
      {"seal: holy shield", 1026, 99, sid::ShenShengHuDunZhuangTai, true,
       "Magic(@,$) Qishou(@,2020) AddBuff(@,2010,4)"},
      {"seal: immune", 1026, 99, sid::MoMian, true, "Magic(@,$) Qishou(@,135)"},
      {"seal: through a magic shield", 1026, 99, kMagicShield, true, "Magic(@,$) DeductHP(@,20) AddBuff(@,2010,4)"},
      {"meteors: into a magic shield", 1029, 99, kMagicShield, true, "Magic(@,$) Qishou(@,104) DeductHP(@,10)"},
  };
  for (const auto& c : cases) {
    SpellBoard board(c.sid, {20, 2, kMark});
    board.Place(0, {});
    // The range of 2 matters to the amnesia, which in the table acts on the ranged enemy but not
    // on the other one.
    board.Place(12, {.side = 2, .skills = {board.Skill(c.held, {50})}, .hp = c.hp, .range = 2});
    board.Place(24, {.side = 2, .faceUp = false});
    board.Start();
    // Set on the card itself after Start. The amnesia respects it, while the frost gives its
    // status all the same.
    board.card(12).canGain = c.canGain;
    EXPECT_EQ(board.CastOn(12), board.Shows(c.units, 12)) << c.name;
  }
}

TEST(SpellCatalogue, AGuardThatIsATargetItselfShieldsNobodyFromDoomsdayOrTheSeal) {
  // Cards start with 100 HP. Doomsday and the seal take the full 20 from cell 12, whereas the
  // guard's value of 5 cuts the meteors to 15 and leaves 85.
  const std::map<SkillSID, int> hpLeft = {{1020, 80}, {1026, 80}, {1029, 85}};
  for (const auto& [sid, hp] : hpLeft) {
    SpellBoard board(sid, {20, 2, kMark});
    board.Place(0, {});
    board.Place(12, {.side = 2});
    board.Place(13, {.side = 2, .skills = {board.Skill(73, {5})}});
    board.Start();
    board.CastOn(kEmpty);
    EXPECT_EQ(board.card(12).hp, hp) << sid;
  }
}

TEST(SpellCatalogue, EachRaceKillerKnowsOneRace) {
  const std::map<SkillSID, int> prey = {{1008, 1}, {1006, 2}, {1009, 3}, {1007, 4}, {1010, 5}};
  for (const auto& [sid, race] : prey) {
    SpellBoard board(sid, {20});
    // The tag is also the cell, so the race can stand in for '@' below. Odd tags go to side 2 and
    // even ones to side 1, which shows that the killers ignore sides; nobody hunts race 6.
    for (int tag = 1; tag <= 6; ++tag) board.Place(tag, {.side = 1 + tag % 2, .tags = {tag}});
    board.Start();
    EXPECT_EQ(board.CastOn(kEmpty), board.Shows("Magic(@,$) DeductHP(@,20)", race));
  }
}

TEST(SpellCatalogue, TheChainRunsThroughTheStruckSideInBoardOrder) {
  // The second value counts the aimed card as well: 3 means cell 6 and two more. A count above the
  // four face-up cards, or 0, reaches them all.
  const std::string all = "Magic(9,$)+Magic(5,$)+Magic(7,$) DeductHP(9,5)+DeductHP(5,5)+DeductHP(7,5)";
  const std::map<int, std::string> chains = {
      {3, "Magic(9,$)+Magic(5,$) DeductHP(9,5)+DeductHP(5,5)"}, {4, all}, {9, all}, {0, all}};
  for (const auto& [struck, chain] : chains) {
    for (const int side : {1, 2}) {
      SpellBoard board(1019, {20, struck, 5});
      board.Place(0, {.side = 3 - side});
      // Cell 8 lies face down and must be skipped. Cell 6 is struck first by the aim and must not
      // be struck again when the chain passes it.
      for (const int cell : {9, 8, 6, 5, 7}) board.Place(cell, {.side = side, .faceUp = cell != 8});
      board.Start();
      EXPECT_EQ(board.CastOn(6).playback, board.Shows("DeductHP(6,20) " + chain)) << struck;
    }
  }
}

TEST(SpellCatalogue, TheGaleAndTheCleansingRollUpToTheirChance) {
  for (const RollCase& roll : kRollsUpToChance) {
    SpellBoard board(1004, {roll.chance, 1, kMark, 2, kOtherMark});
    board.StartWithSix();
    roll.Force(board);
    // A roll that succeeds gives the first status with its duration of 1, shown as 2; one that
    // fails gives the second, with 2 shown as 4.
    EXPECT_EQ(board.CastOn(kRangedEnemy).Only({"AddBuff"}), roll.succeeds ? "AddBuff(23,2010,2)" : "AddBuff(23,3027,4)")
        << roll.Name();
  }
  for (const RollCase& roll : kRollsUpToChance) {
    SpellBoard board(1023, {20, roll.chance});
    board.StartWithSix();
    // Enemies are marked too, so that the cleansing can be seen to leave them alone.
    for (const int id : kFaceUp) board.Give(id, kMark);
    roll.Force(board);
    // The heal comes first, so the ban still stops it.
    EXPECT_EQ(board.CastOn(kEmpty).Only({"AddHP", "RemoveBuff"}),
              roll.succeeds ? "RemoveBuff(1,2010) RemoveBuff(0,2010)" : "")
        << roll.Name();
  }
}

TEST(SpellCatalogue, TheMagicMirrorRollsUnderItsChance) {
  for (const RollCase& roll : kRollsUnderChance) {
    SpellBoard board(1027, {roll.chance, 2, kMark});
    board.StartWithSix();
    roll.Force(board);
    EXPECT_EQ(board.CastOn(kEmpty),
              board.Shows(roll.succeeds ? "Magic(1,$) AddBuff(1,2010,4) Magic(0,$) AddBuff(0,2010,4)" : ""))
        << roll.Name();
  }
}

TEST(SpellCatalogue, HealsAreTreatments) {
  for (const SkillSID sid : {1002, 1014, 1023}) {
    SpellBoard board(sid, {20});
    // Skill 118 with the value 50 raises the heal from 20 to 30 and reports itself first, which it
    // would do only for a treatment.
    board.StartWithSix({board.Skill(118, {50})});
    EXPECT_EQ(board.CastOn(kWoundedAlly).Only({"Qishou", "AddHP"}), "Qishou(1,118) AddHP(1,30)") << sid;
  }
}

// Holders of 99 are passed over for the first status of 1012 and 1028, holders of 97 by 1021, and
// holders of 101 for the second status of 1028. Card 3 has both 99 and 101, so 1028 does not even
// show a Magic for it.
TEST(SpellCatalogue, ShieldsPassOverCardsThatOwnWhatTheyLend) {
  const std::map<SkillSID, std::string> cases = {
      {1012, "Magic(1,$) AddBuff(1,2010,4) Magic(2,$) AddBuff(2,2010,4)"},
      {1021, "Magic(0,$) AddBuff(0,2010,4) Magic(2,$) AddBuff(2,2010,4) Magic(3,$) AddBuff(3,2010,4)"},
      {1028,
       "Magic(0,$) AddBuff(0,3027,4) Magic(1,$) AddBuff(1,2010,4) AddBuff(1,3027,4) Magic(2,$) AddBuff(2,2010,4)"},
  };
  for (const auto& [sid, units] : cases) {
    SpellBoard board(sid, {2, kMark, kOtherMark});
    board.Place(0, {.skills = {board.Skill(99)}});
    board.Place(1, {.skills = {board.Skill(97)}});
    board.Place(2, {.skills = {board.Skill(101)}});
    board.Place(3, {.skills = {board.Skill(99), board.Skill(101)}});
    board.Place(24, {.side = 2});
    board.Start();
    EXPECT_EQ(board.CastOn(kEmpty), board.Shows(units));
  }
}

// The sacrifice loses all the HP it has, 100 or 50, and gets no status itself. Its death is
// reported last, after the blessing.
TEST(SpellCatalogue, TheSacrificeDiesAfterItsAlliesAreBlessed) {
  const std::map<int, std::string> acts = {
      {kHealthyAlly, "DeductHP(0,100) Magic(5,$)+Magic(1,$) AddBuff(5,2010,4)+AddBuff(1,2010,4) Dead(0,0)"},
      {kWoundedAlly, "DeductHP(1,50) Magic(5,$)+Magic(0,$) AddBuff(5,2010,4)+AddBuff(0,2010,4) Dead(1,0)"}};
  for (const int cell : kAnywhere) {
    SpellBoard board(1024, {2, kMark});
    board.Place(5, {});
    // The holy shield is there to show that it does not stop the sacrifice's loss of HP.
    board.StartWithSix({board.Skill(sid::ShenShengHuDunZhuangTai)});
    EXPECT_EQ(board.CastOn(cell).playback, acts.contains(cell) ? board.Shows(acts.at(cell)) : "") << cell;
  }
}

TEST(SpellCatalogue, AnyCardCanBeMirroredOntoTheNearestFreeCell) {
  // Among equally near cells the one the unstable sort of the 19 free cells puts first: 3 before 7 for the hidden ally,
  // but 21 before 17 for the hidden enemy.
  const std::map<int, int> places = {{kHealthyAlly, 5},  {kWoundedAlly, 6},  {kHiddenAlly, 3},
                                     {kHiddenEnemy, 21}, {kRangedEnemy, 18}, {kWoundedEnemy, 19}};
  for (const int cell : kAnywhere) {
    SCOPED_TRACE(cell);
    SpellBoard board(1016, {2, 50, 30, 40});
    board.StartWithSix();
    const Units units = board.CastOn(cell);
    if (!places.contains(cell)) {
      EXPECT_EQ(units, "");
      continue;
    }
    // Stops the test on a mismatch, because the lines below dereference the card expected on that
    // cell.
    ASSERT_EQ(units, board.Shows("Magic(@,$) " + Fill("AddCard(@,$)", board.card(cell).cid, places.at(cell)), cell));
    EXPECT_EQ(board.at(places.at(cell))->side, board.card(cell).side);
    EXPECT_TRUE(board.at(places.at(cell))->faceUp);
  }
}

TEST(SpellCatalogue, AMirrorAvoidsWallsEntersWithItsSkillsAndFadesOnTime) {
  SpellBoard board(1016, {2, 50, 30, 40});
  // Of the cells next to 12, the wall rules out 7 and the hidden enemy rules out 11. The harmless
  // terrain on 13 does not count against it.
  board.Place(12, {.skills = {board.Skill(144, {2})}, .attack = 9});
  board.Place(11, {.side = 2, .faceUp = false});
  board.Lay(7, {.blocks = true});
  board.Lay(13, {});
  board.Start();
  while (board.battle().turn < 5) board.Skip();

  // Fixes the id of the mirror at 10000007, by which the units below name it.
  board.Draw({7});
  ASSERT_EQ(board.CastOn(12), board.Shows("Magic(12,$) AddCard(1,13) ATKChanged(10000007,6,144)"));
  EXPECT_EQ(board.at(13)->hp, 30);
  EXPECT_EQ(board.at(13)->maxHp, 40);
  while (board.battle().turn < 8) EXPECT_EQ(board.Skip().Only({"Dead"}), "");
  // Cast on turn 5 with a duration of 2, doubled to 4, the mirror lasts through turns 5 to 8 and
  // dies at the end of the last.
  EXPECT_EQ(board.Skip().Only({"Dead"}), "Dead(10000007,0)");
}

TEST(SpellCatalogue, NoMirrorOnAFullBoard) {
  SpellBoard board(1016, {2, 50, 30, 40});
  // With no free cell the spell does not act, so even the announcement is missing.
  for (int cell = 0; cell < kCellCount; ++cell) board.Place(cell, {.side = 1 + cell % 2});
  board.Start();
  EXPECT_EQ(board.CastOn(12), "");
}
