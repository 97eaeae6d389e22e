// The game's fixed numbers, shared by every subsystem so that each is written down once.
#pragma once

namespace quadrille::ConstValue {

// Cells per side of the square 8 x 8 board.
inline constexpr int BOARD_8X8 = 8;
// Cells per side of the square 10 x 10 board.
inline constexpr int BOARD_10X10 = 10;
// Cells per side of the grid that holds the hexagonal board.
inline constexpr int BOARD_HEXA = 9;

// Block id of the star special block.
inline constexpr int STAR_TARGET_ID = 7000;
// Block id of the colour special block.
inline constexpr int COLOR_TARGET_ID = 8000;
// Block id of the magnet special block.
inline constexpr int MAGNET_TARGET_ID = 9000;
// Goal id that counts blocks freed from ice.
inline constexpr int WOOD_OBSTAIN_TARGET_ID = 10000;

// Most blocks a single piece can hold.
inline constexpr int BLOCKS_SIZE_PIECE = 5;
// Drawing-order lift given to the blocks of a held piece so they stay above the board.
inline constexpr int SORTING_ORDER_SELECTED = 100;
// Most collect goals shown for one level.
inline constexpr int TOTAL_COLLECT_TARGET_ON_GAME = 4;
// Out-of-moves offers made in one game.
inline constexpr int LIMIT_SHOW_OUT_OF_MOVE = 2;

// Level buttons on one page of the level list.
inline constexpr int LEVELS_ONE_PAGE = 12;
// Page objects the level list recycles while scrolling.
inline constexpr int TOTAL_PAGE = 3;

// The daily challenge's game-mode number, as used in its store keys.
inline constexpr int DAILY_CHALLENGE_MODE = 1;

}  // namespace quadrille::ConstValue
