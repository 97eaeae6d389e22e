// The game's own scene for the game-flow tests: SceneBuilder on an in-memory store that outlives
// the engine (so a test can restart the game on it), a recording audio device, a fixed date, and
// helpers that step frames, press the buttons of the game's own popups through the pointer, and
// read back the stored player record.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "engine/AudioClip.h"
#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/JsonRecord.h"
#include "engine/MemoryPreferencesStore.h"
#include "engine/PlatformEvent.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "gameflow/DataInGame.h"
#include "gameflow/GameManager.h"
#include "playfield/BlockBoard.h"
#include "playfield/BlockObj.h"
#include "playfield/Piece.h"
#include "scene/SceneBuilder.h"
#include "support/FakeAudioBackend.h"
#include "ui/Popup.h"
#include "ui/PopupManager.h"

namespace quadrille::testing {

// The header elements shown, by their index.
inline std::set<int> ShownHeader(GameManager& game) {
  std::set<int> shown;
  for (int i = 0; i < static_cast<int>(game.GetHeaderView().headerObjs.size()); ++i) {
    if (game.GetHeaderView().headerObjs[static_cast<size_t>(i)]->activeSelf()) shown.insert(i);
  }
  return shown;
}

class GameScene {
 public:
  static constexpr float kFrame = 1.0f / 60.0f;
  static constexpr const char* kToday = "2024-03-15";

  MemoryPreferencesStore store;
  FakeAudioBackend audio;
  std::unique_ptr<Engine> engine;
  // What the next Build makes: the screen's size, and the advertising ("offline" shows the
  // banner strip).
  int screenWidth = 540;
  int screenHeight = 960;
  std::string ads = "none";
  IRenderBackend* renderer = nullptr;  // none: nothing is drawn
  IPlatformShell* shell = nullptr;     // none: web addresses cannot be opened

  // Builds the scene (a new engine on the same store, as a restart of the game makes), without
  // stepping a frame: the first frame starts the requested game.
  void Build(const std::string& start, const std::string& today = kToday) {
    Build(start, today, QUADRILLE_TEST_RESOURCES);
  }
  void Build(const std::string& start, const std::string& today, const std::string& resources) {
    engine.reset();
    EngineServices services;
    services.prefs = &store;
    services.audio = &audio;
    services.renderer = renderer;
    services.shell = shell;
    EngineOptions options;
    options.resourcesFolder = resources;
    options.seed = 7;
    options.today = today;
    options.screenWidth = screenWidth;
    options.screenHeight = screenHeight;
    engine = std::make_unique<Engine>(services, options);
    std::string error;
    ASSERT_TRUE(SceneBuilder::Build(*engine, SceneOptions{start, ads}, &error)) << error;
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
  // A calendar day that has been given a daily level (its index in the daily list), as its
  // first play does: the day then plays that level.
  void GiveDay(const std::string& dayKey, int level) {
    store.SetString(dayKey, R"({"complete":false,"levelIndex":)" + std::to_string(level) + "}");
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

  // The game's own popup of that id.
  template <class T>
  static T& PopupOf(const std::string& id) {
    T* popup = dynamic_cast<T*>(PopupManager::Instance()->GetPopupById(id));
    EXPECT_NE(popup, nullptr) << id;
    return *popup;
  }
  static bool IsOpen(const std::string& id) { return TimesOpen(id) > 0; }
  // How often the id stands in the list of open popups: more than once when it was opened again
  // while open.
  static int TimesOpen(const std::string& id) {
    const auto& open = PopupManager::Instance()->PopupOpen;
    return static_cast<int>(std::count(open.begin(), open.end(), id));
  }
  // Pressed in one frame and released in the next, where the button lies on the screen.
  void Tap(const Button& button) {
    Vector3 corners[4];
    button.GetComponent<RectTransform>()->GetWorldCorners(corners);
    const Vector3 middle = (corners[0] + corners[2]) * 0.5f;
    const Vector3 screen = Camera::main()->WorldToScreenPoint(middle);
    const float y = static_cast<float>(engine->screenHeight()) - screen.y;
    Frame({{PlatformEvent::Type::PointerDown, screen.x, y}});
    Frame({{PlatformEvent::Type::PointerUp, screen.x, y}});
  }

  // The pointer at a world point, in one frame.
  void PointerAt(PlatformEvent::Type type, Vector3 world) {
    const Vector3 screen = Camera::main()->WorldToScreenPoint(world);
    Frame({{type, screen.x, static_cast<float>(engine->screenHeight()) - screen.y}});
  }
  // A short press on a tray piece, where its first block lies.
  void TapPiece(Piece& piece) {
    const Vector3 at = piece.GetBlockObjs().front()->transform().position();
    PointerAt(PlatformEvent::Type::PointerDown, at);
    PointerAt(PlatformEvent::Type::PointerUp, at);
  }
  // Where the pointer must let go for the piece's first block to land on the cell, once the
  // piece is held.
  static Vector3 DropPoint(Piece& piece, BlockBoard& cell) {
    const Vector3 lift =
        piece.GetBlockObjs().front()->transform().position() - piece.transform().position();
    return cell.transform().position() - lift - Vector3(0.0f, Piece::kSelectLift, 0.0f);
  }
  // Picks the piece up, drags its first block over the cell and lets go. It is held long
  // enough to grow to the board's size (and, under the rotation booster, to count as a drag),
  // then moved there in moveFrames frames.
  void DropOn(Piece& piece, BlockBoard& cell, int holdFrames = 15, int moveFrames = 12) {
    const Vector3 grab = piece.GetBlockObjs().front()->transform().position();
    PointerAt(PlatformEvent::Type::PointerDown, grab);
    StepFrames(holdFrames);
    const Vector3 target = DropPoint(piece, cell);
    for (int i = 1; i <= moveFrames; ++i) {
      const float t = static_cast<float>(i) / static_cast<float>(moveFrames);
      PointerAt(PlatformEvent::Type::PointerMove, Vector3::Lerp(grab, target, t));
    }
    PointerAt(PlatformEvent::Type::PointerUp, target);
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
