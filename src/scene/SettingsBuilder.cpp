/*
 * Builds the settings popup on the shared popup frame: two switch rows, two wide buttons, and a
 * group of buttons at the bottom. That group is made twice in the same place, once for play and
 * once for the menu, and both are handed to SettingPopup. Presses reach the popup through
 * listeners that hold a reference to it. MakeSwitch can also be used by other builders, as it
 * needs just a parent and a position.
 */
#include "scene/SettingsBuilder.h"

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "localization/LanguageText.h"
#include "scene/Anchors.h"
#include "scene/MenuBuilder.h"
#include "scene/PopupTemplates.h"
#include "scene/UiFactory.h"
#include "screens/SettingPopup.h"
#include "ui/SoundButton.h"
#include "ui/Switch.h"

// The build's store page address (CMake's QUADRILLE_RATE_URL); a placeholder otherwise.
#ifndef QUADRILLE_RATE_URL
#define QUADRILLE_RATE_URL "https://example.com/quadrille"
#endif

namespace quadrille {
namespace {

using namespace anchor;

// Row positions are middles measured from the panel's middle, so with a height of 1110 the panel
// reaches from 555 down to -555.
constexpr Vector2 kPanel{880, 1110};
// Rows from the panel's middle: the two switches, then the language and rate buttons, then
// the group of the place the popup was opened from.
constexpr float kMusicY = 312;
constexpr float kSoundY = 172;
constexpr float kLanguageY = 22;
// The wide buttons are 130 high. Language covers 87 to -43 and this one -55 to -185, which leaves
// 12 between them.
constexpr float kRateY = -120;
// The group is 255 high and so reaches from -192.5 to -447.5, just under the rate button's lower
// edge at -185. Moving one of these rows means checking its neighbours.
constexpr float kGroupY = -320;
constexpr Vector2 kSwitchSize{180, 100};
constexpr float kSwitchX = 230;
constexpr float kRowIconX = -300;
constexpr float kRowIconSize = 96;
constexpr Vector2 kWideButton{620, 130};
constexpr float kWideIconSize = 80;
constexpr float kRoundSize = 170;
// Measured from middle to middle: each button is placed half of this, 125, to its side, which
// leaves 80 between two buttons 170 wide.
constexpr float kRoundApart = 250;
constexpr int kRowTextSize = 56;

// A switch row's symbol and name on the panel's left.
void MakeRowLabel(Transform& panel, const char* name, const char* icon, LanguageType key, float y) {
  // The disc is made after the symbol and would cover it, so it is moved to sibling index 0, where
  // it is drawn first.
  UiFactory::MakePicture(std::string(name) + " Icon", panel, icon, kCentre, {kRowIconX, y},
                         {kRowIconSize, kRowIconSize});
  // The symbols are white for buttons; on the light panel they sit on a blue disc.
  UiFactory::MakePicture(std::string(name) + " Disc", panel, "button_round_blue", kCentre,
                         {kRowIconX, y - 2}, {kRowIconSize * 1.3f, kRowIconSize * 1.38f})
      .transform()
      .SetSiblingIndex(0);
  // The label reaches from -210 to 130, between the disc, which ends near -238, and the switch,
  // which begins at 140. A wider label would run under the switch.
  UiFactory::MakeText(std::string(name) + " Label", panel, "", kRowTextSize, kCentre, {-40, y},
                      {340, 100}, TextAnchor::MiddleLeft, true, PopupTemplates::kPanelText)
      .gameObject()
      .AddComponent<LanguageText>(key);
}

// A wide button with a symbol at its left and a label.
Button& MakeWideButton(const char* name, Transform& panel, const char* sprite, const char* icon,
                       LanguageType label, float y) {
  Button& button = UiFactory::MakeButton(name, panel, sprite, "", kCentre, {0, y}, kWideButton);
  // The symbol's middle is 80 from the button's left edge, so it covers 40 to 120.
  UiFactory::MakePicture(std::string(name) + " Icon", button.transform(), icon, {0, 0.5f},
                         {kWideIconSize * 0.5f + 40, 5}, {kWideIconSize, kWideIconSize});
  // The button was made with an empty label, which is moved right and narrowed to 620 - 80 - 100 =
  // 440. It then covers 130 to 570 of the button and stays clear of the symbol. The search
  // includes inactive children, and LanguageText supplies the words.
  if (Text* text = button.gameObject().GetComponentInChildren<Text>(true)) {
    RectTransform* rect = text->GetComponent<RectTransform>();
    rect->SetAnchoredPosition({kWideIconSize * 0.5f, 6});
    rect->SetSizeDelta({kWideButton.x - kWideIconSize - 100, kWideButton.y});
    text->gameObject().AddComponent<LanguageText>(label);
  }
  return button;
}

}  // namespace

std::string SettingsBuilder::RateAddress() {
  return QUADRILLE_RATE_URL;
}

// Makes a switch from two pictures that fill the same rectangle, so its state shows by which of
// them is switched on. The whole rectangle is the button, not the pictures.
Switch& SettingsBuilder::MakeSwitch(const char* name, Transform& parent, float x, float y) {
  RectTransform& rect = UiFactory::MakeRect(name, parent, kCentre, {x, y}, kSwitchSize);
  GameObject& object = rect.gameObject();
  Switch& toggle = object.AddComponent<Switch>();
  Image& on =
      UiFactory::MakeImage("On", rect.transform(), "switch_on", kCentre, {0, 0}, kSwitchSize);
  Image& off =
      UiFactory::MakeImage("Off", rect.transform(), "switch_off", kCentre, {0, 0}, kSwitchSize);
  on.preserveAspect = true;
  off.preserveAspect = true;
  toggle.onObj = &on.gameObject();
  toggle.offObj = &off.gameObject();
  Button& button = object.AddComponent<Button>();
  object.AddComponent<SoundButton>();
  // The capture refers to the component itself, not to the local name, so it stays valid after
  // this function returns. Switch and button share one object and so go together.
  button.onClick.AddListener([&toggle] { toggle.OnEventClicked(); });
  return toggle;
}

// Makes the popup under parent, normally the popup canvas. The caller still has to register it
// with the popup manager.
SettingPopup& SettingsBuilder::Build(Transform& parent) {
  // The title is left empty because the LanguageText added next sets it in the chosen language.
  PopupFrame frame = PopupTemplates::MakeFrame("Setting Popup", parent, kPanel, "");
  frame.title->gameObject().AddComponent<LanguageText>(LanguageType::settingTitle);
  SettingPopup& popup = frame.root->AddComponent<SettingPopup>();
  PopupTemplates::ZoomIn(popup, frame, kAnimDuration);
  popup.canBackClosePopup = true;
  popup.rateURL = RateAddress();
  // Listeners here hold a reference to the popup, which sits on the frame's root above all its
  // buttons, so it lasts as long as they do.
  frame.closeButton->onClick.AddListener([&popup] { popup.Hide(true); });

  Transform& panel = frame.panel->transform();
  MakeRowLabel(panel, "Music", "icon_music_on", LanguageType::music, kMusicY);
  popup.musicSwitch = &MakeSwitch("Music Switch", panel, kSwitchX, kMusicY);
  MakeRowLabel(panel, "Sound", "icon_sound_on", LanguageType::sound, kSoundY);
  popup.soundSwitch = &MakeSwitch("Sound Switch", panel, kSwitchX, kSoundY);

  MakeWideButton("Language", panel, "button_blue", "icon_language", LanguageType::language,
                 kLanguageY)
      .onClick.AddListener([&popup] { popup.OnEventLanguage(); });
  MakeWideButton("Rate", panel, "button", "icon_rate", LanguageType::rateUsTitle, kRateY)
      .onClick.AddListener([&popup] { popup.OnEventRate(); });

  // During play: start again, or leave.
  GameObject& playing = UiFactory::MakeRect("Playing Buttons", panel, kCentre, {0, kGroupY},
                                            {kPanel.x, kRoundSize * 1.5f})
                            .gameObject();
  MenuBuilder::MakeRoundButton("Replay", playing.transform(), "button_round_green", "icon_restart",
                               LanguageType::replay, -kRoundApart / 2, 20, 0.5f, kRoundSize,
                               PopupTemplates::kPanelText)
      .onClick.AddListener([&popup] { popup.OnEventReplay(); });
  MenuBuilder::MakeRoundButton("Home", playing.transform(), "button_round_blue", "icon_home",
                               LanguageType::home, kRoundApart / 2, 20, 0.5f, kRoundSize,
                               PopupTemplates::kPanelText)
      .onClick.AddListener([&popup] { popup.OnEventHome(); });
  // Both groups are left switched on here and lie in the same place, so the popup has to hide one
  // of them when it opens.
  popup.buttonPlayingObj = &playing;

  // Over the menu: nothing to leave, so the popup only closes.
  GameObject& mainMenu = UiFactory::MakeRect("Menu Buttons", panel, kCentre, {0, kGroupY},
                                             {kPanel.x, kRoundSize * 1.5f})
                             .gameObject();
  Button& done = UiFactory::MakeButton("Done", mainMenu.transform(), "button_blue", "", kCentre,
                                       {0, 0}, {460, 140});
  // The label is used without a null check, so MakeButton has to give the button a Text even when
  // the given string is empty.
  done.gameObject().GetComponentInChildren<Text>(true)->gameObject().AddComponent<LanguageText>(
      LanguageType::continue_);
  done.onClick.AddListener([&popup] { popup.Hide(true); });
  popup.buttonMainMenuObj = &mainMenu;
  return popup;
}

}  // namespace quadrille
