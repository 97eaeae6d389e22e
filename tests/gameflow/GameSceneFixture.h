// The game's own scene for the game-flow tests: SceneBuilder on an in-memory store that outlives
// the engine (so a test can restart the game on it), a recording audio device, a fixed date, and
// helpers that step frames, put stand-in popups under the game's popup ids, and read back the
// stored player record. The result popups (targets, win, out of moves, game over) have tests of
// their own: here they are taken out, so each test says which of them it plays with (a stand-in
// that records how it was opened) and which it leaves out to see the game go on without it.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "engine/AudioClip.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/JsonRecord.h"
#include "engine/MemoryPreferencesStore.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "gameflow/DataInGame.h"
#include "gameflow/GameManager.h"
#include "scene/SceneBuilder.h"
#include "support/FakeAudioBackend.h"
#include "ui/Popup.h"
#include "ui/PopupManager.h"

namespace quadrille::testing {

// A popup that only remembers how it was opened.
class StandInPopup : public Popup {
 public:
  using Popup::OnShowing;
  int timesShown = 0;
  PopupData lastData;
  void OnShowing(const PopupData& inData) override {
    ++timesShown;
    lastData = inData;
  }
};

class GameScene {
 public:
  static constexpr float kFrame = 1.0f / 60.0f;
  static constexpr const char* kToday = "2024-03-15";

  MemoryPreferencesStore store;
  FakeAudioBackend audio;
  std::unique_ptr<Engine> engine;

  // Builds the scene (a new engine on the same store, as a restart of the game makes), without
  // stepping a frame: the first frame starts the requested game.
  void Build(const std::string& start, const std::string& today = kToday) {
    engine.reset();
    EngineServices services;
    services.prefs = &store;
    services.audio = &audio;
    EngineOptions options;
    options.resourcesFolder = QUADRILLE_TEST_RESOURCES;
    options.seed = 7;
    options.today = today;
    engine = std::make_unique<Engine>(services, options);
    std::string error;
    ASSERT_TRUE(SceneBuilder::Build(*engine, SceneOptions{start, "none"}, &error)) << error;
    for (const char* id : {"targets", "win", "outofmove", "gameOver"})
      RemovePopup(id);
  }
  // Builds and runs the first frame.
  void Start(const std::string& start, const std::string& today = kToday) {
    Build(start, today);
    Frame();
  }

  // A player who has been here before: the tutorial is done, with this much gold.
  void StoreReturningPlayer(int gold = 200) {
    DataInGame record;
    record.tutorial = false;
    record.gold = gold;
    record.rewardIndex = -1;
    store.SetString("DataInGame", JsonRecord::ToJson(record));
  }
  // The record as the store holds it; absent members keep a fresh record's values.
  DataInGame StoredRecord() {
    DataInGame record;
    const std::string text = store.GetString("DataInGame", "");
    EXPECT_FALSE(text.empty()) << "nothing stored";
    JsonRecord::FromJson(text, record);
    return record;
  }

  void Frame(const PlatformEvents& events = {}) { engine->Frame(kFrame, events); }
  void StepFrames(int n) {
    for (int i = 0; i < n; ++i)
      Frame();
  }
  // At least the given time.
  void StepSeconds(float seconds) { StepFrames(static_cast<int>(seconds / kFrame + 0.999f)); }
  bool RunUntil(const std::function<bool()>& predicate, int maxFrames = 1200) {
    for (int i = 0; i < maxFrames; ++i) {
      if (predicate()) return true;
      Frame();
    }
    return predicate();
  }

  GameManager& game() { return *GameManager::Instance(); }

  static void RemovePopup(const std::string& id) {
    std::erase_if(PopupManager::Instance()->popupInfos,
                  [&id](const PopupInfo& info) { return info.popupId == id; });
  }
  // A bare popup registered under the id, in place of the game's own.
  StandInPopup& AddStandInPopup(const std::string& id) {
    RemovePopup(id);
    GameObject& object = GameObject::Create("Stand-in " + id);
    object.AddComponent<RectTransform>();
    StandInPopup& popup = object.AddComponent<StandInPopup>();
    object.SetActive(false);
    PopupManager::Instance()->popupInfos.push_back({id, &popup});
    return popup;
  }
  static bool IsOpen(const std::string& id) {
    const auto& open = PopupManager::Instance()->PopupOpen;
    return std::find(open.begin(), open.end(), id) != open.end();
  }

  // How often the named sound of the sound list has played.
  int TimesPlayed(const std::string& sound) const {
    const AudioClip* clip = Resources::GetClip(sound);
    if (clip == nullptr) return -1;
    int n = 0;
    for (const auto& call : audio.calls) {
      if (call.op == FakeAudioBackend::Op::OneShot && call.clip == audio.IdOf(clip->file)) ++n;
    }
    return n;
  }
};

}  // namespace quadrille::testing
