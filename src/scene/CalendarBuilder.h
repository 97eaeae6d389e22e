// Fills the calendar screen: the title, the month with its paging arrows, the month's progress
// bar with its three trophies, the weekday labels, the six rows of day cells (a template makes
// each cell), the selected day's title with the play button, and the daily-complete banner.
// It also sets the trophies' day counts and gold.
#pragma once

#include <vector>

namespace quadrille {

class CalendarScreen;
class GameManager;

class CalendarBuilder {
 public:
  // Canvas units of the layout, 1080 wide. The title, the month, the bar and the grid make one
  // column, centred a little above the middle of the screen so that a taller screen spreads its
  // height above and below it; each of them is placed from the column's top.
  static constexpr float kColumnY = 90;  // the column's middle, from the screen's middle
  static constexpr float kColumnHeight = 1440;
  static constexpr float kTitleY = -65;
  static constexpr float kMonthY = -195;
  static constexpr float kProgressY = -420;  // the bar's middle
  static constexpr float kGridTop = -500;
  static constexpr float kCellPitch = 140;  // from one day's middle to the next
  static constexpr float kCellSize = 128;
  static constexpr float kPlayRowY = 250;  // the selected day and the play button, from the bottom

  // The trophies: the first two stand at these day counts, the third at the month's end, and
  // each pays its gold. A week of play earns the first, half a month the second; the full month
  // is the big one. The daily list holds more levels than the three months of the window, so
  // every day can have a level of its own.
  static inline const std::vector<int> kTrophyDays = {7, 15};
  static inline const std::vector<int> kTrophyGold = {25, 50, 150};

  static void Fill(CalendarScreen& screen);
  // The trophies' day counts and gold into the game manager's tuning values.
  static void SetRewards(GameManager& game);
};

}  // namespace quadrille
