#include "tools/RandomPlayer.h"

namespace sim {
namespace {

// A command as plain data: hundreds are listed for each one that is made.
struct Option {
  ActionTypes type;
  int a = 0;
  int b = 0;
  int c = 0;
};

using Options = SmallVector<Option, 256>;

std::unique_ptr<IAction> ToAction(const Option& option) {
  switch (option.type) {
    case ActionTypes::kMove: return std::make_unique<MoveAction>(option.a, option.b);
    case ActionTypes::kAttack: return std::make_unique<AttackAction>(option.a, option.b);
    case ActionTypes::kMoveAndAttack: return std::make_unique<MoveAndAttackAction>(option.a, option.b, option.c);
    case ActionTypes::kConjure: return std::make_unique<ConjureAction>(option.a, option.b);
    case ActionTypes::kOpen: return std::make_unique<OpenAction>(option.a);
    default: return std::make_unique<SkipAction>();
  }
}

bool CanStrike(const Battle& battle, const Card* card, const Location& from, const Location& target) {
  if (const Terrain* terrain = battle.FindTerrainByLocation(target); terrain && terrain->Attackable()) return true;
  const Card* defender = battle.FindCardByLocation(target);
  return defender && !Battle::AssaultRefusal(card, from, defender);
}

// Lists every attack from `from`, as an attack from home or a move there and an attack.
void AddAttacks(const Battle& battle, const Card* card, const Location& from, Options& options) {
  // Kept from one call to the next, as random play lists the cells in range thousands of times a battle.
  thread_local std::vector<Location> inRange;
  Battle::GetAttackRange(inRange, from, card->AttackRange());
  const Location home = card->GetLocation();
  for (const Location& target : inRange) {
    if (!CanStrike(battle, card, from, target)) continue;
    if (from == home) {
      options.push_back({ActionTypes::kAttack, home.Index(), target.Index()});
    } else {
      options.push_back({ActionTypes::kMoveAndAttack, home.Index(), from.Index(), target.Index()});
    }
  }
}

void AddMovesAndAttacks(const Battle& battle, const Card* card, Options& options) {
  const Location home = card->GetLocation();
  AddAttacks(battle, card, home, options);
  thread_local std::vector<Location> reachable;
  battle.GetMoveRange(reachable, home, card->MoveRange());
  for (const Location& to : reachable) {
    options.push_back({ActionTypes::kMove, home.Index(), to.Index()});
    AddAttacks(battle, card, to, options);
  }
}

// The engine refuses no cast, so uses, cool-downs and the one cast a turn are minded here.
void AddCasts(const Battle& battle, const Card* target, Options& options) {
  if (battle.spellCastThisTurn) return;
  for (const auto& spell : battle.Spells()) {
    if (spell->side == battle.SideToMove() && spell->uses > 0 && spell->Ready()) {
      options.push_back({ActionTypes::kConjure, target->GetLocation().Index(), spell->code});
    }
  }
}

}  // namespace

std::unique_ptr<IAction> RandomPlayer::operator()(const Battle& battle) {
  Options options = {{ActionTypes::kSkip}};
  for (const Card* card : battle.AIGetAllCards()) {
    AddCasts(battle, card, options);
    if (!card->faceUp) {
      options.push_back({ActionTypes::kOpen, card->GetLocation().Index()});
    } else if (card->side == battle.SideToMove()) {
      AddMovesAndAttacks(battle, card, options);
    }
  }
  // Not a standard distribution, whose draws differ from one library to the next.
  return ToAction(options[random_() % options.size()]);
}

}  // namespace sim
