#include "scene/HudBuilder.h"

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "gameflow/GameManager.h"
#include "scene/UiFactory.h"

namespace quadrille {
namespace {

// The layout is 1080 units wide; its height follows the screen (1920 on a 9:16 screen).
constexpr Vector2 kTopLeft{0, 1};
constexpr Vector2 kTop{0.5f, 1};
constexpr Vector2 kCentre{0.5f, 0.5f};
const Color kScoreColour = Color::White();
const Color kBestColour = Color::FromHex(0xFFD45A);
const Color kDim = Color(0.02f, 0.03f, 0.09f, 0.72f);
const Color kPanelText = Color::FromHex(0x27306B);

}  // namespace

void HudBuilder::BuildBackground() {
  Canvas& canvas = UiFactory::MakeCanvas("Background Canvas", kBackgroundOrder);
  // The picture stretches over the whole screen whatever its shape.
  RectTransform& full = UiFactory::MakeStretched("Background", canvas.transform());
  Image& image = full.gameObject().AddComponent<Image>();
  image.sprite = Resources::GetSprite("background");
  image.raycastTarget = false;
}

void HudBuilder::BuildHud(GameManager& game) {
  Canvas& canvas = UiFactory::MakeCanvas("Game Canvas", kHudOrder);
  Transform& root = canvas.transform();

  UiFactory::MakeImage("Best Score Crown", root, "icon_crown", kTopLeft, {95, -105}, {96, 96})
      .raycastTarget = false;
  game.bestScoreText = &UiFactory::MakeText("Best Score", root, "0", 64, kTopLeft, {330, -108},
                                            {360, 100}, TextAnchor::MiddleLeft, true, kBestColour);
  game.currentScoreText = &UiFactory::MakeText("Score", root, "0", 132, kTop, {0, -235}, {800, 170},
                                               TextAnchor::MiddleCenter, true, kScoreColour);

  // The game-over panel: it dims the board and takes every press until the player plays again.
  Canvas& overCanvas = UiFactory::MakeCanvas("Game Over Canvas", kGameOverOrder);
  RectTransform& dim = UiFactory::MakeStretched("Game Over", overCanvas.transform());
  Image& shade = dim.gameObject().AddComponent<Image>();
  shade.SetColor(kDim);
  Transform& panel =
      UiFactory::MakeImage("Panel", dim.transform(), "panel", kCentre, {0, 60}, {860, 760}, true)
          .transform();
  UiFactory::MakeText("Title", panel, "Game Over", 104, kCentre, {0, 230}, {800, 140},
                      TextAnchor::MiddleCenter, true, kPanelText);
  Text& finalScore = UiFactory::MakeText("Final Score", panel, "0", 150, kCentre, {0, 40},
                                         {800, 190}, TextAnchor::MiddleCenter, true, kPanelText);
  Button& again = UiFactory::MakeButton("Play Again", panel, "button", "Play again", kCentre,
                                        {0, -210}, {560, 170});
  again.onClick.AddListener([&game] {
    game.ReplayGame();
    game.SetupGame(0);
  });
  dim.gameObject().SetActive(false);
  game.gameOverPanel = &dim.gameObject();
  game.finalScoreText = &finalScore;
}

}  // namespace quadrille
