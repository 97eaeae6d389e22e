// The popups that open and end a game, in the game's own scene: the win popup pays its reward
// once and moves on, the out-of-moves popup sells or gives a new tray or ends the game, the
// game-over popup forgets the ended game, the free-gold popup pays only for a finished reward
// break, the video buttons follow the advertising service, and the targets popup presents the
// goals of a level as it starts.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/MemoryPreferencesStore.h"
#include "engine/PlatformEvent.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "gameflow/ButtonWatchAds.h"
#include "gameflow/FreeGoldPopup.h"
#include "gameflow/GameManager.h"
#include "gameflow/GameOverPopup.h"
#include "gameflow/OutOfMovePopup.h"
#include "gameflow/RewardBreakPopup.h"
#include "gameflow/TargetPopup.h"
#include "gameflow/WinPopup.h"
#include "levels/LevelData.h"
#include "levels/ScoreTimeTarget.h"
#include "levels/TargetUI.h"
#include "playfield/PlayingManager.h"
#include "scene/SceneBuilder.h"
#include "scene/ScreenBuilder.h"
#include "support/LevelFixture.h"
#include "ui/PopupIds.h"
#include "ui/PopupManager.h"
#include "ui/ScreenIds.h"
#include "ui/ScreenManager.h"

namespace quadrille {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr const char* kChallengeProgress = "LevelProgress_0_2";

// A player past the tutorial, with the gold, progress and challenge scores given.
struct Player {
  int gold = 200;
  int lastLevel = 0;
  int currentScoreChallenge = 0;
  int bestScoreChallenge = 0;
};

class GamePopupsTest : public ::testing::Test {
 protected:
  // The game's scene with its screens, started at start ("challenge", "level:N"), run until the
  // game is under way.
  void Start(const std::string& start, const Player& player = {}, const std::string& ads = "",
             float settle = 2.0f) {
    nlohmann::json record = {{"gold", player.gold},
                             {"lastLevel", player.lastLevel},
                             {"currentScoreChallenge", player.currentScoreChallenge},
                             {"bestScoreChallenge", player.bestScoreChallenge},
                             {"tutorial", false}};
    store.SetString("DataInGame", record.dump());
    EngineServices services;
    services.prefs = &store;
    EngineOptions options;
    options.resourcesFolder = QUADRILLE_TEST_RESOURCES;
    options.seed = 5;
    engine = std::make_unique<Engine>(services, options);
    SceneOptions scene{start};
    if (!ads.empty()) scene.ads = ads;
    std::string error;
    ASSERT_TRUE(SceneBuilder::Build(*engine, scene, &error)) << error;
    if (!levelOneText.empty()) testing::UseLevelText(0, levelOneText);
    {
      Engine::ConstructionScope scope(*engine);
      ScreenBuilder::BuildScreens();
    }
    // By default until the tray is dealt and, in a level, the targets popup has come and gone.
    Wait(settle);
    game = GameManager::Instance();
    popups = PopupManager::Instance();
  }

  void Wait(float seconds, float frame = kFrame) { WaitUntil(engine->time() + seconds, frame); }
  void WaitUntil(double time, float frame = kFrame) {
    while (engine->time() < time - 1e-6)
      engine->Frame(frame);
  }
  bool WaitFor(const std::function<bool()>& done, float seconds) {
    const double until = engine->time() + seconds;
    while (!done() && engine->time() < until)
      engine->Frame(kFrame);
    return done();
  }

  // Pressed in one frame and released in the next, where the button lies on the screen.
  void Tap(const Button& button) {
    Vector3 corners[4];
    button.GetComponent<RectTransform>()->GetWorldCorners(corners);
    const Vector3 middle = (corners[0] + corners[2]) * 0.5f;
    const Vector3 screen = Camera::main()->WorldToScreenPoint(middle);
    const float y = static_cast<float>(engine->screenHeight()) - screen.y;
    engine->Frame(kFrame, {{PlatformEvent::Type::PointerDown, screen.x, y}});
    engine->Frame(kFrame, {{PlatformEvent::Type::PointerUp, screen.x, y}});
  }

