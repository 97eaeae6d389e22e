// The offline advertising service: the reward break that stands in for a rewarded video (true
// once when it runs out, false once when it is closed, a paused game meanwhile), the banner strip
// that takes no presses, and a run without ads.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/Timer.h"
#include "gameflow/AdvertisingService.h"
#include "gameflow/OfflineAdvertising.h"
#include "gameflow/RewardBreakPopup.h"
#include "scene/ScreenBuilder.h"
#include "ui/PopupIds.h"
#include "ui/PopupManager.h"
#include "ui/UiTestScene.h"

namespace quadrille {
namespace {

using Reports = std::vector<bool>;

class RewardBreakTest : public ::testing::Test, public testing::UiTestScene {
 protected:
  explicit RewardBreakTest(bool rewardBreaks = true) {
    Engine::ConstructionScope scope(engine);
    ScreenBuilder::BuildScreens();
    popups = &ScreenBuilder::BuildPopups();
    ScreenBuilder::BuildAdvertising(rewardBreaks);
    popup = dynamic_cast<RewardBreakPopup*>(popups->GetPopupById(PopupIds::REWARD_BREAK));
  }

  IAdvertisingService& Ads() { return AdvertisingService::Get(); }
  void Watch() {
    Ads().ShowRewardedVideo([this](bool completed) { reports.push_back(completed); });
  }
  // Frames of a tenth of a second keep the five-second break short to step through.
  void Run(float seconds) {
    for (float t = 0; t < seconds; t += 0.1f)
      Step(1, 0.1f);
  }

  PopupManager* popups = nullptr;
  RewardBreakPopup* popup = nullptr;
  Reports reports;
};

TEST_F(RewardBreakTest, RunsToItsEndThenReportsTrueOnce) {
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(Ads().IsRewardedVideoAvailable());
  Watch();
  EXPECT_TRUE(PopupManager::IsPopupOpen());  // the game is paused while it runs
  EXPECT_FALSE(Ads().IsRewardedVideoAvailable());

  std::set<std::string> shown;
  for (int frame = 0; frame < 100 && reports.empty(); ++frame) {
    shown.insert(popup->countdownText->text());
    Step(1, 0.1f);
  }
  EXPECT_EQ(reports, Reports{true});
  EXPECT_EQ(shown, (std::set<std::string>{"1", "2", "3", "4", "5"}));
  // The default break, after the popup has faded in.
  EXPECT_NEAR(engine.time(), OfflineAdvertising::kDefaultRewardBreakSeconds + popup->animDuration,
              0.25);
  EXPECT_FALSE(PopupManager::IsPopupOpen());

  popup->Hide(false);  // closed again while it fades out: still told once
  Run(1);
  EXPECT_EQ(reports, Reports{true});
  EXPECT_FALSE(popup->gameObject().activeSelf());
  EXPECT_TRUE(Ads().IsRewardedVideoAvailable());
}

enum class Closer { CloseButton, BackKey };

class RewardBreakClosed : public RewardBreakTest, public ::testing::WithParamInterface<Closer> {};

TEST_P(RewardBreakClosed, ClosedBeforeTheEndReportsFalseOnce) {
  Watch();
  Run(2);
  if (GetParam() == Closer::CloseButton) {
    Tap(*popup->closeButton->GetComponent<RectTransform>());
  } else {
    PressBack();  // on the menu screen: the top popup closes first
  }
  EXPECT_EQ(reports, Reports{false});
  EXPECT_FALSE(PopupManager::IsPopupOpen());
  popup->Hide(true);
  Run(6);  // the countdown does not go on behind the fade
  EXPECT_EQ(reports, Reports{false});
  EXPECT_FALSE(engine.quitRequested);
}

INSTANTIATE_TEST_SUITE_P(Closers, RewardBreakClosed,
                         ::testing::Values(Closer::CloseButton, Closer::BackKey),
                         [](const ::testing::TestParamInfo<Closer>& p) {
                           return p.param == Closer::CloseButton ? "CloseButton" : "BackKey";
                         });

TEST_F(RewardBreakTest, OneBreakAtATime) {
  Watch();
  Run(1);
  Watch();  // asked again while the first runs
  EXPECT_EQ(reports, Reports{false});
  Run(6);
  EXPECT_EQ(reports, (Reports{false, true}));
}

TEST_F(RewardBreakTest, OneBreakAtATimeWhenAskedTwiceInOneFrame) {
  // Both asks come from one delayed task, before the first break has been put on screen.
  Timer::Schedule(*popups, 0, [this] {
    Watch();
    EXPECT_FALSE(Ads().IsRewardedVideoAvailable());
    Watch();
  });
  Step();
  EXPECT_EQ(reports, Reports{false});
  Run(6);
  EXPECT_EQ(reports, (Reports{false, true}));
}

TEST_F(RewardBreakTest, TheBannerShowsAlongTheBottomAndTakesNoPresses) {
  GameObject* banner = engine.FindObject("Banner");
  ASSERT_NE(banner, nullptr);
  EXPECT_FALSE(banner->activeInHierarchy());
  Ads().Initialize();
  Ads().ShowBanner(IAdvertisingService::BannerPosition::Bottom,
                   IAdvertisingService::BannerType::Standard);
  Step();
  ASSERT_TRUE(banner->activeInHierarchy());

  const RectTransform& strip = *banner->GetComponent<RectTransform>();
  EXPECT_FLOAT_EQ(strip.rect().height, ScreenBuilder::kBannerHeight);
  Vector3 corners[4];
  strip.GetWorldCorners(corners);
  EXPECT_NEAR(corners[0].y, 0, 1e-3f);  // on the screen's bottom edge
  EXPECT_NEAR(corners[2].y, ScreenBuilder::kBannerHeight * 540 / 1080, 1e-3f);
  EXPECT_EQ(engine.eventSystem().RaycastAt({270, 20}), nullptr);

  // An interstitial shows nothing: its close comes at once.
  int closed = 0;
  Ads().ShowInterstitial([&] { ++closed; });
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(PopupManager::IsPopupOpen());
}

class NoAdsTest : public RewardBreakTest {
 protected:
  NoAdsTest() : RewardBreakTest(false) {}
};

TEST_F(NoAdsTest, NoVideoIsEverAvailableAndAskingReportsFalseAtOnce) {
  EXPECT_FALSE(Ads().IsRewardedVideoAvailable());
  Watch();
  EXPECT_EQ(reports, Reports{false});
  EXPECT_FALSE(PopupManager::IsPopupOpen());
  Ads().ShowBanner(IAdvertisingService::BannerPosition::Bottom,
                   IAdvertisingService::BannerType::Standard);
  EXPECT_EQ(engine.FindObject("Banner"), nullptr);
}

TEST(AdvertisingServiceWithoutScene, AnswersAsAServiceWithoutAds) {
  testing::SceneFixture scene;
  std::vector<bool> reports;
  EXPECT_FALSE(AdvertisingService::Get().IsRewardedVideoAvailable());
  AdvertisingService::Get().ShowRewardedVideo([&](bool done) { reports.push_back(done); });
  EXPECT_EQ(reports, std::vector<bool>{false});
}

}  // namespace
}  // namespace quadrille
