/*
 * Puts together the object trees of five popups and wires their parts into the popup components.
 * Each builder takes a frame from PopupTemplates, adds the popup component to the frame's root,
 * hangs wells, pictures, labels and buttons on its panel, and stores in the component the parts it
 * works with later. Fixed captions are bound to a language entry; the texts stored in a popup
 * start blank or at "0" and are not bound. Build runs the five builders and passes the goals'
 * rectangle to the game manager; Register then lists the popups that Build returned.
 */
#include "scene/GamePopupBuilder.h"

#include <string>

#include "engine/AnimationCurve.h"
#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "gameflow/ButtonWatchAds.h"
#include "gameflow/FreeGoldPopup.h"
#include "gameflow/GameManager.h"
#include "gameflow/GameOverPopup.h"
#include "gameflow/OutOfMovePopup.h"
#include "gameflow/TargetPopup.h"
#include "gameflow/WinPopup.h"
#include "levels/TargetRow.h"
#include "scene/Anchors.h"
#include "scene/LanguageBinding.h"
#include "scene/PopupTemplates.h"
#include "scene/UiFactory.h"
#include "ui/PopupIds.h"

namespace quadrille {
namespace {

using namespace anchor;

// Text on the light panel is the frame's strong colour, or this softer one for captions; the
// amounts on buttons are white.
const Color kPanelSoftText = Color::FromHex(0x6A76B8);
const Color kButtonText = Color::White();

// All five popups share this width, and the label width in MakeLabel follows from it; only the
// panel heights differ.
constexpr float kPanelWidth = 880;
constexpr Vector2 kWideButton{520, 170};
constexpr Vector2 kPairButton{360, 170};
// The distance between the centres of two paired buttons, placed at -200 and 200. With buttons 360
// wide this leaves a gap of 40, and the pair spans 760, as wide as the goal well.
constexpr float kPairApart = 400;
// A dark well on the light panel, where the goal displays (drawn for the dark header) sit.
constexpr Vector2 kGoalWell{760, 230};
// Replaces TargetRow's own default spacing, which the header's row in HudBuilder keeps.
constexpr float kGoalSpacing = 170;

// The label hangs from the middle of the parent's top edge, so y is negative and grows more
// negative down the panel. Its width is 880 - 120 = 760, whatever the text. The reference returned
// lets the caller bind the label to a language entry or store it in the popup.
Text& MakeLabel(const std::string& name, Transform& parent, const std::string& content, int size,
                Vector2 position, float height, Color colour, bool bold = true) {
  return UiFactory::MakeText(name, parent, content, size, kTop, position,
                             {kPanelWidth - 120, height}, TextAnchor::MiddleCenter, bold, colour);
}

// The goal displays' row: the game manager moves them in, the row lines them up.
RectTransform& MakeGoalRow(const std::string& name, Transform& parent) {
  // The row is 170 high in a well of 230, which leaves room for the goal displays of 150 x 150
  // that HudBuilder::BuildTargetUI makes.
  RectTransform& row = UiFactory::MakeRect(name, parent, kCentre, {0, 0}, {kGoalWell.x, 170});
  row.gameObject().AddComponent<TargetRow>().spacing = kGoalSpacing;
  return row;
}

// A button whose label is a coin and an amount.
Button& MakePriceButton(const std::string& name, Transform& parent, Vector2 position,
                        Text** amount) {
  // The button gets an empty label of its own, because the coin and the price below take its
  // place. Both are children of the button, so they follow when the caller moves it.
  Button& button =
      UiFactory::MakeButton(name, parent, "button", "", kCentre, position, kPairButton);
  Transform& face = button.transform();
  UiFactory::MakePicture("Coin", face, "coin", kLeft, {92, 6}, {100, 100});
  *amount = &UiFactory::MakeText("Price", face, "", 72, kRight, {-125, 6}, {190, 120},
                                 TextAnchor::MiddleCenter, true, kButtonText);
  return button;
}

}  // namespace

// The returned pointers refer to components in the scene under parent; the struct does not own
// them.
GamePopups GamePopupBuilder::Build(Transform& parent) {
  GamePopups popups;
  popups.targets = &BuildTargetPopup(parent);
  popups.win = &BuildWinPopup(parent);
  popups.outOfMove = &BuildOutOfMovePopup(parent);
  popups.gameOver = &BuildGameOverPopup(parent);
  popups.freeGold = &BuildFreeGoldPopup(parent);
  // Without a game manager the popups are still built and only this link is left out. A manager
  // created after Build does not get the container from here. The targets popup has to be built
  // first, since its builder sets goalsRect.
  if (GameManager::Exists()) {
    GameManager::Instance()->targetPopupContainer = &popups.targets->goalsRect->transform();
  }
  return popups;
}

// Appends without clearing the list or looking for entries already there, so a second call on the
// same list enters each popup twice. The pointers go in as they are, so pass the struct that Build
// returned.
void GamePopupBuilder::Register(const GamePopups& popups, std::vector<PopupInfo>& popupInfos) {
  popupInfos.push_back({PopupIds::TARGETS, popups.targets});
  popupInfos.push_back({PopupIds::WIN, popups.win});
  popupInfos.push_back({PopupIds::OUT_OF_MOVE, popups.outOfMove});
  popupInfos.push_back({PopupIds::GAME_OVER, popups.gameOver});
  popupInfos.push_back({FreeGoldPopup::kPopupId, popups.freeGold});
}

TargetPopup& GamePopupBuilder::BuildTargetPopup(Transform& parent) {
  constexpr Vector2 kPanel{kPanelWidth, 560};
  PopupFrame frame = PopupTemplates::MakeFrame("Targets Popup", parent, kPanel, "");
  TargetPopup& popup = frame.root->AddComponent<TargetPopup>();
  popup.animType = Popup::AnimType::Fade;
  popup.animDuration = kTargetsAnimDuration;
  popup.animContainer = frame.panel;
  frame.closeButton->gameObject().SetActive(false);  // it closes by itself

  Transform& panel = frame.panel->transform();
  // The group sits on the panel, so the caption and the well with its score and time fade
  // together, while the goals outside the panel do not.
  popup.fadeGroup = &panel.gameObject().AddComponent<CanvasGroup>();
  popup.titleText = frame.title;
  LanguageBinding::Bind(MakeLabel("Caption", panel, "Goal", 50, {0, -200}, 70, kPanelSoftText),
                        LanguageType::goal);
  // The goals' anchor further down repeats this well's -370 and its size by hand, so move both
  // together. From the panel's middle the well lies at 560 / 2 - 370 = -90, and the anchor adds 40
  // to that, giving -50 from the root's centre.
  Image& well = UiFactory::MakeWell("Goal Well", panel, kTop, {0, -370}, kGoalWell);

  // The score asked and the time, for a score-and-time level.
  GameObject& scoreTime = UiFactory::MakeStretched("Score Time", well.transform()).gameObject();
  UiFactory::MakePicture("Star", scoreTime.transform(), "icon_star_small", kLeft, {80, 0},
                         {90, 90});
  popup.scoreRequestText =
      &UiFactory::MakeText("Score Request", scoreTime.transform(), "", 96, kCentre, {-60, 4},
                           {340, 140}, TextAnchor::MiddleCenter, true, Color::White());
  Image& clock = UiFactory::MakeWell("Time", scoreTime.transform(), kRight, {-140, 0}, {220, 110});
  popup.timeText =
      &UiFactory::MakeText("Time Text", clock.transform(), "", 60, kCentre, {0, 0}, {200, 100},
                           TextAnchor::MiddleCenter, true, Color::FromHex(0xFFD45A));
  // Starts switched off, because it covers the same well that the goals lie over.
  scoreTime.SetActive(false);
  popup.scoreTimeObj = &scoreTime;

  // The goals lie over the well but outside the panel, so they stay while the panel fades. Their
  // anchor marks the well's place; the rise goes from there toward the header's goal row.
  RectTransform& anchor = UiFactory::MakeRect("Goals Anchor", frame.root->transform(), kCentre,
                                              {0, 40 + kPanel.y / 2 - 370}, kGoalWell);
  // The row sits at its anchor's centre, so its own position starts at zero and the anchor alone
  // fixes where the goals begin. Build hands this same rectangle to the game manager.
  popup.goalsRect = &MakeGoalRow("Goals", anchor.transform());
  popup.riseDistance = 640;
  return popup;
}

WinPopup& GamePopupBuilder::BuildWinPopup(Transform& parent) {
  constexpr Vector2 kPanel{kPanelWidth, 1060};
  PopupFrame frame = PopupTemplates::MakeFrame("Win Popup", parent, kPanel, "");
  WinPopup& popup = frame.root->AddComponent<WinPopup>();
  PopupTemplates::ZoomIn(popup, frame, kAnimDuration);
  frame.closeButton->gameObject().SetActive(false);  // the claim is the way on
  // The frame was made with an empty title; the ribbon and the level label head this popup
  // instead.
  frame.title->gameObject().SetActive(false);

  Transform& panel = frame.panel->transform();
  // The ribbon rides over the panel's top edge; the stars fan out below it.
  UiFactory::MakePicture("Ribbon", panel, "combo_3", kTop, {0, 10}, {720, 270});
  Image& left =
      UiFactory::MakePicture("Star Left", panel, "icon_star_small", kTop, {-190, -290}, {140, 140});
  // A positive turn tips the star to the left and the negative one below tips its twin to the
  // right, so the two lean away from the middle star.
  left.transform().SetLocalEulerAngles({0, 0, 16});
  UiFactory::MakePicture("Star Middle", panel, "icon_star_small", kTop, {0, -250}, {190, 190});
  Image& right =
      UiFactory::MakePicture("Star Right", panel, "icon_star_small", kTop, {190, -290}, {140, 140});
  right.transform().SetLocalEulerAngles({0, 0, -16});

  popup.levelCompleteText =
      &MakeLabel("Level", panel, "", 88, {0, -440}, 120, PopupTemplates::kPanelText);
  LanguageBinding::Bind(
      MakeLabel("Completed", panel, "Completed!", 54, {0, -525}, 70, kPanelSoftText),
      LanguageType::complete);

  LanguageBinding::Bind(
      MakeLabel("Reward Caption", panel, "Reward", 46, {0, -625}, 60, kPanelSoftText, false),
      LanguageType::reward);
  Image& plate = UiFactory::MakeWell("Reward", panel, kTop, {0, -715}, {360, 120});
  Image& coin =
      UiFactory::MakePicture("Coin", plate.transform(), "coin", kLeft, {70, 0}, {104, 104});
  popup.goldPoint = &coin.transform();
  popup.goldRewardText =
      &UiFactory::MakeText("Gold", plate.transform(), "", 72, kRight, {-120, 4}, {200, 110},
                           TextAnchor::MiddleCenter, true, Color::FromHex(0xFFD45A));

  // With the frame's close button switched off, this is the one button left on the popup.
  popup.claimButton =
      &UiFactory::MakeButton("Claim", panel, "button", "Claim", kTop, {0, -905}, kWideButton);
  LanguageBinding::BindButton(*popup.claimButton, LanguageType::claim);
  return popup;
}

OutOfMovePopup& GamePopupBuilder::BuildOutOfMovePopup(Transform& parent) {
  constexpr Vector2 kPanel{kPanelWidth, 990};
  PopupFrame frame = PopupTemplates::MakeFrame("Out Of Move Popup", parent, kPanel, "Out of moves");
  OutOfMovePopup& popup = frame.root->AddComponent<OutOfMovePopup>();
  PopupTemplates::ZoomIn(popup, frame, kAnimDuration);
  LanguageBinding::Bind(*frame.title, LanguageType::outOfMove);
  // Closing the offer refuses it: the game is over.
  popup.refuseButton = frame.closeButton;

  Transform& panel = frame.panel->transform();
  LanguageBinding::Bind(
      MakeLabel("Message", panel, "Play On", 56, {0, -245}, 150, PopupTemplates::kPanelText, true),
      LanguageType::playOn);
  Image& offer = UiFactory::MakeWell("Offer", panel, kTop, {0, -490}, {290, 290});
  UiFactory::MakePicture("New Pieces", offer.transform(), "icon_new_pieces", kCentre, {0, 0},
                         {210, 210});
  // The whole offer well is handed over, not just the picture, so the picture moves along with the
  // well as its child.
  popup.outOfMoveAnimation = offer.rectTransform();

  // MakePriceButton writes the price label straight into popup.goldText through the pointer. The
  // position given here is only a placeholder, replaced two lines further on.
  popup.goldButton = &MakePriceButton("Buy", panel, {0, 0}, &popup.goldText);
  // The button was made anchored to the centre, while its neighbour hangs from the top. The
  // anchors are changed before the position is set, because the position is measured from them;
  // -790 then puts both buttons on one line.
  popup.goldButton->GetComponent<RectTransform>()->SetAnchors(kTop, kTop);
  popup.goldButton->GetComponent<RectTransform>()->SetAnchoredPosition({-kPairApart / 2, -790});
  popup.watchButton = &UiFactory::MakeButton("Watch", panel, "button_blue", "Watch", kTop,
                                             {kPairApart / 2, -790}, kPairButton);
  popup.watchButton->gameObject().AddComponent<ButtonWatchAds>();
  LanguageBinding::BindButton(*popup.watchButton, LanguageType::watch);
  Text& free =
      MakeLabel("Watch Caption", panel, "FREE", 38, {kPairApart / 2, -900}, 50, kPanelSoftText);
  // MakeLabel made the caption 760 wide. Centred at x 200 it would reach to 580, past the panel's
  // edge at 440, so it is narrowed to the 360 of the button above it.
  free.rectTransform()->SetSizeDelta({kPairButton.x, 50});
  LanguageBinding::Bind(free, LanguageType::freeWatchVideo);
  return popup;
}

// Two views share the upper part of the panel: the challenge's scores and a level's goals. Both
// start switched off and are stored in the popup, and since they overlap, only one can be shown at
// a time.
GameOverPopup& GamePopupBuilder::BuildGameOverPopup(Transform& parent) {
  constexpr Vector2 kPanel{kPanelWidth, 940};
  PopupFrame frame = PopupTemplates::MakeFrame("Game Over Popup", parent, kPanel, "Game Over");
  LanguageBinding::Bind(*frame.title, LanguageType::gameOver);
  GameOverPopup& popup = frame.root->AddComponent<GameOverPopup>();
  PopupTemplates::ZoomIn(popup, frame, kAnimDuration);
  frame.closeButton->gameObject().SetActive(false);  // replay or home

  Transform& panel = frame.panel->transform();
  // The challenge: the final score, large, and the best one below it.
  GameObject& challenge = UiFactory::MakeStretched("Challenge", panel).gameObject();
  LanguageBinding::Bind(
      MakeLabel("Score Caption", challenge.transform(), "Score", 50, {0, -235}, 70, kPanelSoftText),
      LanguageType::score);
  popup.scoreText = &MakeLabel("Score", challenge.transform(), "0", 180, {0, -385}, 220,
                               PopupTemplates::kPanelText);
  Image& best = UiFactory::MakeWell("Best", challenge.transform(), kTop, {0, -590}, {660, 110});
  UiFactory::MakePicture("Crown", best.transform(), "icon_crown", kLeft, {70, 4}, {84, 84});
  popup.bestScoreText =
      &UiFactory::MakeText("Best Score", best.transform(), "", 50, kCentre, {45, 2}, {520, 100},
                           TextAnchor::MiddleCenter, true, Color::FromHex(0xFFD45A));
  challenge.SetActive(false);
  popup.challengeObj = &challenge;

  // A level: its name, and the goals as they stood at the start, or what was asked.
  GameObject& target = UiFactory::MakeStretched("Target", panel).gameObject();
  popup.levelText =
      &MakeLabel("Level", target.transform(), "", 72, {0, -240}, 100, PopupTemplates::kPanelText);
  LanguageBinding::Bind(MakeLabel("Goal Caption", target.transform(), "Goal", 46, {0, -330}, 60,
                                  kPanelSoftText, false),
                        LanguageType::goal);
  Image& well = UiFactory::MakeWell("Goal Well", target.transform(), kTop, {0, -510}, kGoalWell);
  // Here the row is a child of the well itself, so it is shown and hidden with the level view,
  // unlike the targets popup's row, which lies outside its panel.
  popup.targetContainer = &MakeGoalRow("Goals", well.transform()).transform();
  GameObject& scoreTime = UiFactory::MakeStretched("Score Time", well.transform()).gameObject();
  popup.scoreTimeRequestText = &UiFactory::MakeText(
      "Request", scoreTime.transform(), "", 48, kCentre, {0, 0},
      {kGoalWell.x - 60, kGoalWell.y - 30}, TextAnchor::MiddleCenter, true, Color::White());
  // This group lies inside the level view, so it is seen only when both it and target are switched
  // on. It covers the same well as the goal row.
  scoreTime.SetActive(false);
  popup.scoreTimeObj = &scoreTime;
  target.SetActive(false);
  popup.targetObj = &target;

  // The two buttons hang on the panel and not in either view, so they stay whichever view is
  // shown. Their tops are at -790 + 85 = -705, below the best-score well, which ends at -645, and
  // the goal well, which ends at -625.
  popup.homeButton = &UiFactory::MakeButton("Home", panel, "button_blue", "Home", kTop,
                                            {-kPairApart / 2, -790}, kPairButton);
  popup.replayButton = &UiFactory::MakeButton("Replay", panel, "button", "Replay", kTop,
                                              {kPairApart / 2, -790}, kPairButton);
  LanguageBinding::BindButton(*popup.homeButton, LanguageType::home);
  LanguageBinding::BindButton(*popup.replayButton, LanguageType::replay);
  return popup;
}

FreeGoldPopup& GamePopupBuilder::BuildFreeGoldPopup(Transform& parent) {
  constexpr Vector2 kPanel{kPanelWidth, 860};
  PopupFrame frame = PopupTemplates::MakeFrame("Free Gold Popup", parent, kPanel, "Free gold");
  LanguageBinding::Bind(*frame.title, LanguageType::freeGoldTitle);
  FreeGoldPopup& popup = frame.root->AddComponent<FreeGoldPopup>();
  PopupTemplates::ZoomIn(popup, frame, kAnimDuration);
  // Of the five popups, this is the only one for which the builder sets this flag or fills
  // closeButton; the out-of-moves popup takes its frame's button as a refusal instead.
  popup.canBackClosePopup = true;
  popup.closeButton = frame.closeButton;

  Transform& panel = frame.panel->transform();
  UiFactory::MakePicture("Coin", panel, "coin", kTop, {0, -330}, {230, 230});
  UiFactory::MakePicture("Sparkle", panel, "icon_star_small", kTop, {120, -240}, {80, 80});
  popup.goldText =
      &MakeLabel("Message", panel, "", 52, {0, -540}, 150, PopupTemplates::kPanelText, false);
  popup.watchButton =
      &UiFactory::MakeButton("Watch", panel, "button_blue", "Watch", kTop, {0, -725}, kWideButton);
  // The same component is added to the out-of-moves popup's watch button, so a change to
  // ButtonWatchAds affects both popups.
  popup.watchButton->gameObject().AddComponent<ButtonWatchAds>();
  LanguageBinding::BindButton(*popup.watchButton, LanguageType::watch);
  return popup;
}

}  // namespace quadrille
