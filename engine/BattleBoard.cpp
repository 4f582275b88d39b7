#include <algorithm>
#include <array>
#include <cassert>
#include <memory>
#include <memory_resource>
#include <utility>

#include "engine/Battle.h"
#include "engine/PathPoint.h"
#include "engine/Text.h"

namespace {

uint32_t CellBit(const Location& cell) { return cell.Valid() ? 1u << cell.Index() : 0; }

template <class Element>
Element* LatestOn(const std::vector<Element*>& elements, const Location& cell) {
  const auto found = std::find_if(elements.rbegin(), elements.rend(),
                                  [&](const Element* element) { return element->GetLocation() == cell; });
  return found == elements.rend() ? nullptr : *found;
}

// The order decides between equally short paths. Only cells on the board are stepped to, also from a card that a
// faulty description put off it: a way through cells off the board would reach the screen as cell numbers that name
// other cells (-1, 1 is cell 4) or none.
SmallVector<Location, 4> StepsFrom(const Location& cell) {
  SmallVector<Location, 4> steps;
  for (const Location next :
       {Location{cell.x - 1, cell.y}, {cell.x + 1, cell.y}, {cell.x, cell.y - 1}, {cell.x, cell.y + 1}}) {
    if (next.Valid()) steps.push_back(next);
  }
  return steps;
}

// What the cell index must agree with.
[[maybe_unused]] uint32_t ScanOccupiedCells(const std::vector<Card*>& cards) {
  uint32_t occupied = 0;
  for (const Card* card : cards) occupied |= CellBit(card->GetLocation());
  return occupied;
}

bool Shows(const Card* card, DiscoverParam face) {
  return face == DiscoverParam::kAny || card->faceUp == (face == DiscoverParam::kFaceUp);
}

}  // namespace

void BattleElement::Relocate(const Location& location) {
  location_ = location;
  if (battle_ && Type() == kCard) battle_->CardsMoved();
}

Card* Battle::AddCard(std::unique_ptr<Card> card) {
  cards_.push_back(card.get());
  elements_.push_back(std::move(card));
  CardsMoved();
  return cards_.back();
}

void Battle::AddCards(std::vector<std::unique_ptr<Card>> cards, ActionResult* result, bool enter) {
  // Listed beforehand: a card that an entry effect turns over enters there and then, and must not enter twice.
  CardList faceUp;
  for (auto& card : cards) {
    if (Card* added = AddCard(std::move(card)); added->faceUp) faceUp.push_back(added);
  }
  if (enter) EnterTogether(faceUp, result);
}

void Battle::EnterTogether(const CardList& cards, ActionResult* result) {
  for (int pass = 0; pass < kSimultaneousPasses; ++pass) {
    Together(cards,
             [&](Card* card) { card->OnCardEnter_Simulcast(card, result, EventTypes::kSelf, entryHp, true, pass); });
  }
  for (Card* card : cards) card->OnCardEnter_Simulcast(card, result, EventTypes::kSelf, entryHp, false, -1);
}

void Battle::AddTerrains(std::vector<std::unique_ptr<Terrain>> terrains) {
  for (auto& terrain : terrains) {
    terrains_.push_back(terrain.get());
    elements_.push_back(std::move(terrain));
  }
}

void Battle::AddSpells(std::vector<std::unique_ptr<Spell>> spells, const std::vector<std::string>& uses) {
  for (size_t i = 0; i < spells.size(); ++i) {
    spells[i]->uses = i < uses.size() ? LeadingInt(uses[i]) : 0;
    spells_.push_back(std::move(spells[i]));
  }
}

void Battle::RemoveCard(Card* card) {
  std::erase(cards_, card);
  CardsMoved();
}

void Battle::RemoveTerrain(Terrain* terrain, ActionResult* result) {
  if (std::erase(terrains_, terrain) > 0) result->Append<RemoveTerrainUnit>(0, terrain->GetLocation().Index());
}

void Battle::Retire(std::unique_ptr<Skill> skill) {
  skill->dead = true;
  retiredSkills_.push_back(std::move(skill));
}

void Battle::DestroyRetiredSkills() {
  if (retiredSkills_.empty()) return;
  // What a lost skill lent stays with the card, but its note must go: a later skill may be made at the same address.
  const auto retired = [&](const Grant& grant) {
    return std::ranges::any_of(retiredSkills_, [&](const auto& skill) { return skill.get() == grant.giver; });
  };
  for (const auto& element : elements_) {
    if (element->Type() == BattleElement::kCard) std::erase_if(static_cast<Card&>(*element).grants, retired);
  }
  retiredSkills_.clear();
}

void Battle::RebuildCellIndex() const {
  cardOnCell_ = {};
  occupiedCells_ = 0;
  // In board order, so that the latest of several cards on one cell wins.
  for (Card* card : cards_) {
    const Location cell = card->GetLocation();
    if (!cell.Valid()) continue;
    cardOnCell_[cell.Index()] = card;
    occupiedCells_ |= CellBit(cell);
  }
  cellIndexStale_ = false;
}

Card* Battle::SearchCards(const Location& cell) const { return LatestOn(cards_, cell); }

Terrain* Battle::FindTerrainByLocation(const Location& cell) const { return LatestOn(terrains_, cell); }

