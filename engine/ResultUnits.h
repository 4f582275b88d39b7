#pragma once

#include <string>
#include <utility>
#include <vector>

class Card;
class JsonObjectText;

// The result units: one visible event each. Their JSON is the wire format between the engine and the battle screen:
// {"c": target, "act": action code, "v": value, ["bo": extra,] "n": sync code}.

template <class Result>
class IActionResultSerializer {
 public:
  virtual ~IActionResultSerializer() = default;
  virtual Result Serialize() const = 0;
};

using IActionResultJsonSerializer = IActionResultSerializer<std::string>;

class IActionResultUnit : public IActionResultJsonSerializer {
 public:
  // A unit with this code takes the next free one when it is appended.
  static constexpr int kNextSyncCode = -1;

  virtual void SetSyncCode(int code) = 0;
  virtual int GetSyncCode() const = 0;
};

class BaseActionResultUnit : public IActionResultUnit {
 public:
  std::string Serialize() const final;
  void SetSyncCode(int code) final { syncCode_ = code; }
  int GetSyncCode() const final { return syncCode_; }

  int Target() const { return target_; }
  int Action() const { return action_; }
  int Value() const { return value_; }

 protected:
  BaseActionResultUnit(int target, int action, int value) : target_(target), action_(action), value_(value) {}

  // Writes "v" and, where the unit has one, "bo".
  virtual void WriteValues(JsonObjectText& json) const;

 private:
  int target_;
  int action_;
  int value_;
  int syncCode_ = kNextSyncCode;
};

// A unit with an integer "bo".
class ExtraValueUnit : public BaseActionResultUnit {
 protected:
  ExtraValueUnit(int target, int action, int value, int extra)
      : BaseActionResultUnit(target, action, value), extra_(extra) {}
  void WriteValues(JsonObjectText& json) const override;

 private:
  int extra_;
};

// A unit whose "v" is a list of numbers.
class ListValueUnit : public BaseActionResultUnit {
 protected:
  ListValueUnit(int target, int action, std::vector<int> values)
      : BaseActionResultUnit(target, action, 0), values_(std::move(values)) {}
  void WriteValues(JsonObjectText& json) const override;

 private:
  std::vector<int> values_;
};

template <int Code>
struct PlainUnit final : BaseActionResultUnit {
  static constexpr int kAction = Code;
  explicit PlainUnit(int target = 0, int value = 0) : BaseActionResultUnit(target, Code, value) {}
};

template <int Code>
struct UnitWithExtra final : ExtraValueUnit {
  static constexpr int kAction = Code;
  UnitWithExtra(int target, int value, int extra) : ExtraValueUnit(target, Code, value, extra) {}
};

// (card, the attribute's new value, the SID that caused it)
template <int Code>
using AttributesChangedUnit = UnitWithExtra<Code>;

// Why a command was refused: the value of an ErrorUnit.
enum ErrorKinds { kNotAllowed = 1, kBadTarget = 2, kBadPath = 3, kNoSuchSpell = 4 };

using AttackUnit = PlainUnit<1003>;                       // attacker, defender
using TurnOverUnit = PlainUnit<1004>;                     // card
using DeductHPUnit = PlainUnit<1005>;                     // card, the loss as asked
using RoundUnit = PlainUnit<1007>;                        // 0, rounds completed
using AddHPUnit = PlainUnit<1008>;                        // card, the gain
using ErrorUnit = PlainUnit<1009>;                        // 0, ErrorKinds
using HandOffUnit = PlainUnit<1011>;                      // side 2 is to move
using FinishUnit = PlainUnit<1012>;                       // 0, 1 when side 1 won
using RemoveCardUnit = PlainUnit<1013>;                   // card
using RemoveBuffUnit = PlainUnit<1015>;                   // card, SID
using AddBuffUnit = UnitWithExtra<1016>;                  // card, SID, duration
using ATKChangedUnit = AttributesChangedUnit<1017>;       // attack
using MoveStepChangedUnit = AttributesChangedUnit<1018>;  // move range
using ConjureUnit = PlainUnit<1022>;                      // side, spell code
using RemoveTerrainUnit = PlainUnit<1024>;                // 0, cell
using AttackTerrainUnit = UnitWithExtra<1025>;            // attacker, cell, hit points left
using MissUnit = PlainUnit<1026>;                         // the card missed
using ATKStepChangedUnit = AttributesChangedUnit<1027>;   // attack range
using MagicUnit = PlainUnit<1028>;                        // card, spell code
using BeatBackUnit = PlainUnit<1030>;                     // the card that strikes back
using AttackUndiscoverdUnit = UnitWithExtra<1031>;        // attacker, face-down defender, main attack of a shot
using TerrainUnit = PlainUnit<1032>;                      // cell, terrain id
using QishouUnit = PlainUnit<1033>;                       // card, SID of the skill that fires

class DeadUnit final : public BaseActionResultUnit {
 public:
  static constexpr int kAction = 1000;
  DeadUnit(int card, std::string drop) : BaseActionResultUnit(card, kAction, 0), drop_(std::move(drop)) {}

 private:
  void WriteValues(JsonObjectText& json) const override;

  std::string drop_;
};

struct AliveUnit final : ListValueUnit {
  static constexpr int kAction = 1001;
  AliveUnit(int card, int hp, int attack, int cell) : ListValueUnit(card, kAction, {hp, attack, cell}) {}
};

struct MoveUnit final : ListValueUnit {
  static constexpr int kAction = 1002;
  // The path holds cell indices and leaves out the start.
  MoveUnit(int card, std::vector<int> path) : ListValueUnit(card, kAction, std::move(path)) {}
};

// Describes the card as it is when the unit is made.
class AddCardUnit final : public BaseActionResultUnit {
 public:
  static constexpr int kAction = 1020;
  explicit AddCardUnit(const Card& card);

 private:
  void WriteValues(JsonObjectText& json) const override;

  std::string cardJson_;
};

// A skill's effect on a card. Its action code is the skill's SID.
struct SkillUnit final : ExtraValueUnit {
  SkillUnit(int target, int sid, int owner) : ExtraValueUnit(target, sid, 0, owner) {}
};
