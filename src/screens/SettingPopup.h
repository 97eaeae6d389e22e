// The settings popup ("setting"): the music and sound switches, the language and rate buttons,
// and one of two button groups: replay and home while a game is played, the menu's own group
// when it is opened over the menu.
#pragma once

#include <string>

#include "ui/Popup.h"

namespace quadrille {

class GameObject;
class Switch;

class SettingPopup : public Popup {
 public:
  using Popup::Hide;
  using Popup::OnShowing;

  Switch* musicSwitch = nullptr;
  Switch* soundSwitch = nullptr;
  // The store page the rate button opens. The scene sets it from the build's setting; only an
  // http or https address is ever handed to the system.
  std::string rateURL = "https://example.com/quadrille";
  GameObject* buttonPlayingObj = nullptr;   // replay and home, shown during play
  GameObject* buttonMainMenuObj = nullptr;  // shown over the menu

  // Once, when the popup manager registers the popup: the switches take the saved flags.
  void Initialize() override;
  // Chooses the button group by whether the menu is the current screen.
  void OnShowing(const PopupData& inData) override;

  void OnEventMusic(bool switchOn);
  void OnEventSound(bool switchOn);
  void OnEventLanguage();
  // Starts the game in play again from its beginning: a new challenge, or the same numbered or
  // daily level.
  void OnEventReplay();
  // Leaves the game: to the calendar from a daily level, else to the menu.
  void OnEventHome();
  // Opens the store page, when the address is a web address; else logs why not.
  void OnEventRate();
};

}  // namespace quadrille
