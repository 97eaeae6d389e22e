// Shapes of pre-placed blocks: symmetric figures on an n x n grid (corner brackets, a
// checkerboard in the corners, pillars, stairs, a frame with openings, a diamond, a pinwheel,
// dots, crossed diagonals, a plus, letters, a checkered heart of the board, zigzag bands). Each
// leaves every line open, so the blocks help clear lines rather than wall the board off. A shape is
// a set of cells, each with the part of the figure it belongs to, which picks its colour.
#pragma once

#include <map>
#include <utility>
#include <vector>

namespace quadrille {

class BoardPattern {
 public:
  // (board line, cell in the line) -> part of the figure.
  using Cells = std::map<std::pair<int, int>, int>;

  // An L of arm cells in every corner.
  static Cells Corners(int n, int arm);
  // A checkerboard triangle in every corner: the cells at most reach steps from the corner whose
  // distance is even.
  static Cells CheckerCorners(int n, int reach);
  // Pairs of vertical pillars of the given height, centred, at each distance from the sides.
  static Cells Pillars(int n, const std::vector<int>& insets, int height);
  // A solid staircase of steps stairs in two opposite corners.
  static Cells Stairs(int n, int steps);
  // A square ring inset from the border with an opening of gap cells in the middle of each side
  // (one less when the side's length and gap differ in parity, so that it stays in the middle).
  static Cells Frame(int n, int inset, int gap);
  // The outline of a diamond around the centre; size is its half-width in half cells, so that
  // even and odd boards both centre it (on an 8 x 8 board, 8 touches the border).
  static Cells Diamond(int n, int size);
  // Four bars of length cells along the sides, turned a quarter each: a pinwheel.
  static Cells Pinwheel(int n, int inset, int length);
  // Single blocks where a line of the list crosses a cell of the list (mirrored).
  static Cells Dots(int n, const std::vector<int>& at);

  // Both diagonals from inset cells in from the corners to the centre: an X.
  static Cells Diagonals(int n, int inset);
  // A plus through the middle: the middle line (two on even boards) both ways, inset from the
  // border.
  static Cells Cross(int n, int inset);
  // Letters drawn with strokes one cell wide, inset from the border: 'H', 'T', 'U', 'O', 'Z',
  // 'X' (the diagonals) and 'I' (a centre pillar with serifs).
  static Cells Letter(int n, char letter, int inset);
  // A checkerboard filling the middle size x size square (size of the board's parity).
  static Cells CheckerCentre(int n, int size);
  // Rows of teeth: in every third line from the first, every other cell, each band shifted by
  // one so they interlock.
  static Cells Zigzag(int n, int bands);

  // Every cell of both; where both have a cell, the first keeps it.
  static Cells Union(const Cells& a, const Cells& b);
  // Whether a line of the board (either way) is full: such a figure cannot be laid out.
  static bool FillsALine(const Cells& cells, int n);
  // The cell and its mirror images across both middle lines (one to four cells).
  static std::vector<std::pair<int, int>> Orbit(int n, int line, int cell);
};

}  // namespace quadrille
