// The game's header and what plays over the board: the background, the eight header elements
// that GameManager::ShowHeader switches, the gold counter and the layer the coins fly in, the
// gift-box progress bar, the win effect and the level-complete banner, and the goal display's
// template.
//
// The header elements, by index:
//   0 the gold counter: coin icon and gold (top left; drawn over the popups, so the gold a win
//     pays can be seen arriving)
//   1 the settings button (top right): opens the settings popup
//   2 the row of collect goals: one display per goal still to meet
//   3 the challenge's scores: the best score by its crown, the current score large
//   4 the score-and-time header: the time left, the score large, the request below
//   5 the back button of the level list, the calendar and the leaderboard (top left)
//   6 the gift-box progress bar with its three boxes (at the bottom, above the ads strip)
//   7 the title plate of a game: the level's name, or the daily or endless challenge's
//
// Apart from the header, a thin strip along the top edge tells the player when their progress
// cannot be saved (SaveNotice), for as long as saving fails.
#pragma once

namespace quadrille {

class AssetManager;
class GameManager;
class TargetUI;
class Transform;

class HudBuilder {
 public:
  // Sorting orders: behind the board; the header above the play field; the win's banner and
  // effect over the board and the header; the gold counter and the coins over the popups; the
  // save notice on top.
  static constexpr int kBackgroundOrder = -100;
  static constexpr int kPatternOrder = -90;  // the drifting pattern over the background
  static constexpr int kHudOrder = 50;
  static constexpr int kWinOrder = 150;
  static constexpr int kGoldOrder = 210;
  static constexpr int kCoinOrder = 220;
  // The notice that progress cannot be saved stays readable over everything.
  static constexpr int kSaveNoticeOrder = 450;
  // Canvas units from the top edge down to the header's lowest line (the score-and-time
  // request), and from the bottom edge up to the top of the gift boxes with a lid open. Two
  // empty rectangles mark them ("Header Bottom Mark", "Gift Bar Top Mark") for the play
  // field's layout, which keeps the booster buttons between them.
  static constexpr float kHeaderBottom = 345;
  static constexpr float kGiftBarTop = 270;

  // The background picture, and the faint pattern that drifts over it behind everything else.
  static void BuildBackground();
  // Makes the header and the rest, links them to the game manager's header view, wallet and gift
  // progress, sets the gift boxes' line counts and gold, and gives the asset registry the goal
  // display's template and the coins' layer (the registry found in the scene when not given).
  static void BuildHud(GameManager& game);
  static void BuildHud(GameManager& game, AssetManager* assets);
  // One collect goal's display: the block's picture, the count below it, a check mark.
  static TargetUI& BuildTargetUI(Transform* parent);
};

}  // namespace quadrille
