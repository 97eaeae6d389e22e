// Fills the ranking screen: its title, the list's panel with its scrolled window, the row
// template of the list, and the player's own row under the panel.
#pragma once

namespace quadrille {

class LeaderBoardScreen;

class RankingBuilder {
 public:
  // Canvas units of the layout, 1080 wide.
  static constexpr float kPanelWidth = 980;
  static constexpr float kRowHeight = 150;
  static constexpr float kOwnRowHeight = 170;
  static constexpr float kTitleY = -235;       // the title's middle, from the top
  static constexpr float kPanelTop = 320;      // from the top edge down to the panel
  static constexpr float kOwnRowBottom = 150;  // from the bottom edge (above the banner strip)
  static constexpr float kPanelGap = 30;       // between the panel and the own row

  static void Fill(LeaderBoardScreen& screen);
};

}  // namespace quadrille