  template <class T>
  T& PopupOf(const std::string& id) {
    T* popup = dynamic_cast<T*>(popups->GetPopupById(id));
    EXPECT_NE(popup, nullptr) << id;
    return *popup;
  }
  bool IsOpen(const std::string& id) const {
    return std::find(popups->PopupOpen.begin(), popups->PopupOpen.end(), id) !=
           popups->PopupOpen.end();
  }
  // Opens a popup and waits for its zoom to end, as a player would.
  void Open(const std::string& id) {
    popups->Show(id);
    Wait(0.4f);
  }
  int Gold() const { return game->GetDataInGame().gold; }
  bool CanClickPiece() const { return PlayingManager::Instance()->CanClickPiece; }
  // What the store holds of the player's record.
  nlohmann::json Stored() { return nlohmann::json::parse(store.GetString("DataInGame", "{}")); }

  // The reward break that a watch button opened: run to its end, or closed early.
  void FinishBreak() {
    ASSERT_TRUE(IsOpen(PopupIds::REWARD_BREAK));
    Wait(6.0f, 0.1f);
  }
  void CloseBreak() {
    ASSERT_TRUE(IsOpen(PopupIds::REWARD_BREAK));
    Wait(1.0f, 0.1f);
    Tap(*PopupOf<RewardBreakPopup>(PopupIds::REWARD_BREAK).closeButton);
    Wait(6.0f, 0.1f);
  }

  // Reaches the score a score-and-time level asks for: the level is won, and 1.7 s later the
  // win popup has zoomed in.
  void WinLevel() {
    auto* goal = dynamic_cast<ScoreTimeTarget*>(game->GetCurrentLevelData()->targets.at(0).get());
    ASSERT_NE(goal, nullptr);
    game->UpdateScore(goal->scoreRequest);
    ASSERT_TRUE(game->IsWinGame());
    ASSERT_TRUE(WaitFor([&] { return IsOpen(PopupIds::WIN); }, 2.0f));
    Wait(0.4f);
  }

  // The game runs out of moves and the offer has zoomed in.
  void RunOutOfMoves() {
    game->ResultGame(true);
    ASSERT_TRUE(IsOpen(PopupIds::OUT_OF_MOVE));
    Wait(0.4f);
  }

