// The engine: it owns the scene's objects and runs the frame loop over them. One engine is the
// current one at a time (the game's, or a test's own), reached by the static facades (Time,
// Input, Random, Resources, PlayerPrefs, Application, Screen) that game code calls.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/ComponentList.h"
#include "engine/DrawList.h"
#include "engine/GameObject.h"
#include "engine/InputState.h"
#include "engine/PlatformEvent.h"
#include "engine/RandomSource.h"
#include "engine/Routine.h"

namespace quadrille {

class Component;
class EventSystem;
class FocusNavigator;
class IAudioBackend;
class IPlatformShell;
class IPreferencesStore;
class IRenderBackend;
class ITextRasterizer;
class MemoryPreferencesStore;
class Physics2D;
class ResourceLibrary;
class SceneRenderer;
class TweenManager;

// The machine's facilities; any of them may be absent (headless runs, tests).
struct EngineServices {
  IRenderBackend* renderer = nullptr;
  ITextRasterizer* text = nullptr;
  IAudioBackend* audio = nullptr;
  IPreferencesStore* prefs = nullptr;  // absent: an in-memory store that keeps nothing
  IPlatformShell* shell = nullptr;
};

struct EngineOptions {
  std::string resourcesFolder;   // empty: no resources
  std::optional<uint64_t> seed;  // absent: seeded from the clock
  int screenWidth = 540;         // output size in pixels when there is no renderer
  int screenHeight = 960;
  std::string today;     // YYYY-MM-DD the game believes; empty: the machine's date
  bool keepLog = false;  // --log: the game does not switch the log off
};

class Engine {
 public:
  static constexpr float kFixedDeltaTime = 0.02f;      // 50 fixed steps a second
  static constexpr float kMaxFrameTime = 1.0f / 3.0f;  // a stalled frame counts as 1/3 s at most

  Engine(EngineServices services, EngineOptions options);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  // The engine the facades talk to: the one made last and not yet destroyed.
  static Engine& Current();
  static Engine* CurrentOrNull();

  // Objects. Inside a construction scope (scene loading, a template's builder) Awake and
  // OnEnable wait until the outermost scope ends, then run for every new component in creation
  // order: first every Awake, then every OnEnable.
  GameObject& CreateGameObject(std::string name, Transform* parent = nullptr);
  class ConstructionScope {
   public:
    explicit ConstructionScope(Engine& engine);
    ConstructionScope(const ConstructionScope&) = delete;
    ConstructionScope& operator=(const ConstructionScope&) = delete;
    ~ConstructionScope();

   private:
    Engine& engine_;
  };
  // Objects at the scene root, in creation order.
  const std::vector<GameObject*>& rootObjects() const { return roots_; }
  GameObject* FindObject(const std::string& name) const;

  // One whole frame of deltaSeconds: input, Start, Update, fixed steps, routines, tweens, the
  // deferred work, LateUpdate, then (with draw, when there is a renderer whose output has
  // pixels) the drawing, then the routines that wait for the end of the frame. Headless runs
  // that want no picture skip the drawing. A frame whose draw list is the same as the last one
  // drawn is not drawn again (the window still shows it), unless the window was resized or
  // exposed since: a still screen costs the scene's step, not a picture.
  void Frame(float deltaSeconds, const PlatformEvents& events = {}, bool draw = false);
  bool inFrame() const { return inFrame_; }
  // Frames handed to the renderer so far; with nothing changing on screen it stands still.
  int64_t framesDrawn() const { return framesDrawn_; }
  // Whether the last frame was handed to the renderer.
  bool lastFrameDrawn() const { return lastFrameDrawn_; }
  // The next frame is drawn even if it looks like the last one (the output lost its picture).
  void RequestRedraw() { redraw_ = true; }

  // Work that must not run in the middle of another object's call (a screen or popup switch
  // asked for by a button, a delayed task, a routine or a tween's end). Asked for while a frame
  // runs, it waits for the frame's settle point, right after the tweens advance and before
  // LateUpdate, and is done there in the order it was asked for; work asked for while that pass
  // runs joins it, so a chain settles within the frame. Work asked for in LateUpdate or at the
  // end of the frame waits for the next frame's pass. Outside a frame (scene set-up, a test
  // between frames) no other call is under way, and the work is done at once.
  using DeferredWork = std::function<void()>;
  void Defer(DeferredWork work);
  // A chain longer than this in one pass is taken for a loop: the rest waits for the next frame.
  static constexpr size_t kMaxDeferredPerFrame = 1000;
  // Builds the draw list of the scene as it stands, for the renderer's (or the screen's) size.
  const DrawList& BuildDrawList();
  const DrawList& drawList() const { return drawList_; }
  // Writes the last drawn frame as a PNG; false without a renderer or when it cannot be written.
  bool SaveScreenshot(const std::string& pngPath);

  // Time, in game seconds.
  double time() const { return time_; }
  float deltaTime() const { return inFixedStep_ ? kFixedDeltaTime : deltaTime_; }
  int64_t frameCount() const { return frameCount_; }
  // Game seconds since the player last pressed, moved, turned the wheel or used a key (since
  // the first frame when they never have).
  double secondsSinceInput() const { return time_ - lastInputTime_; }
  int64_t fixedStepCount() const { return fixedStepCount_; }
  bool inFixedStep() const { return inFixedStep_; }

