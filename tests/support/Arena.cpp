/*
 * Builds small battles for tests and turns what the engine reports into short text. Skill, Place,
 * Lay and Bring collect rows and a description; Start hands both to the engine and creates the
 * battle. Later calls go through Run, which collects the units of one call, refreshes the table of
 * cards and returns the units both as appended and as played back. The arena also supplies the
 * engine's random numbers, from a queue filled by Draw and Roll or else from lrand48.
 */
#include "support/Arena.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "engine/JsonExtend.h"
#include "engine/Random.h"
#include "engine/Text.h"

namespace {

std::string UnitName(int action) {
  static const std::map<int, std::string> kNames = {{1000, "Dead"},
                                                    {1001, "Alive"},
                                                    {1002, "Move"},
                                                    {1003, "Attack"},
                                                    {1004, "TurnOver"},
                                                    {1005, "DeductHP"},
                                                    {1007, "Round"},
                                                    {1008, "AddHP"},
                                                    {1009, "Error"},
                                                    {1011, "HandOff"},
                                                    {1012, "Finish"},
                                                    {1013, "RemoveCard"},
                                                    {1015, "RemoveBuff"},
                                                    {1016, "AddBuff"},
                                                    {1017, "ATKChanged"},
                                                    {1018, "MoveStepChanged"},
                                                    {1020, "AddCard"},
                                                    {1022, "Conjure"},
                                                    {1024, "RemoveTerrain"},
                                                    {1025, "AttackTerrain"},
                                                    {1026, "Miss"},
                                                    {1027, "ATKStepChanged"},
                                                    {1028, "Magic"},
                                                    {1030, "BeatBack"},
                                                    {1031, "AttackUndiscoverd"},
                                                    {1032, "Terrain"},
                                                    {1033, "Qishou"}};
  // Units of skills carry the SID as their action, so a number outside the table counts as a
  // skill: 57 becomes Skill(0,57,12). An engine action that is not listed above would read as
  // Skill too.
  return kNames.contains(action) ? kNames.at(action) : "Skill";
}

// Made from the unit's JSON, so that tests see what the screen sees.
std::string DescribeUnit(const IActionResultUnit& unit) {
  const Json::Value json = JsonExtend::ParseObject(unit.Serialize());
  const Json::Value& extra = json["bo"];
  const std::string name = UnitName(FieldsOf(unit)->Action());
  // Has to be tested before asString is used on the field, since jsoncpp throws when asked for an
  // object as a string.
  if (extra.isObject()) return name + "(" + extra["cid"].asString() + "," + extra["index"].asString() + ")";
  std::string text = name + "(" + json["c"].asString() + "," + json[name == "Skill" ? "act" : "v"].asString();
  // A missing field reads as an empty string in jsoncpp, so the unit then has two parts, as in
  // DeductHP(12,4), and not three, as in ATKChanged(12,13,115).
  if (!extra.asString().empty()) text += "," + extra.asString();
  return text + ")";
}

}  // namespace

std::string Describe(const ActionResult& result) {
  std::string text;
  for (const auto& unit : result.Units()) text.append(text.empty() ? "" : " ").append(DescribeUnit(*unit));
  return text;
}

std::string DescribePlayback(const ActionResult& result) {
  // The map sorts by sync code, so groups come out in playback order while units within a group
  // keep the order they were appended in. Units A, B and C with codes 2, 1 and 2 give "B A+C".
  std::map<int, std::string> groups;
  for (const auto& unit : result.Units()) {
    std::string& group = groups[unit->GetSyncCode()];
    group.append(group.empty() ? "" : "+").append(DescribeUnit(*unit));
  }
  std::string text;
  for (const auto& [code, group] : groups) text.append(text.empty() ? "" : " ").append(group);
  return text;
}

std::string Units::Only(std::initializer_list<std::string> names) const {
  std::istringstream units(appended);
  std::string text;
  for (std::string unit; units >> unit;) {
    // Compares the whole name before the bracket, so asking for "Attack" does not bring in
    // AttackTerrain.
    if (Contains(names, unit.substr(0, unit.find('(')))) text.append(text.empty() ? "" : " ").append(unit);
  }
  return text;
}

Arena::Arena() {
  // The source holds a pointer to this arena, so the arena must stay where it is until the
  // destructor replaces the source. A second arena alive at the same time would take over the
  // draws.
  Random::SetSource([this] {
    ++drawn_;
    // Counted in drawn_ like a queued number, so draws() covers both kinds.
    if (queued_.empty()) return lrand48();
    const long draw = queued_.front();
    queued_.pop_front();
    return draw;
  });
}

Arena::~Arena() {
  // The battle goes while the engine still runs. The random source is replaced last, so that a
  // draw during the teardown would still find a living arena.
  battle_.reset();
  BattleEngine::Stop();
  Random::SetSource({});
}

int Arena::Skill(SkillSID sid, const std::vector<int>& val, bool aicalc) {
  // Numbers the codes of a SID from 1 upwards, so two calls with equal values still give two
  // different codes. The count must stay below kCodesPerSid, or codes would run into those of the
  // next SID.
  const int code = sid * kCodesPerSid + ++levels_[sid];
  MemoryRow* row = data.Add(DataTypes::kSkill, {{"sid", std::to_string(sid)},
                                                {"subid", std::to_string(code)},
                                                {"val", JoinInts(val)},
                                                {"aicalc", aicalc ? "1" : "0"}});
  // A row added after Start goes straight to its prototype.
  if (auto* prototype = BaseSkillPrototype::GetBaseSkillPrototype(sid); battle_ && prototype) {
    prototype->config.AddConfig(row);
  }
  return code;
}