  MemoryPreferencesStore store;
  std::unique_ptr<Engine> engine;
  GameManager* game = nullptr;
  PopupManager* popups = nullptr;
  // Played as level 1 in place of its file, when set.
  std::string levelOneText;
};

// ---- the win popup -------------------------------------------------------------------------

struct WinCase {
  const char* name;
  int level;      // 1-based, the level won (for the first time)
  int lastLevel;  // before the win
  bool lastOfAll;
  int next;  // the index of the level the claim starts
};
void PrintTo(const WinCase& c, std::ostream* os) {
  *os << c.name;
}

class WinClaim : public GamePopupsTest, public ::testing::WithParamInterface<WinCase> {};

TEST_P(WinClaim, PaysOnceAndMovesOnAfterTheFirstPress) {
  const WinCase& c = GetParam();
  Start("level:" + std::to_string(c.level), {.gold = 50, .lastLevel = c.lastLevel});
  WinLevel();
  WinPopup& win = PopupOf<WinPopup>(PopupIds::WIN);
  EXPECT_EQ(win.levelCompleteText->text(), "Level " + std::to_string(c.level));
  EXPECT_EQ(win.goldRewardText->text(), "5");
  EXPECT_TRUE(game->IsWinGameAnimation());

  Tap(*win.claimButton);
  const double claimed = engine->time();
  Wait(0.3f);
  Tap(*win.claimButton);  // pays nothing more, and does not put the next level off
  EXPECT_FALSE(game->IsWinGameAnimation());
  const LevelData* won = game->GetCurrentLevelData();
  WaitUntil(claimed + WinPopup::kNextLevelDelay - 0.05);
  EXPECT_EQ(game->GetCurrentLevelData(), won);
  EXPECT_TRUE(IsOpen(PopupIds::WIN));

  WaitUntil(claimed + WinPopup::kNextLevelDelay + 0.05);
  EXPECT_FALSE(IsOpen(PopupIds::WIN));
  if (c.lastOfAll) {
    EXPECT_TRUE(game->OutRangeLevel());
    EXPECT_EQ(ScreenManager::Instance()->CurrentScreenId(), ScreenIds::MENU);
    EXPECT_EQ(game->GetCurrentLevelData(), won);
  } else {
    EXPECT_EQ(game->GetGameMode(), GameMode::LEVEL);
    EXPECT_EQ(game->GetCurrentLevelData()->id, c.next);
    EXPECT_TRUE(IsOpen(PopupIds::TARGETS));
  }
  Wait(1.0f);  // every coin has landed
  EXPECT_EQ(Gold(), 55);
  EXPECT_EQ(Stored()["gold"], 55);
}

INSTANTIATE_TEST_SUITE_P(Levels, WinClaim,
                         ::testing::Values(WinCase{"FirstLevel", 1, 0, false, 1},
                                           WinCase{"LastLevel", 132, 131, true, 131},
                                           // Won out of order: named by its own number; the
                                           // claim goes on with the next level not yet won.
                                           WinCase{"LevelAheadOfTheNext", 3, 0, false, 1}),
                         [](const ::testing::TestParamInfo<WinCase>& p) { return p.param.name; });

// ---- the out-of-moves popup ---------------------------------------------------------------

struct BuyCase {
  const char* name;
  int gold;
  bool bought;
};
void PrintTo(const BuyCase& c, std::ostream* os) {
  *os << c.name;
}

class OutOfMoveBuy : public GamePopupsTest, public ::testing::WithParamInterface<BuyCase> {};

TEST_P(OutOfMoveBuy, SpendsThePriceAndDealsATrayOnlyWhenThePlayerCanPay) {
  const BuyCase& c = GetParam();
  Start("challenge", {.gold = c.gold});
  RunOutOfMoves();
  OutOfMovePopup& offer = PopupOf<OutOfMovePopup>(PopupIds::OUT_OF_MOVE);
  EXPECT_EQ(offer.goldText->text(), "100");
  EXPECT_FALSE(CanClickPiece());

  Tap(*offer.goldButton);
  Wait(0.1f);
  // Too little gold: the counter pulses.
  EXPECT_EQ(game->GetWallet().goldContainer->transform().localScale().x > 1.01f, !c.bought);
  Wait(0.5f);
  EXPECT_EQ(Gold(), c.bought ? c.gold - 100 : c.gold);
  EXPECT_EQ(Stored()["gold"], c.bought ? c.gold - 100 : c.gold);
  EXPECT_EQ(IsOpen(PopupIds::OUT_OF_MOVE), !c.bought);
  EXPECT_EQ(CanClickPiece(), c.bought);  // the new tray gives the pieces back
  EXPECT_EQ(game->GetCountOutOfMove(), 1);
  EXPECT_FALSE(game->IsGameOver());
}

INSTANTIATE_TEST_SUITE_P(Gold, OutOfMoveBuy,
                         ::testing::Values(BuyCase{"Exactly", 100, true},
                                           BuyCase{"Plenty", 500, true},
                                           BuyCase{"OneShort", 99, false}),
                         [](const ::testing::TestParamInfo<BuyCase>& p) { return p.param.name; });

TEST_F(GamePopupsTest, OutOfMoveVideoRescuesOnlyWhenTheBreakRunsToItsEnd) {
  Start("challenge", {.gold = 99});
  RunOutOfMoves();
  OutOfMovePopup& offer = PopupOf<OutOfMovePopup>(PopupIds::OUT_OF_MOVE);
  Tap(*offer.goldButton);  // too little gold; the video still rescues
  Wait(0.7f);

  Tap(*offer.watchButton);
  CloseBreak();
  EXPECT_TRUE(IsOpen(PopupIds::OUT_OF_MOVE));
  EXPECT_FALSE(CanClickPiece());

  Tap(*offer.watchButton);
  FinishBreak();
  EXPECT_FALSE(IsOpen(PopupIds::OUT_OF_MOVE));
  EXPECT_TRUE(CanClickPiece());
  EXPECT_EQ(Gold(), 99);
  EXPECT_FALSE(game->IsGameOver());
}

TEST_F(GamePopupsTest, RefusingTheOfferEndsTheGameATenthOfASecondLater) {
  Start("challenge");
  RunOutOfMoves();
  Tap(*PopupOf<OutOfMovePopup>(PopupIds::OUT_OF_MOVE).refuseButton);
  EXPECT_FALSE(IsOpen(PopupIds::OUT_OF_MOVE));
  Wait(0.05f);
  EXPECT_FALSE(game->IsGameOver());
  EXPECT_TRUE(WaitFor([&] { return game->IsGameOver(); }, 0.07f));
  EXPECT_FALSE(CanClickPiece());
  EXPECT_EQ(Gold(), 200);
}

// ---- the video buttons ----------------------------------------------------------------------

struct WatchCase {
  const char* name;
  const char* popup;
};
void PrintTo(const WatchCase& c, std::ostream* os) {
  *os << c.name;
}

class WatchButton : public GamePopupsTest, public ::testing::WithParamInterface<WatchCase> {
 protected:
  Button& WatchButtonOf(const std::string& id) {
    if (id == PopupIds::OUT_OF_MOVE) return *PopupOf<OutOfMovePopup>(id).watchButton;
    return *PopupOf<FreeGoldPopup>(id).watchButton;
  }
};

TEST_P(WatchButton, FollowsTheVideosAvailability) {
  const WatchCase& c = GetParam();
  Start("challenge");
  if (std::string(c.popup) == PopupIds::OUT_OF_MOVE) {
    RunOutOfMoves();
  } else {
    Open(c.popup);
  }
  Button& watch = WatchButtonOf(c.popup);
  EXPECT_TRUE(watch.interactable);

  Tap(watch);
  EXPECT_TRUE(IsOpen(PopupIds::REWARD_BREAK));
  EXPECT_FALSE(watch.interactable);  // a double press cannot ask for a second video
  Wait(ButtonWatchAds::kPressPause + 0.1f);
  EXPECT_FALSE(watch.interactable);  // no video is ready while the break runs
  CloseBreak();
  EXPECT_TRUE(watch.interactable);  // ready again once the break has gone
}

INSTANTIATE_TEST_SUITE_P(Ads, WatchButton,
                         ::testing::Values(WatchCase{"OutOfMove", PopupIds::OUT_OF_MOVE},
                                           WatchCase{"FreeGold", FreeGoldPopup::kPopupId}),
                         [](const ::testing::TestParamInfo<WatchCase>& p) { return p.param.name; });

TEST_F(GamePopupsTest, WithoutAdsTheWatchButtonsStayOff) {
  Start("challenge", {}, "none");
  RunOutOfMoves();
  Button& offerWatch = *PopupOf<OutOfMovePopup>(PopupIds::OUT_OF_MOVE).watchButton;
  EXPECT_FALSE(offerWatch.interactable);
  Tap(offerWatch);
  EXPECT_TRUE(IsOpen(PopupIds::OUT_OF_MOVE));
  EXPECT_FALSE(IsOpen(PopupIds::REWARD_BREAK));

  Open(FreeGoldPopup::kPopupId);
  Button& freeWatch = *PopupOf<FreeGoldPopup>(FreeGoldPopup::kPopupId).watchButton;
  Wait(1.0f);
  EXPECT_FALSE(freeWatch.interactable);
  EXPECT_FALSE(offerWatch.interactable);
}

// ---- the free-gold popup --------------------------------------------------------------------

TEST_F(GamePopupsTest, FreeGoldPaysTwentyFiveAfterAFinishedBreakOnly) {
  Start("challenge", {.gold = 10});
  Open(FreeGoldPopup::kPopupId);
  FreeGoldPopup& free = PopupOf<FreeGoldPopup>(FreeGoldPopup::kPopupId);
  EXPECT_NE(free.goldText->text().find(" 25 "), std::string::npos) << free.goldText->text();

  Tap(*free.watchButton);
  CloseBreak();
  EXPECT_EQ(Gold(), 10);

  Tap(*free.watchButton);
  FinishBreak();
  Wait(1.0f);  // the coins fly to the counter
  EXPECT_EQ(Gold(), 35);
  EXPECT_EQ(Stored()["gold"], 35);
  EXPECT_TRUE(IsOpen(FreeGoldPopup::kPopupId));  // the player closes it, or watches again
}

// ---- the game-over popup --------------------------------------------------------------------

TEST_F(GamePopupsTest, ChallengeGameOverShowsTheScoreAndForgetsTheGame) {
  Start("challenge", {.currentScoreChallenge = 340, .bestScoreChallenge = 900});
  game->GetLevelChallenge().SaveLevelProgress();
  ASSERT_FALSE(store.GetString(kChallengeProgress, "").empty());

  game->GameOver();
  ASSERT_TRUE(WaitFor([&] { return IsOpen(PopupIds::GAME_OVER); }, 5.0f));
  GameOverPopup& over = PopupOf<GameOverPopup>(PopupIds::GAME_OVER);
  EXPECT_EQ(over.scoreText->text(), "340");
  EXPECT_EQ(over.bestScoreText->text(), "Best Score: 900");
  EXPECT_TRUE(over.challengeObj->activeSelf());
  EXPECT_FALSE(over.targetObj->activeSelf());
  EXPECT_EQ(Stored()["currentScoreChallenge"], 0);
  EXPECT_EQ(Stored()["bestScoreChallenge"], 900);
  EXPECT_EQ(store.GetString(kChallengeProgress, "x"), "");

  Wait(0.4f);
  Tap(*over.replayButton);  // a fresh challenge
  EXPECT_FALSE(IsOpen(PopupIds::GAME_OVER));
  EXPECT_FALSE(game->IsGameOver());
  EXPECT_EQ(game->GetCurrentScore(), 0);
}

TEST_F(GamePopupsTest, LevelGameOverShowsWhatWasAskedAndForgetsTheSavedBoard) {
  Start("level:2", {.lastLevel = 5, .currentScoreChallenge = 120});
  LevelData& level = *game->GetCurrentLevelData();
  level.SaveLevelProgress();
  const std::string progress = level.GetPrefabName("LevelProgress_");
  ASSERT_FALSE(store.GetString(progress, "").empty());

  game->GameOver();
  ASSERT_TRUE(WaitFor([&] { return IsOpen(PopupIds::GAME_OVER); }, 5.0f));
  GameOverPopup& over = PopupOf<GameOverPopup>(PopupIds::GAME_OVER);
  EXPECT_EQ(over.levelText->text(), "Level 2");
  EXPECT_EQ(over.scoreTimeRequestText->text(), game->GetScoreTimeRequest());
  EXPECT_FALSE(over.scoreTimeRequestText->text().empty());
  EXPECT_TRUE(over.targetObj->activeSelf());
  EXPECT_TRUE(over.scoreTimeObj->activeSelf());
  EXPECT_FALSE(over.challengeObj->activeSelf());
  EXPECT_EQ(store.GetString(progress, "x"), "");
  EXPECT_EQ(Stored()["currentScoreChallenge"], 120);  // a level leaves the challenge alone

  Wait(0.4f);
  Tap(*over.replayButton);  // the same level, from its file
  EXPECT_EQ(game->GetCurrentLevelData(), &level);
  EXPECT_FALSE(game->IsGameOver());
  EXPECT_TRUE(IsOpen(PopupIds::TARGETS));
}

// ---- the targets popup, and goal displays that travel -------------------------------------

// A level whose file is replaced, through its saved progress, by the same board with collect
// goals: two still to meet and one met already (which gets no display).
std::string CollectLevelProgress() {
  std::ifstream file(std::string(QUADRILLE_TEST_RESOURCES) + "/DataFile/Normal/level_1.json");
  std::stringstream text;
  text << file.rdbuf();
  nlohmann::ordered_json level = nlohmann::ordered_json::parse(text.str());
  const nlohmann::json goals = {{"private_ad",
                                 {{{"collectID", 7000},
                                   {"numComplete", 6},
                                   {"numCollectOnBoard", 0},
                                   {"numCollectOnPiece", 6},
                                   {"collectStatusOtherBlock", false}},
                                  {{"collectID", 9000},
                                   {"numComplete", 0},
                                   {"numCollectOnBoard", 0},
                                   {"numCollectOnPiece", 0},
                                   {"collectStatusOtherBlock", false}},
                                  {{"collectID", 10000},
                                   {"numComplete", 3},
                                   {"numCollectOnBoard", 0},
                                   {"numCollectOnPiece", 0},
                                   {"collectStatusOtherBlock", false}}}}};
  level["targetType"] = 0;
  level["targetData"] = goals.dump();
  return level.dump();
}

TEST_F(GamePopupsTest, TargetsPopupShowsTheScoreAskedAndTheTime) {
  Start("level:1", {}, "", 0.3f);
  ASSERT_TRUE(IsOpen(PopupIds::TARGETS));
  TargetPopup& targets = PopupOf<TargetPopup>(PopupIds::TARGETS);
  const auto& goal =
      dynamic_cast<const ScoreTimeTarget&>(*game->GetCurrentLevelData()->targets.at(0));
  EXPECT_EQ(targets.titleText->text(), "Level 1");
  EXPECT_TRUE(targets.scoreTimeObj->activeSelf());
  EXPECT_EQ(targets.scoreRequestText->text(), std::to_string(goal.scoreRequest));
  EXPECT_EQ(targets.timeText->text(), std::to_string(goal.timeRemain) + "s");
  EXPECT_TRUE(targets.goalsRect->transform().children().empty());
  EXPECT_TRUE(WaitFor([&] { return !IsOpen(PopupIds::TARGETS); }, 1.2f));
}

TEST_F(GamePopupsTest, CollectGoalsStartInTheTargetsPopupAndEndInTheGameOverPopup) {
  levelOneText = CollectLevelProgress();
  Start("level:1", {}, "", 0.3f);
  TargetPopup& targets = PopupOf<TargetPopup>(PopupIds::TARGETS);
  EXPECT_FALSE(targets.scoreTimeObj->activeSelf());
  const std::vector<TargetUI*> displays = game->GetTargetUIs();
  ASSERT_EQ(displays.size(), 2u);  // the goal met already has none
  for (TargetUI* display : displays)
    EXPECT_EQ(display->transform().parent(), &targets.goalsRect->transform());

  Wait(1.2f);  // the goals have moved to the header
  EXPECT_FALSE(IsOpen(PopupIds::TARGETS));
  for (TargetUI* display : displays)
    EXPECT_EQ(display->transform().parent(), game->GetHeaderView().targetContainer);

  game->GameOver();
  ASSERT_TRUE(WaitFor([&] { return IsOpen(PopupIds::GAME_OVER); }, 5.0f));
  GameOverPopup& over = PopupOf<GameOverPopup>(PopupIds::GAME_OVER);
  EXPECT_TRUE(over.targetContainer->gameObject().activeSelf());
  EXPECT_FALSE(over.scoreTimeObj->activeSelf());
  for (TargetUI* display : displays) {
    EXPECT_EQ(display->transform().parent(), over.targetContainer);
    EXPECT_FLOAT_EQ(display->transform().localScale().x, 1.0f);
  }
  EXPECT_EQ(displays[0]->numCompleteText->text(), "6");
  EXPECT_EQ(displays[1]->numCompleteText->text(), "3");
}

}  // namespace
}  // namespace quadrille
