#include <algorithm>
#include <array>
#include <cassert>
#include <utility>

#include "engine/Battle.h"
#include "engine/Text.h"

namespace {

uint32_t CellBit(const Location& cell) { return cell.Valid() ? 1u << cell.Index() : 0; }

template <class Element>
Element* LatestOn(const std::vector<Element*>& elements, const Location& cell) {
  const auto found = std::find_if(elements.rbegin(), elements.rend(),
                                  [&](const Element* element) { return element->GetLocation() == cell; });
  return found == elements.rend() ? nullptr : *found;
}

// The order decides between equally short paths.
std::array<Location, 4> StepsFrom(const Location& cell) {
  return {{{cell.x - 1, cell.y}, {cell.x + 1, cell.y}, {cell.x, cell.y - 1}, {cell.x, cell.y + 1}}};
}

// A cell reached by the search, with the position of the point it was reached from.
struct PathPoint {
  Location location;
  size_t parent;
};

using PathPoints = SmallVector<PathPoint, kCellCount + 1>;

CellList PathThrough(const PathPoints& points, size_t last, const Location& to) {
  CellList path = {to};
  for (size_t at = last; at != 0; at = points[at].parent) path.push_back(points[at].location);
  std::ranges::reverse(path);
  return path;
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

bool Battle::LocationCanPass(const Location& cell) const {
  if (cell.Valid()) return !(BlockedCells() & CellBit(cell));
  // The cell index knows no cell off the board, where only a faulty description puts anything.
  const auto blocks = [&](const auto* element) { return element->GetLocation() == cell && !element->Passable(); };
  return std::ranges::none_of(cards_, blocks) && std::ranges::none_of(terrains_, blocks);
}

CardList Battle::FindCards(OwnerSidesParam side, DiscoverParam face) const {
  if (side != OwnerSidesParam::kAny) return FindCards(static_cast<OwnerSides>(side), face);
  return CardsWhere([&](const Card* card) { return Shows(card, face); });
}

CardList Battle::FindCards(OwnerSides side, DiscoverParam face) const {
  return CardsWhere([&](const Card* card) { return card->side == side && Shows(card, face); });
}

TerrainList Battle::GetAllTerrains() const {
  TerrainList terrains;
  for (Terrain* terrain : terrains_) terrains.push_back(terrain);
  return terrains;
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

CellList Battle::GetAttackRange(const Location& from, int range) {
  // The opponent and the screen ask for the same few lists all the time.
  static const auto kTable = [] {
    std::array<std::array<CellList, kFarthest + 1>, kCellCount> table;
    for (int cell = 0; cell < kCellCount; ++cell) {
      for (int reach = 0; reach <= kFarthest; ++reach)
        table[cell][reach] = CellsInRange(Location::FromIndex(cell), reach);
    }
    return table;
  }();
  if (!from.Valid()) return CellsInRange(from, range);
  return kTable[from.Index()][std::clamp(range, 0, kFarthest)];
}

CellList Battle::GetMoveRange(const Location& from, int steps) const {
  CellList reached;
  uint32_t closed = BlockedCells() | CellBit(from);
  const auto spreadFrom = [&](Location cell) {
    for (const Location& next : StepsFrom(cell)) {
      if (!(CellBit(next) & ~closed)) continue;
      closed |= CellBit(next);
      reached.push_back(next);
    }
  };
  if (steps > 0) spreadFrom(from);
  size_t spread = 0;
  for (int step = 1; step < steps && spread < reached.size(); ++step) {
    for (const size_t layerEnd = reached.size(); spread < layerEnd; ++spread) spreadFrom(reached[spread]);
  }
  return reached;
}

std::optional<CellList> Battle::FindPath(const Location& from, const Location& to) const {
  if (from == to) return CellList();
  if (!to.Valid()) return std::nullopt;
  PathPoints points = {{from, 0}};
  uint32_t closed = BlockedCells() | CellBit(from);
  for (size_t at = 0; at < points.size(); ++at) {
    for (const Location& next : StepsFrom(points[at].location)) {
      if (next == to) return PathThrough(points, at, to);
      if (!(CellBit(next) & ~closed)) continue;
      closed |= CellBit(next);
      points.push_back({next, at});
    }
  }
  return std::nullopt;
}
