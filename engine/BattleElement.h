#pragma once

#include "engine/Location.h"

class Battle;

// Side 1 attacks and moves on odd turns; side 2 defends.
enum OwnerSides : int { kSide1 = 1, kSide2 = 2 };

constexpr OwnerSides OtherSide(OwnerSides side) { return side == kSide1 ? kSide2 : kSide1; }

// The filters of Battle::FindCards.
enum class OwnerSidesParam { kAny = 0, kSide1 = 1, kSide2 = 2 };
enum class DiscoverParam { kAny = 0, kFaceUp = 1, kFaceDown = 2 };

// The side filter that keeps one side.
constexpr OwnerSidesParam SideParam(OwnerSides side) { return static_cast<OwnerSidesParam>(side); }

// Something that stands on a cell: a card or a terrain. The battle owns it.
class BattleElement {
 public:
  enum Kind { kCard = 0, kTerrain = 1 };

  BattleElement(Battle* battle, const Location& location) : location_(location), battle_(battle) {}
  BattleElement(const BattleElement&) = delete;
  BattleElement& operator=(const BattleElement&) = delete;
  virtual ~BattleElement() = default;

  // Whether a card may step onto or through the element's cell.
  virtual bool Passable() const = 0;
  virtual bool Attackable() const = 0;
  // A Kind: 0 for a card, 1 for a terrain.
  virtual int Type() const = 0;

  Location GetLocation() const { return location_; }
  // Only stores the cell (and tells the board, which indexes its cards by cell): no event, no result unit.
  void SetLocation(const Location& location) {
    // The opponent's look-ahead puts every card back after each assault it tries, mostly where it already is.
    if (location != location_) Relocate(location);
  }
  Battle* GetBattle() const { return battle_; }
  void SetBattle(Battle* battle) { battle_ = battle; }

 private:
  void Relocate(const Location& location);

  Location location_;
  Battle* battle_;
};

inline int Distance(const BattleElement* a, const BattleElement* b) {
  return Distance(a->GetLocation(), b->GetLocation());
}