  InputState& input() { return input_; }
  RandomSource& random() { return random_; }
  ResourceLibrary& resources() { return *resources_; }
  IPreferencesStore& prefs() { return *prefs_; }
  const EngineServices& services() const { return services_; }
  const EngineOptions& options() const { return options_; }
  TweenManager& tweens() { return *tweens_; }
  Physics2D& physics() { return *physics_; }
  SceneRenderer& sceneRenderer() { return *sceneRenderer_; }
  EventSystem& eventSystem() { return *eventSystem_; }
  FocusNavigator& focusNavigator() { return *focusNavigator_; }

  // The audio device, when it opens after the scene is running (a window shows its first frame
  // before the device is probed). Sound players take it up at once: the music that should be
  // playing starts, and muted players stay silent.
  void AttachAudio(IAudioBackend* audio);

  // The screen the scene is laid out for, in pixels; both sides are always at least 1. A size
  // with a side of zero or less (an output with nothing to show) is ignored.
  int screenWidth() const { return screenWidth_; }
  int screenHeight() const { return screenHeight_; }
  void SetScreenSize(int width, int height);

  int targetFrameRate = 60;
  bool multiTouchEnabled = false;
  bool quitRequested = false;

  // The one-instance managers, registered per scene so every test's scene starts empty.
  Component* FindSingleton(std::type_index type) const;
  void RegisterSingleton(std::type_index type, Component* instance);
  void UnregisterSingleton(std::type_index type, Component* instance);

  // Every live component, in creation order (for scene-wide searches).
  const std::vector<Component*>& allComponents() const { return components_; }
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (Component* c : components_) {
      if (c == nullptr) continue;
      if (auto* t = dynamic_cast<T*>(c)) {
        if (includeInactive || t->isActiveAndEnabled()) return t;
      }
    }
    return nullptr;
  }

  // Routine scheduling, used by Component.
  RoutineId StartRoutine(Component& owner, Routine routine);
  void StopRoutine(RoutineId id);
  void StopRoutines(const Component& owner);
  void StopRoutinesBelow(const GameObject& root);  // an object and its children deactivated
  size_t pendingRoutineCount() const;

 private:
  friend class GameObject;
  friend class Component;
  friend class Transform;

  struct RoutineEntry {
    RoutineId id = 0;
    Component* owner = nullptr;
    Routine::Handle handle;
    bool stopped = false;
  };

  void AttachComponent(Component& component);
  void ActivateComponent(Component& component);    // Awake if due, then OnEnable if enabled
  void DeactivateComponent(Component& component);  // OnDisable if it had OnEnable
  // Marks the component enabled (OnEnable is about to run) and lists it for the frame's calls.
  void Enlist(Component& component);
  // Marks it disabled (OnDisable is about to run) and takes it off every list.
  void Delist(Component& component);
  void OnHierarchyActivated(GameObject& object);  // after activeInHierarchy became true
  void OnHierarchyDeactivated(GameObject& object);
  void RemoveComponent(Component& component);
  void FlushConstruction();

  void ResumeRoutine(size_t index);
  void ResumeRoutinesWaitingFor(RoutineWait wait);
  void ReleaseFinishedRoutines();
  void RunStarts();
  void RunFixedSteps(float frameTime);
  void RunDeferred();
  void CollectRemoved();

  EngineServices services_;
  EngineOptions options_;
  std::unique_ptr<MemoryPreferencesStore> memoryPrefs_;
  IPreferencesStore* prefs_ = nullptr;
  Engine* previous_ = nullptr;

  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<GameObject*> roots_;
  std::vector<Component*> components_;  // creation order; removed ones are nulled, then compacted
  std::vector<std::unique_ptr<Component>> removed_;
  // The components each frame callback goes to: active and enabled ones (that have not been
  // seen to leave the hook unused), and, for Start, the ones not started yet.
  ComponentList starts_;
  ComponentList updates_;
  ComponentList fixedUpdates_;
  ComponentList lateUpdates_;
  std::vector<Component*> pendingConstruction_;
  int constructionDepth_ = 0;
  uint64_t nextCreationIndex_ = 1;
  std::unordered_map<std::type_index, Component*> singletons_;

  std::vector<RoutineEntry> routines_;
  RoutineId nextRoutineId_ = 1;
  RoutineId runningRoutine_ = 0;

  double time_ = 0.0;
  double lastInputTime_ = 0.0;
  float deltaTime_ = 0.0f;
  double fixedAccumulator_ = 0.0;
  int64_t frameCount_ = 0;
  int64_t fixedStepCount_ = 0;
  bool inFixedStep_ = false;
  bool inFrame_ = false;
  std::vector<DeferredWork> deferred_;
  int screenWidth_ = 540;
  int screenHeight_ = 960;

  InputState input_;
  RandomSource random_;
  std::unique_ptr<ResourceLibrary> resources_;
  std::unique_ptr<TweenManager> tweens_;
  std::unique_ptr<Physics2D> physics_;
  std::unique_ptr<SceneRenderer> sceneRenderer_;
  std::unique_ptr<EventSystem> eventSystem_;
  std::unique_ptr<FocusNavigator> focusNavigator_;
  DrawList drawList_;
  DrawList drawnList_;  // what the renderer shows now
  bool redraw_ = true;
  bool lastFrameDrawn_ = false;
  int64_t framesDrawn_ = 0;
};

}  // namespace quadrille
