#pragma once

#include <deque>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/BattleEngine.h"
#include "engine/JsonForBattle.h"
#include "support/MemoryReader.h"

// The cells, for reading tests:
//    0  1  2  3  4
//    5  6  7  8  9
//   10 11 12 13 14
//   15 16 17 18 19
//   20 21 22 23 24

// A card's id is the cell it starts on.
struct Fighter {
  int side = 1;
  std::vector<int> skills = {};  // codes from Arena::Skill, at most five
  int hp = 100;
  int maxHp = 0;  // 0: the same as hp
  int attack = 10;
  int range = 1;
  int move = 2;
  std::vector<int> tags = {};
  bool faceUp = true;
  std::string drop = {};
};

struct TerrainRow {
  std::string val = {};
  int btype = 0;
  int hp = -1;
  int enableTimes = -1;
  bool blocks = false;
  int disappear = 100;
};

// The units in the order appended, as "Name(c,v)" or "Name(c,v,bo)" with a space between them. The name is the unit's
// class without "Unit"; a SkillUnit reads "Skill(target,SID,owner)" and an AddCardUnit "AddCard(template,cell)".
std::string Describe(const ActionResult& result);
// The same as the screen plays them: units that share a sync code are joined by "+".
std::string DescribePlayback(const ActionResult& result);

// The units of one call. Prints, and compares with a text, as Describe does.
struct Units {
  bool operator==(const std::string& text) const { return appended == text; }
  friend std::ostream& operator<<(std::ostream& out, const Units& units) { return out << units.appended; }

  // Only the units with one of these names, in the order appended.
  std::string Only(std::initializer_list<std::string> names) const;

  std::string appended;
  std::string playback;
};

// Builds a battle on a freshly started engine and plays it. Describe the data and the board, Start, then command.
// One arena at a time: the engine is process-wide.
class Arena {
 public:
  Arena();
  ~Arena();

  // Adds a configuration row at the skill's next level and answers its code. Spells and statuses too.
  int Skill(SkillSID sid, const std::vector<int>& val = {}, bool aicalc = false);
  // A main attack that deals a plain physical blow and has no entry bonus.
  int PlainAttack() { return Skill(144); }
  // Adds a card template, for summons, and answers its id.
  int Template(const Fighter& fighter);

  // Board order is the order of these calls.
  void Place(int cell, const Fighter& fighter);
  // Answers the terrain's id: 1, 2, ... in the order of the calls.
  int Lay(int cell, const TerrainRow& terrain);
  void Bring(int spellCode, int uses = 1);

  int battleType = 1;
  int defenderId = 1;
  MemoryReader data;

  // Starts the engine, seeds it and creates the battle; answers the opening units. Prototypes of a test's own are
  // registered before this.
  Units Start();

  Battle& battle() { return *battle_; }
  // By id; also once it has left the board.
  Card& card(int id) { return *cards_.at(id); }
  Card* at(int cell) { return battle_->FindCardByLocation(Location::FromIndex(cell)); }

  Units Act(const IAction& action);
  Units Skip() { return Act(SkipAction()); }
  Units Move(int from, int to) { return Act(MoveAction(from, to)); }
  Units Attack(int from, int target) { return Act(AttackAction(from, target)); }
  Units Open(int cell) { return Act(OpenAction(cell)); }
  Units Cast(int spellCode, int cell) { return Act(ConjureAction(cell, spellCode)); }

  // These go past the turn loop.
  Units Run(const std::function<void(ActionResult*)>& call);
  // One assault, without the counter-attack.
  Units Assault(int attacker, int defender, bool isCounter = false);
  Units Give(int id, int code, int duration = 0, int source = 0);
  // Takes the card's hit points and settles the deaths.
  Units Kill(int id);
  // Sets the card on the cell and raises its move events, outside the turn loop.
  Units Step(int id, int cell);

  // Queues draws for the engine's random source; when they run out it goes on with the seeded sequence.
  void Draw(std::initializer_list<long> draws);
  // Queues the draws that make the common roll come out as these values, 1 to 101.
  void Roll(std::initializer_list<int> rolls);
  // How many random values the engine has taken since Start began.
  int draws() const { return drawn_; }

 private:
  JsonForBattle description_;
  std::vector<int> map_ = std::vector<int>(kCellCount);
  std::map<SkillSID, int> levels_;
  int templates_ = 0;
  int terrains_ = 0;
  std::deque<long> queued_;
  int drawn_ = 0;
  std::unique_ptr<Battle> battle_;
  std::map<int, Card*> cards_;
};
