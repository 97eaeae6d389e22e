// Builds the screens and their manager, the popup manager with its general popups, and the
// advertising service with its banner strip. Each function opens its own construction scope, so
// it can be called inside the scene's or on its own (tests).
#pragma once

namespace quadrille {

class AdvertisingService;
class PopupManager;
class ScreenManager;
class Transform;

namespace ui {
class Screen;
}

// What BuildScreens made.
struct ScreenSet {
  ScreenManager* manager = nullptr;
  ui::Screen* menu = nullptr;
  ui::Screen* game = nullptr;
  ui::Screen* calendar = nullptr;
  ui::Screen* levelList = nullptr;
  ui::Screen* ranking = nullptr;
  // The game screen's object, full screen: the game's header goes under it, so it fades and
  // stops taking presses with the screen.
  Transform* gameRoot = nullptr;
};

class ScreenBuilder {
 public:
  // Sorting orders: the screens lie above the play field but under the header (50); the popups
  // above both; the banner above everything.
  static constexpr int kScreensOrder = 40;
  static constexpr int kBannerOrder = 1000;
  // The banner strip's height in canvas units (the layout is 1080 units wide; the canvas follows
  // the screen's width, so one unit is screenWidth / 1080 pixels). The board and the tray must
  // stay above it.
  static constexpr float kBannerHeight = 110.0f;
  static constexpr float kScreenFadeDuration = 0.25f;

  // The "menu" (home), "game", "calendar", level list and ranking screens on their own canvas,
  // and the ScreenManager over them. The menu shows at once.
  static ScreenSet BuildScreens();
  // The popup canvas and the PopupManager with the general popups registered: the message popup
  // (PopupIds::MESSAGE), the game's popups, the settings (PopupIds::SETTING) and the reward
  // break (PopupIds::REWARD_BREAK).
  static PopupManager& BuildPopups();
  // The AdvertisingService: with rewardBreaks (the default, --ads offline) OfflineAdvertising
  // and its banner strip (shown by ShowBanner); without (--ads none) NoAdvertising, no strip. The
  // reward break needs BuildPopups.
  static AdvertisingService& BuildAdvertising(bool rewardBreaks);
};

}  // namespace quadrille