int Arena::Template(const Fighter& fighter) {
  MemoryRow::Values row = {{"cid", std::to_string(++templates_)},
                           {"cname", "fighter"},
                           {"atkRange", std::to_string(fighter.range)},
                           {"moveRange", std::to_string(fighter.move)},
                           {"tag", JoinInts(fighter.tags)}};
  // The columns count from 1, so the first skill goes into "skill1". A fighter without skills has
  // no such column.
  for (size_t i = 0; i < fighter.skills.size(); ++i) {
    row["skill" + std::to_string(i + 1)] = std::to_string(fighter.skills[i]);
  }
  data.Add(DataTypes::kCard, row);
  return templates_;
}

void Arena::Place(int cell, const Fighter& fighter) {
  JsonForCard& card = description_.cards.emplace_back();
  card.cid = Template(fighter);
  // The starting cell doubles as the card's id, which is how tests go on naming a card after it
  // has moved.
  card.ucid = card.index = cell;
  card.uid = fighter.side;
  card.level = 1;
  card.star = 5;
  card.hp = fighter.hp;
  // A maximum of 0 means none was given, and the card starts at full health.
  card.hpLimit = fighter.maxHp != 0 ? fighter.maxHp : fighter.hp;
  card.atk = fighter.attack;
  card.open = fighter.faceUp ? 1 : 0;
  card.skill = JoinInts(fighter.skills);
  card.drop = fighter.drop;
}

int Arena::Lay(int cell, const TerrainRow& terrain) {
  // The cell holds the number of the terrain's row, counted from 1. Start reads the map, so
  // terrain has to be laid before it.
  map_[cell] = ++terrains_;
  data.Add(DataTypes::kTerrain, {{"bid", std::to_string(terrains_)},
                                 {"val", terrain.val},
                                 {"btype", std::to_string(terrain.btype)},
                                 {"hp", std::to_string(terrain.hp)},
                                 {"enableTimes", std::to_string(terrain.enableTimes)},
                                 {"isblock", terrain.blocks ? "1" : "0"},
                                 {"disappear", std::to_string(terrain.disappear)}});
  return terrains_;
}

void Arena::Bring(int spellCode, int uses) {
  // Code and uses are matched by position, so the two lists must grow together.
  description_.spellCodes.push_back(std::to_string(spellCode));
  description_.spellUses.push_back(std::to_string(uses));
}

Units Arena::Start() {
  // The engine gets a pointer to the data and has to be started before CreateBattle is called.
  BattleEngine::Start(&data);
  Random::Seed(1);
  description_.bid = 1;
  description_.btype = battleType;
  description_.duid = std::to_string(defenderId);
  description_.map = JoinInts(map_);
  // The battle is assigned inside the call because Run reads battle_ as soon as the call returns.
  return Run([&](ActionResult* result) { battle_ = BattleEngine::CreateBattle(description_.Serilize(), result); });
}

Units Arena::Run(const std::function<void(ActionResult*)>& call) {
  ActionResult result;
  call(&result);
  // Repeated after each call, so that cards which joined during it can be found by id. Nothing is
  // erased here: a card the battle no longer lists keeps its last entry.
  for (Card* card : battle_->AIGetAllCards()) cards_[card->id] = card;
  return {Describe(result), DescribePlayback(result)};
}

Units Arena::Act(const IAction& action) {
  return Run([&](ActionResult* result) { BattleEngine::Act(battle_.get(), &action, *result); });
}

Units Arena::Assault(int attacker, int defender, bool isCounter) {
  return Run([&](ActionResult* result) {
    AssaultContext assault = battle_->CreateAssultContext(&card(attacker), &card(defender), isCounter, 0);
    battle_->ExcuteAssult(&assault, result);
  });
}

Units Arena::Give(int id, int code, int duration, int source) {
  // The SID is worked out from the code, so the code must have the form that Skill gives it.
  return Run([&](ActionResult* result) { card(id).GainSkill(SidOfCode(code), result, source, false, code, duration); });
}

Units Arena::Kill(int id) {
  return Run([&](ActionResult* result) {
    // No hit is dealt; the card is simply left at 0 for CheckDead to find.
    card(id).hp = 0;
    battle_->CheckDead(result);
  });
}

Units Arena::Step(int id, int cell) {
  return Run([&](ActionResult* result) {
    Card& moved = card(id);
    // Copied before SetLocation changes it, because RaiseMoved needs the place the card came from.
    const Location from = moved.GetLocation();
    moved.SetLocation(Location::FromIndex(cell));
    moved.RaiseMoved(from, result);
  });
}

// Adds behind what is still waiting. Numbers that a call leaves unused stay queued for the next
// one.
void Arena::Draw(std::initializer_list<long> draws) { queued_.insert(queued_.end(), draws); }

void Arena::Roll(std::initializer_list<int> rolls) {
  // lrand48 yields 0 to 2^31 - 1, so this is the number of possible draws. Roll 40 becomes 79/200
  // of it, 848256040, which lies midway between 39 and 40 hundredths. Roll 101 would go past the
  // end and is cut to the highest draw. The product needs a 64-bit long.
  constexpr long kDrawCount = 1L << 31;
  // The middle of the roll's hundredth; only the very highest draws give 101.
  for (const int roll : rolls) Draw({std::min(kDrawCount * (2 * roll - 1) / 200, kDrawCount - 1)});
}
