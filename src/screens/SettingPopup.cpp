/*
 * Connects the settings controls to the saved game data and to the game flow. Initialize puts the
 * switches in their saved positions and then listens to them; each later change goes through the
 * mute flag, SaveSwitches and the sound manager, in that order. Replay and home close the popup
 * first and then drive the GameManager, while the rate button depends only on its address.
 */
#include "screens/SettingPopup.h"

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/WebAddress.h"
#include "gameflow/AdvertisingService.h"
#include "gameflow/GameManager.h"
#include "playfield/PieceManager.h"
#include "presentation/SoundManager.h"
#include "ui/PopupIds.h"
#include "ui/PopupManager.h"
#include "ui/ScreenIds.h"
#include "ui/ScreenManager.h"
#include "ui/Switch.h"

namespace quadrille {
namespace {

void SaveSwitches(GameManager& game) {
  game.SaveData();
  // SaveData keeps nothing while a new player's first level waits for its tutorial; the sound
  // switches are the player's choice rather than progress, so over the menu (never during that
  // first level) they are written all the same, and a muted game stays muted on its next start.
  if (game.TutorialMode() && ScreenManager::Exists() && ScreenManager::Instance()->MainScreen()) {
    game.GetPlayerRecord().Save();
  }
}

}  // namespace

void SettingPopup::Initialize() {
  GameManager* game = GameManager::InstanceIfExists();
  if (game == nullptr) return;
  const DataInGame& data = game->GetDataInGame();
  if (musicSwitch != nullptr) {
    // The record stores mutes and the switch shows sound, so the flag is inverted: muteMusic true
    // gives a switch that is off. The listener is added after Setup, so OnEventMusic is not yet
    // attached while the saved position is applied.
    musicSwitch->Setup(!data.muteMusic, true);
    musicSwitch->AddUpdateSwitch([this](bool on) { OnEventMusic(on); });
  }
  if (soundSwitch != nullptr) {
    soundSwitch->Setup(!data.muteSound, true);
    soundSwitch->AddUpdateSwitch([this](bool on) { OnEventSound(on); });
  }
}

void SettingPopup::OnShowing(const PopupData&) {
  // Without a screen manager this counts as play, so the replay and home group shows.
  const bool onMenu = ScreenManager::Exists() && ScreenManager::Instance()->MainScreen();
  if (buttonPlayingObj != nullptr) buttonPlayingObj->SetActive(!onMenu);
  if (buttonMainMenuObj != nullptr) buttonMainMenuObj->SetActive(onMenu);
}

void SettingPopup::OnEventMusic(bool switchOn) {
  GameManager* game = GameManager::InstanceIfExists();
  if (game == nullptr) return;
  game->GetDataInGame().muteMusic = !switchOn;
  SaveSwitches(*game);
  // The argument picks the source, false for music and true for sound, and is the same whichever
  // way the switch went. The new state is in the flag, which is why that is written first.
  if (SoundManager* sound = SoundManager::InstanceIfExists()) sound->MuteSource(false);
}

void SettingPopup::OnEventSound(bool switchOn) {
  GameManager* game = GameManager::InstanceIfExists();
  if (game == nullptr) return;
  game->GetDataInGame().muteSound = !switchOn;
  SaveSwitches(*game);
  if (SoundManager* sound = SoundManager::InstanceIfExists()) sound->MuteSource(true);
}

void SettingPopup::OnEventLanguage() {
  Hide(false);
  if (PopupManager::Exists()) PopupManager::Instance()->Show(PopupIds::LANGUAGE);
}

void SettingPopup::OnEventReplay() {
  GameManager* game = GameManager::InstanceIfExists();
  // Hidden before the null check, so the popup closes even when there is no game to replay.
  Hide(false);
  if (game == nullptr) return;
  AdvertisingService::Get().ShowInterstitial(nullptr);
  if (PieceManager* tray = PieceManager::InstanceIfExists()) {
    // The routine runs on the tray, not on this popup, which has just been hidden.
    tray->StartRoutine(tray->VisiblePiecesInGame(false, false));
  }
  game->ReplayGame();
  const LevelData* level = game->GetCurrentLevelData();
  // Challenge mode is tested first, so it restarts as a challenge even if a level is set. A
  // missing level takes the same branch, which keeps level->id from being read through null.
  if (game->GetGameMode() == GameMode::CHALLENGE || level == nullptr) {
    game->PlayGameChallenge();
  } else {
    game->PlayGameSelectLevel(level->id);
  }
}

void SettingPopup::OnEventHome() {
  GameManager* game = GameManager::InstanceIfExists();
  Hide(false);
  if (game == nullptr) return;
  game->GoHome();
  if (ScreenManager* screens = ScreenManager::InstanceIfExists()) {
    // The mode is read after GoHome, so the screen chosen depends on the mode as that call leaves
    // it.
    screens->Show(game->GetGameMode() == GameMode::DAILY ? ScreenIds::CALENDAR : ScreenIds::MENU);
  }
}

void SettingPopup::OnEventRate() {
  if (!WebAddress::IsWebAddress(rateURL)) {
    Log::Warning("[SettingPopup] The rate address \"" + rateURL +
                 "\" is not an http or https address; nothing is opened");
    return;
  }
  if (!Application::OpenURL(rateURL)) {
    Log::Warning("[SettingPopup] This platform cannot open the rate address " + rateURL);
  }
}

}  // namespace quadrille
