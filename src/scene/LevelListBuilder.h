// Fills the level list screen: its title, the paging view across the screen with its dots and
// its previous and next buttons, and the templates of a page and of a level button.
#pragma once

namespace quadrille {

class LevelScreen;

class LevelListBuilder {
 public:
  // Canvas units of the layout, 1080 wide.
  static constexpr float kTitleY = -235;      // the title's middle, from the top
  static constexpr float kViewTop = 320;      // from the top edge down to the pages
  static constexpr float kViewBottom = 330;   // from the bottom edge up to the pages
  static constexpr float kControlsY = 230;    // the dots' and the buttons' middle, from the bottom
  static constexpr float kButtonSize = 250;   // a level button's side
  static constexpr float kArrowSize = 150;    // the previous and next buttons' side
  static constexpr float kArrowSpread = 380;  // from the middle out to each of them

  static void Fill(LevelScreen& screen);
};

}  // namespace quadrille
