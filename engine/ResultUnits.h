#pragma once

#include <string>
#include <utility>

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
  ~BaseActionResultUnit() override = default;

  virtual int Target() const { return target_; }
  virtual void SetTarget(int target) { target_ = target; }
  // Every class but SkillUnit answers its own fixed code here and never reads the field.
  virtual int Action() const { return action_; }
  virtual void SetAction(int action) { action_ = action; }
  virtual int Value() const { return value_; }
  virtual void SetValue(int value) { value_ = value; }

 protected:
  BaseActionResultUnit(int target, int action, int value, int syncCode)
      : target_(target), action_(action), value_(value), syncCode_(syncCode) {}

  // Writes "v" and, where the unit has one, "bo".
  virtual void WriteValues(JsonObjectText& json) const;

 private:
  int target_;
  int action_;
  int value_;
  int syncCode_;
};

// The target, action and value of a unit of this engine; null for a unit of another kind.
inline const BaseActionResultUnit* FieldsOf(const IActionResultUnit& unit) {
  return dynamic_cast<const BaseActionResultUnit*>(&unit);
}

// A unit with an integer "bo".
class ExtraValueUnit : public BaseActionResultUnit {
 protected:
  ExtraValueUnit(int target, int action, int value, int extra, int syncCode)
      : BaseActionResultUnit(target, action, value, syncCode), extra_(extra) {}
  void WriteValues(JsonObjectText& json) const override;

 private:
  int extra_;
};

// A unit whose "v" is a text: numbers joined by commas.
class TextValueUnit : public BaseActionResultUnit {
 protected:
  TextValueUnit(int target, int action, std::string text, int syncCode)
      : BaseActionResultUnit(target, action, 0, syncCode), text_(std::move(text)) {}
  void WriteValues(JsonObjectText& json) const override;

 private:
  std::string text_;
};

// Units are made with the sync code kNextSyncCode; ActionResult::Append gives them the next one.
template <int Code>
struct PlainUnit final : BaseActionResultUnit {
  static constexpr int kAction = Code;
  explicit PlainUnit(int target = 0, int value = 0, int syncCode = kNextSyncCode)
      : BaseActionResultUnit(target, Code, value, syncCode) {}
  int Action() const override { return kAction; }
};

template <int Code>
struct UnitWithExtra final : ExtraValueUnit {
  static constexpr int kAction = Code;
  UnitWithExtra(int target, int value, int extra, int syncCode = kNextSyncCode)
      : ExtraValueUnit(target, Code, value, extra, syncCode) {}
  int Action() const override { return kAction; }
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
  DeadUnit(int card, std::string drop, int syncCode = kNextSyncCode)
      : BaseActionResultUnit(card, kAction, 0, syncCode), drop_(std::move(drop)) {}
  int Action() const override { return kAction; }

 private:
  void WriteValues(JsonObjectText& json) const override;

  std::string drop_;
};

// "v" is the revived card's hit points, attack and cell index.
struct AliveUnit final : TextValueUnit {
  static constexpr int kAction = 1001;
  AliveUnit(int card, int hp, int attack, int cell, int syncCode = kNextSyncCode);
  int Action() const override { return kAction; }
};

struct MoveUnit final : TextValueUnit {
  static constexpr int kAction = 1002;
  // The path: the cell indices after the start, joined by commas.
  MoveUnit(int card, std::string path, int syncCode = kNextSyncCode)
      : TextValueUnit(card, kAction, std::move(path), syncCode) {}
  int Action() const override { return kAction; }
};

// Describes the card as it is when the unit is made.
class AddCardUnit final : public BaseActionResultUnit {
 public:
  static constexpr int kAction = 1020;
  // `target` is the card's camp.
  AddCardUnit(int target, const Card& card, int syncCode = kNextSyncCode);
  int Action() const override { return kAction; }

 private:
  void WriteValues(JsonObjectText& json) const override;

  std::string cardJson_;
};

// A skill's effect on a card. Its action code is the skill's SID.
struct SkillUnit final : ExtraValueUnit {
  SkillUnit(int target, int sid, int owner, int syncCode = kNextSyncCode)
      : ExtraValueUnit(target, sid, 0, owner, syncCode) {}
};
