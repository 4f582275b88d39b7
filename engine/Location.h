#pragma once

#include <cstdlib>

#include "engine/SmallVector.h"

inline constexpr int kBoardSize = 5;
inline constexpr int kCellCount = kBoardSize * kBoardSize;

// A cell of the board. Commands and result units name it by its index.
struct Location {
  int x = 0;
  int y = 0;

  // "No cell": never valid.
  static const Location* const NULL_Location;

  static constexpr Location FromIndex(int index) { return {index % kBoardSize, index / kBoardSize}; }
  // The caller owns the location and deletes it.
  static Location* CreateFromIndex(int index) { return new Location(FromIndex(index)); }

  constexpr int Index() const { return y * kBoardSize + x; }
  constexpr void SetIndex(int index) { *this = FromIndex(index); }
  constexpr bool Valid() const { return x >= 0 && x < kBoardSize && y >= 0 && y < kBoardSize; }

  friend constexpr bool operator==(const Location&, const Location&) = default;
};

inline constexpr Location kNoCell{-1, -1};
inline const Location* const Location::NULL_Location = &kNoCell;

using CellList = SmallVector<Location, kCellCount>;

// Manhattan distance: there are no diagonal steps.
inline int Distance(const Location& a, const Location& b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y); }
