/*
 * Builds figures on an n x n grid from loops over coordinates, mirror images and quarter turns,
 * and offers helpers to join and test them. The functions share no state; each builder returns a
 * new map from (line, cell), counted from 0, to a part number. Cells go in with emplace, which
 * leaves an existing key alone, so where strokes overlap the first part stays and the order of
 * insertion decides the colour. Sizes are not checked against n, so callers must pass ones that
 * fit the board.
 */
#include "BoardPattern.h"

#include <algorithm>
#include <cstdlib>

namespace quadrille {
namespace {

// Adds a cell and its mirror images across both middle lines of the grid.
void AddMirrored(BoardPattern::Cells& cells, int n, int line, int cell, int part) {
  // On an odd board the middle line and cell are their own mirror images, so fewer than four cells
  // may result.
  for (int l : {line, n - 1 - line}) {
    for (int c : {cell, n - 1 - cell})
      cells.emplace(std::make_pair(l, c), part);
  }
}

}  // namespace

BoardPattern::Cells BoardPattern::Corners(int n, int arm) {
  Cells cells;
  for (int i = 0; i < arm; ++i) {
    AddMirrored(cells, n, 0, i, 0);
    AddMirrored(cells, n, i, 0, 0);
  }
  return cells;
}

BoardPattern::Cells BoardPattern::CheckerCorners(int n, int reach) {
  Cells cells;
  for (int line = 0; line <= reach; ++line) {
    for (int cell = 0; line + cell <= reach; ++cell) {
      // Half the distance is the part, so each diagonal row gets its own: with reach 2, (0, 0) is
      // part 0 and (0, 2), (1, 1) and (2, 0) are part 1.
      if ((line + cell) % 2 == 0) AddMirrored(cells, n, line, cell, (line + cell) / 2);
    }
  }
  return cells;
}

BoardPattern::Cells BoardPattern::Pillars(int n, const std::vector<int>& insets, int height) {
  Cells cells;
  const int top = (n - height) / 2;
  for (size_t p = 0; p < insets.size(); ++p) {
    for (int line = top; line < top + height; ++line) {
      AddMirrored(cells, n, line, insets[p], static_cast<int>(p));
    }
  }
  return cells;
}

BoardPattern::Cells BoardPattern::Stairs(int n, int steps) {
  Cells cells;
  // Each line further from the border is one cell shorter: 3 steps give 3, 2 and 1 cells, with
  // parts 0, 1 and 2.
  for (int line = 0; line < steps; ++line) {
    for (int cell = 0; line + cell < steps; ++cell) {
      // Bottom left and top right: the board turned half a turn looks the same.
      cells.emplace(std::make_pair(n - 1 - line, cell), line);
      cells.emplace(std::make_pair(line, n - 1 - cell), line);
    }
  }
  return cells;
}

BoardPattern::Cells BoardPattern::Frame(int n, int inset, int gap) {
  Cells cells;
  const int low = inset;
  const int high = n - 1 - inset;
  const int side = high - low + 1;
  // The opening sits in the middle only when it leaves as many cells on either side of it.
  if ((side - gap) % 2 != 0) gap += gap > 0 ? -1 : 1;
  // With n 8 and inset 1 the side is 6, so a gap of 3 has become 2 and cells 3 and 4 stay open. A
  // gap of 0 on an odd side has become 1.
  const int gapStart = low + (side - gap) / 2;
  for (int i = low; i <= high; ++i) {
    if (i >= gapStart && i < gapStart + gap) continue;
    cells.emplace(std::make_pair(low, i), 0);
    cells.emplace(std::make_pair(high, i), 0);
    cells.emplace(std::make_pair(i, low), 0);
    cells.emplace(std::make_pair(i, high), 0);
  }
  return cells;
}

BoardPattern::Cells BoardPattern::Diamond(int n, int size) {
  Cells cells;
  for (int line = 0; line < n; ++line) {
    for (int cell = 0; cell < n; ++cell) {
      // Distances from the centre in half cells: whole for odd boards, halves for even ones.
      const int dl = std::abs(2 * line - (n - 1));
      const int dc = std::abs(2 * cell - (n - 1));
      if (dl + dc == size) cells.emplace(std::make_pair(line, cell), dl < dc ? 0 : 1);
    }
  }
  return cells;
}

BoardPattern::Cells BoardPattern::Pinwheel(int n, int inset, int length) {
  Cells cells;
  for (int i = 0; i < length; ++i) {
    // One bar along the top, then the same bar turned by a quarter three times.
    int line = inset;
    int cell = inset + i;
    for (int turn = 0; turn < 4; ++turn) {
      cells.emplace(std::make_pair(line, cell), turn % 2);
      // A quarter turn takes (line, cell) to (cell, n - 1 - line), so the old cell is saved before
      // it is overwritten. With n 8, (1, 2) goes on to (2, 6), (6, 5) and (5, 1).
      const int next = cell;
      cell = n - 1 - line;
      line = next;
    }
  }
  return cells;
}

BoardPattern::Cells BoardPattern::Dots(int n, const std::vector<int>& at) {
  Cells cells;
  for (size_t a = 0; a < at.size(); ++a) {
    for (size_t b = 0; b < at.size(); ++b) {
      // Parts alternate by position in the list, not on the board: {1, 3} gives (1, 1) and (3, 3)
      // part 0, (1, 3) and (3, 1) part 1.
      AddMirrored(cells, n, at[a], at[b], static_cast<int>((a + b) % 2));
    }
  }
  return cells;
}

BoardPattern::Cells BoardPattern::Diagonals(int n, int inset) {
  Cells cells;
  for (int i = inset; i < n - inset; ++i) {
    cells.emplace(std::make_pair(i, i), 0);
    // On an odd board the diagonals meet in the centre cell, which keeps part 0.
    cells.emplace(std::make_pair(i, n - 1 - i), 1);
  }
  return cells;
}

BoardPattern::Cells BoardPattern::Cross(int n, int inset) {
  Cells cells;
  // Both are the same line on an odd board, and the two middle lines on an even one: 3 and 4 for n
  // 8.
  const int low = (n - 1) / 2;
  const int high = n / 2;
  for (int i = inset; i < n - inset; ++i) {
    for (int middle = low; middle <= high; ++middle) {
      cells.emplace(std::make_pair(middle, i), 0);
      cells.emplace(std::make_pair(i, middle), 1);
    }
  }
  return cells;
}

BoardPattern::Cells BoardPattern::Letter(int n, char letter, int inset) {
  Cells cells;
  const int low = inset;
  const int high = n - 1 - inset;
  const int middleLow = (n - 1) / 2;
  const int middleHigh = n / 2;
  // Both ends are included, and a stroke whose end lies before its start adds nothing.
  auto stroke = [&](int line0, int cell0, int line1, int cell1, int part) {
    for (int l = line0; l <= line1; ++l) {
      for (int c = cell0; c <= cell1; ++c)
        cells.emplace(std::make_pair(l, c), part);
    }
  };
  switch (letter) {
    case 'H':
      stroke(low, low, high, low, 0);
      stroke(low, high, high, high, 0);
      stroke(middleLow, low + 1, middleHigh, high - 1, 1);
      break;
    case 'T':
      stroke(low, low, low, high, 0);
      stroke(low + 1, middleLow, high, middleHigh, 1);
      break;
    case 'U':
      stroke(low, low, high, low, 0);
      stroke(low, high, high, high, 0);
      stroke(high, low + 1, high, high - 1, 1);
      break;
    case 'O':
      stroke(low, low + 1, low, high - 1, 0);
      stroke(high, low + 1, high, high - 1, 0);
      stroke(low + 1, low, high - 1, low, 1);
      stroke(low + 1, high, high - 1, high, 1);
      break;
    case 'Z':
      stroke(low, low, low, high, 0);
      stroke(high, low, high, high, 0);
      // The slant leaves out the ends the bars already hold: with n 8 and inset 1 it runs from (2,
      // 5) to (5, 2).
      for (int i = low + 1; i < high; ++i)
        cells.emplace(std::make_pair(i, n - 1 - i), 1);
      break;
    case 'X':
      return Diagonals(n, inset);
    case 'I':
      stroke(low, middleLow - 1, low, middleHigh + 1, 0);
      stroke(high, middleLow - 1, high, middleHigh + 1, 0);
      stroke(low + 1, middleLow, high - 1, middleHigh, 1);
      break;
    // An unknown letter gives an empty figure, not an error.
    default:
      break;
  }
  return cells;
}

BoardPattern::Cells BoardPattern::CheckerCentre(int n, int size) {
  Cells cells;
  const int low = (n - size) / 2;
  for (int line = low; line < low + size; ++line) {
    for (int cell = low; cell < low + size; ++cell) {
      // low + low is even, so the square's top left cell is filled wherever the square starts.
      if ((line + cell) % 2 == 0) cells.emplace(std::make_pair(line, cell), (line - low) % 2);
    }
  }
  return cells;
}

BoardPattern::Cells BoardPattern::Zigzag(int n, int bands) {
  Cells cells;
  // Bands spread evenly over the board, away from its border lines.
  for (int b = 0; b < bands; ++b) {
    const int line = 1 + (b * (n - 3)) / std::max(1, bands - 1);
    for (int cell = (b % 2); cell < n; cell += 2)
      cells.emplace(std::make_pair(bands == 1 ? n / 2 : line, cell), b % 2);
  }
  return cells;
}

bool BoardPattern::FillsALine(const Cells& cells, int n) {
  for (int i = 0; i < n; ++i) {
    int row = 0;
    int column = 0;
    for (int j = 0; j < n; ++j) {
      row += cells.count({i, j}) != 0 ? 1 : 0;
      column += cells.count({j, i}) != 0 ? 1 : 0;
    }
    if (row == n || column == n) return true;
  }
  return false;
}

std::vector<std::pair<int, int>> BoardPattern::Orbit(int n, int line, int cell) {
  Cells cells;
  // The map drops images that coincide and sorts the rest by line, then cell.
  AddMirrored(cells, n, line, cell, 0);
  std::vector<std::pair<int, int>> orbit;
  for (const auto& [at, part] : cells)
    orbit.push_back(at);
  return orbit;
}

BoardPattern::Cells BoardPattern::Union(const Cells& a, const Cells& b) {
  Cells cells = a;
  // The shift by 2 keeps the parts of b apart from those of a as long as a uses just 0 and 1; a
  // figure with more parts, such as three stairs, shares numbers with b.
  for (const auto& [at, part] : b)
    cells.emplace(at, part + 2);
  return cells;
}

}  // namespace quadrille