uint32_t Battle::BlockedCells() const {
  RefreshCellIndex();
  assert(occupiedCells_ == ScanOccupiedCells(cards_));
  uint32_t blocked = occupiedCells_;
  for (const Terrain* terrain : terrains_) {
    if (!terrain->Passable()) blocked |= CellBit(terrain->GetLocation());
  }
  return blocked;
}

bool Battle::LocationCanPass(const Location* cell) const {
  if (cell->Valid()) return !(BlockedCells() & CellBit(*cell));
  // The cell index knows no cell off the board, where only a faulty description puts anything.
  const auto blocks = [&](const auto* element) { return element->GetLocation() == *cell && !element->Passable(); };
  return std::ranges::none_of(cards_, blocks) && std::ranges::none_of(terrains_, blocks);
}

bool Battle::FindCards(std::vector<Card*>& out, OwnerSidesParam side, DiscoverParam face) const {
  out.clear();
  out.reserve(cards_.size());
  for (Card* card : cards_) {
    if ((side == OwnerSidesParam::kAny || static_cast<int>(card->side) == static_cast<int>(side)) && Shows(card, face))
      out.push_back(card);
  }
  return !out.empty();
}

bool Battle::GetAllTerrains(std::vector<Terrain*>& out) const {
  out.insert(out.end(), terrains_.begin(), terrains_.end());
  return !out.empty();
}

namespace {

// Beyond this every cell of the board is in range.
constexpr int kFarthest = 2 * (kBoardSize - 1);

CellList CellsInRange(const Location& from, int range) {
  CellList cells;
  for (int x = 0; x < kBoardSize; ++x) {
    for (int y = 0; y < kBoardSize; ++y) {
      const int distance = Distance(from, {x, y});
      if (distance > 0 && distance <= range) cells.push_back({x, y});
    }
  }
  return cells;
}

}  // namespace

bool Battle::GetAttackRange(std::vector<Location>& out, const Location& from, int range) {
  // The opponent and the screen ask for the same few lists all the time.
  static const auto kTable = [] {
    std::array<std::array<CellList, kFarthest + 1>, kCellCount> table;
    for (int cell = 0; cell < kCellCount; ++cell) {
      for (int reach = 0; reach <= kFarthest; ++reach)
        table[cell][reach] = CellsInRange(Location::FromIndex(cell), reach);
    }
    return table;
  }();
  if (from.Valid()) {
    const CellList& cells = kTable[from.Index()][std::clamp(range, 0, kFarthest)];
    out.assign(cells.begin(), cells.end());
  } else {
    const CellList cells = CellsInRange(from, range);
    out.assign(cells.begin(), cells.end());
  }
  return !out.empty();
}

bool Battle::GetMoveRange(std::vector<Location>& out, const Location& from, int steps) const {
  out.clear();
  out.reserve(kCellCount);
  // Cells listed, the start among them, or that cannot be passed.
  uint32_t closed = BlockedCells() | CellBit(from);
  const auto spreadFrom = [&](const Location& cell) {
    for (const Location& next : StepsFrom(cell)) {
      if (closed & CellBit(next)) continue;
      closed |= CellBit(next);
      out.push_back(next);
    }
  };
  if (steps > 0) spreadFrom(from);
  // Each further step spreads from the cells the last one reached; the earlier ones have nothing new around them.
  size_t spread = 0;
  for (int step = 1; step < steps && spread < out.size(); ++step) {
    for (const size_t layerEnd = out.size(); spread < layerEnd; ++spread) spreadFrom(out[spread]);
  }
  return true;
}

bool CheckDes(std::shared_ptr<PathPoint> point, const Location& to, std::vector<Location>& out) {
  if (point->location != to) return false;
  for (const PathPoint* at = point.get(); at; at = at->parent.get()) out.push_back(at->location);
  return true;
}

// Breadth first, layer by layer; the destination is taken as soon as a step reaches it, without asking whether it
// can be passed.
bool Battle::FindPath(std::vector<Location>& out, const Location& from, const Location& to) const {
  out.clear();
  const uint32_t blocked = BlockedCells();
  // The cells of every point visited or waiting in the frontier.
  uint32_t reached = CellBit(from);
  // The opponent asks for many ways a decision; the points of one search, a cell each at most, fit on the stack.
  std::array<std::byte, 4096> room;
  std::pmr::monotonic_buffer_resource pool(room.data(), room.size());
  const auto point = [&](const Location& cell, const std::shared_ptr<PathPoint>& parent) {
    return std::allocate_shared<PathPoint>(std::pmr::polymorphic_allocator<PathPoint>(&pool), PathPoint{cell, parent});
  };
  std::pmr::vector<std::shared_ptr<PathPoint>> frontier(&pool);
  std::pmr::vector<std::shared_ptr<PathPoint>> layer(&pool);
  frontier.push_back(point(from, nullptr));
  const auto search = [&] {
    while (!frontier.empty()) {
      layer.swap(frontier);
      frontier.clear();
      for (const std::shared_ptr<PathPoint>& current : layer) {
        if (CheckDes(current, to, out)) return true;
        for (const Location& next : StepsFrom(current->location)) {
          // A point is made only for a cell that ends the search or joins the frontier.
          if (next == to) return CheckDes(point(next, current), to, out);
          if ((blocked | reached) & CellBit(next)) continue;
          reached |= CellBit(next);
          frontier.push_back(point(next, current));
        }
      }
    }
    return false;
  };
  if (!search()) return false;
  out.pop_back();
  std::ranges::reverse(out);
  return true;
}
