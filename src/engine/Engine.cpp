/*
 * Runs the scene: it holds the objects, tells their components when to wake, start, update and go,
 * and resumes their routines. A frame takes input first, then goes through Start, Update, fixed
 * steps, timed routines, tweens, deferred work and LateUpdate, draws if the picture changed, and
 * ends with the end-of-frame routines. Activating a component puts it on the lists these walks
 * use, and deactivating takes it off. Because hooks and routines may remove components or stop
 * routines in the middle of a walk, both are first marked and are released once the walk or the
 * running routine is done.
 */
#include "engine/Engine.h"

#include <algorithm>
#include <chrono>
#include <exception>

#include "engine/AudioSource.h"
#include "engine/Component.h"
#include "engine/EventSystem.h"
#include "engine/FocusNavigator.h"
#include "engine/IRenderBackend.h"
#include "engine/Log.h"
#include "engine/MemoryPreferencesStore.h"
#include "engine/Physics2D.h"
#include "engine/ResourceLibrary.h"
#include "engine/SceneRenderer.h"
#include "engine/TweenManager.h"

namespace quadrille {
namespace {

Engine* currentEngine = nullptr;

// Two floating-point sums of the same frame times can differ in the last bit; a step is due when
// the accumulated time reaches it within this margin.
constexpr double kStepEpsilon = 1e-7;

uint64_t ClockSeed() {
  return static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
         static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

// What the player does, as against what happens to the window.
bool IsPlayerInput(PlatformEvent::Type type) {
  using Type = PlatformEvent::Type;
  return type != Type::Resized && type != Type::Exposed && type != Type::FocusLost &&
         type != Type::Quit;
}

}  // namespace

Engine::Engine(EngineServices services, EngineOptions options)
    : services_(services),
      options_(std::move(options)),
      random_(options_.seed.value_or(ClockSeed())) {
  // Engines nest: each remembers the one that was current before it and puts it back when
  // destroyed, so they must go in the reverse of the order they were made.
  previous_ = currentEngine;
  currentEngine = this;
  if (services_.prefs != nullptr) {
    prefs_ = services_.prefs;
  } else {
    memoryPrefs_ = std::make_unique<MemoryPreferencesStore>();
    prefs_ = memoryPrefs_.get();
  }
  // The scene is laid out for a screen with two sides; an output that starts out empty (a
  // hidden browser tab) is laid out for the asked-for size until it shows.
  SetScreenSize(options_.screenWidth, options_.screenHeight);
  if (services_.renderer != nullptr) {
    SetScreenSize(services_.renderer->OutputWidth(), services_.renderer->OutputHeight());
  }
  resources_ = std::make_unique<ResourceLibrary>(options_.resourcesFolder, services_.renderer,
                                                 services_.audio);
  tweens_ = std::make_unique<TweenManager>();
  physics_ = std::make_unique<Physics2D>();
  sceneRenderer_ = std::make_unique<SceneRenderer>(*this);
  eventSystem_ = std::make_unique<EventSystem>(*this);
  focusNavigator_ = std::make_unique<FocusNavigator>(*this);
}

Engine::~Engine() {
  // Destroying a suspended routine runs the destructors of its locals, so this happens while the
  // objects they may refer to still exist.
  for (RoutineEntry& entry : routines_) {
    if (entry.handle) entry.handle.destroy();
  }
  routines_.clear();
  eventSystem_.reset();
  sceneRenderer_.reset();
  tweens_.reset();
  // Objects go in reverse creation order, children before the parents they were made under.
  while (!objects_.empty())
    objects_.pop_back();
  removed_.clear();
  // Last: a key cursor may let go of it as its object goes.
  focusNavigator_.reset();
  physics_.reset();
  currentEngine = previous_;
}

Engine& Engine::Current() {
  if (currentEngine == nullptr) {
    Log::Error("No engine is running");
    std::terminate();
  }
  return *currentEngine;
}

Engine* Engine::CurrentOrNull() {
  return currentEngine;
}

// ---- objects and components ------------------------------------------------------------------

GameObject& Engine::CreateGameObject(std::string name, Transform* parent) {
  objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
  GameObject& object = *objects_.back();
  roots_.push_back(&object);
  if (parent != nullptr) object.transform().SetParent(parent, false);
  return object;
}

// Takes the first match in the list when several objects share a name, and does not ask whether it
// is active.
GameObject* Engine::FindObject(const std::string& name) const {
  for (const auto& object : objects_) {
    if (object->name == name) return object.get();
  }
  return nullptr;
}

Engine::ConstructionScope::ConstructionScope(Engine& engine) : engine_(engine) {
  ++engine_.constructionDepth_;
}

Engine::ConstructionScope::~ConstructionScope() {
  // Inner scopes only count; the outermost one wakes everything that was queued.
  if (--engine_.constructionDepth_ == 0) engine_.FlushConstruction();
}

void Engine::AttachComponent(Component& component) {
  component.creationIndex_ = nextCreationIndex_++;
  components_.push_back(&component);
  // Inside a construction scope waking is put off, so that Awake finds the whole scene or template
  // built and not just the part made so far.
  if (constructionDepth_ > 0) {
    pendingConstruction_.push_back(&component);
  } else if (component.gameObject().activeInHierarchy()) {
    ActivateComponent(component);
  }
}

void Engine::FlushConstruction() {
  // Components added by these Awake and OnEnable calls form the next batch.
  while (!pendingConstruction_.empty()) {
    std::vector<Component*> batch;
    batch.swap(pendingConstruction_);
    // Kept above 0 while the batch wakes, so that what its hooks add is queued for the next round.
    // A scope opened and closed inside a hook goes from 2 back to 1 and does not flush a second
    // time.
    ++constructionDepth_;
    for (Component* c : batch) {
      // A component on an inactive object leaves the queue without waking; OnHierarchyActivated
      // deals with it later.
      if (c->removed_ || c->awakeCalled_ || !c->gameObject().activeInHierarchy()) continue;
      c->awakeCalled_ = true;
      c->Awake();
    }
    // A second pass, so every Awake of the batch has run before the first OnEnable. The conditions
    // are tested again because those calls may have disabled or removed components.
    for (Component* c : batch) {
      if (c->removed_ || !c->awakeCalled_ || c->enableCalled_ || !c->isActiveAndEnabled()) continue;
      Enlist(*c);
      c->OnEnable();
    }
    --constructionDepth_;
  }
}

// Awake depends on the object alone, so a disabled component wakes too when its object becomes
// active. OnEnable also needs the enabled flag, which is read after Awake because Awake may change
// it.
void Engine::ActivateComponent(Component& c) {
  if (c.removed_) return;
  if (!c.awakeCalled_) {
    c.awakeCalled_ = true;
    c.Awake();
  }
  if (!c.enableCalled_ && c.isActiveAndEnabled()) {
    // Listed before the hook runs: if OnEnable disables its own component, DeactivateComponent
    // finds enableCalled_ set and calls OnDisable as it should.
    Enlist(c);
    c.OnEnable();
  }
}

void Engine::DeactivateComponent(Component& c) {
  if (!c.enableCalled_) return;
  // Clears enableCalled_ before the hook, so a second deactivation from within OnDisable returns
  // at once.
  Delist(c);
  c.OnDisable();
}

// Hooks found unused stay marked for the component's life, so enabling it again does not put it
// back on those lists. Start is likewise queued only until it has run once.
void Engine::Enlist(Component& c) {
  c.enableCalled_ = true;
  if (!c.startCalled_) starts_.Add(c);
  if ((c.unusedHooks_ & Component::kUpdateHook) == 0) updates_.Add(c);
  if ((c.unusedHooks_ & Component::kFixedUpdateHook) == 0) fixedUpdates_.Add(c);
  if ((c.unusedHooks_ & Component::kLateUpdateHook) == 0) lateUpdates_.Add(c);
}

void Engine::Delist(Component& c) {
  c.enableCalled_ = false;
  starts_.Remove(c);
  updates_.Remove(c);
  fixedUpdates_.Remove(c);
  lateUpdates_.Remove(c);
}

void Engine::OnHierarchyActivated(GameObject& object) {
  // Walked by index with the size read each time, since a hook may add components to this object
  // and move the vector's storage.
  for (size_t i = 0; i < object.components_.size(); ++i) {
    Component& c = *object.components_[i];
    // Inside a construction scope a component that has not woken yet waits for the scope's end.
    if (constructionDepth_ > 0 && !c.awakeCalled_) continue;
    ActivateComponent(c);
  }
}

void Engine::OnHierarchyDeactivated(GameObject& object) {
  for (size_t i = 0; i < object.components_.size(); ++i) {
    Component& c = *object.components_[i];
    DeactivateComponent(c);
    // An object that becomes inactive ends its components' routines; disabling a component alone
    // leaves them running.
    StopRoutines(c);
  }
}

void Engine::RemoveComponent(Component& component) {
  if (component.removed_) return;
  DeactivateComponent(component);
  StopRoutines(component);
  // Set before OnDestroy, so that the hook can neither remove the component a second time nor
  // start a routine on it.
  component.removed_ = true;
  eventSystem_->Forget(component);
  focusNavigator_->Forget(component);
  // A component that never woke gets no OnDestroy, so the two stay paired.
  if (component.awakeCalled_) component.OnDestroy();
  // A component may answer under several names: its own type and the interfaces it implements.
  std::erase_if(singletons_, [&](const auto& entry) { return entry.second == &component; });
  auto& owned = component.gameObject().components_;
  auto it = std::find_if(owned.begin(), owned.end(), [&](const std::unique_ptr<Component>& p) {
    return p.get() == &component;
  });
  if (it != owned.end()) {
    // Ownership moves here instead of ending, because the component may be the one whose hook is
    // running now. CollectRemoved frees it.
    removed_.push_back(std::move(*it));
    owned.erase(it);
  }
  auto slot = std::find(components_.begin(), components_.end(), &component);
  // Emptied rather than erased, so the other positions stay put; CollectRemoved closes the gaps.
  if (slot != components_.end()) *slot = nullptr;
}

void Engine::CollectRemoved() {
  if (removed_.empty()) return;
  components_.erase(std::remove(components_.begin(), components_.end(), nullptr),
                    components_.end());
  removed_.clear();
}

Component* Engine::FindSingleton(std::type_index type) const {
  auto it = singletons_.find(type);
  return it == singletons_.end() ? nullptr : it->second;
}

void Engine::RegisterSingleton(std::type_index type, Component* instance) {
  singletons_[type] = instance;
}

void Engine::UnregisterSingleton(std::type_index type, Component* instance) {
  auto it = singletons_.find(type);
  // The instance is compared so that an old one leaving late does not remove the newer one that
  // took its place.
  if (it != singletons_.end() && it->second == instance) singletons_.erase(it);
}

void Engine::AttachAudio(IAudioBackend* audio) {
  services_.audio = audio;
  resources_->SetAudio(audio);
  for (Component* c : components_) {
    // The empty slot of a removed component casts to null and is passed over.
    if (auto* source = dynamic_cast<AudioSource*>(c)) source->AudioDeviceChanged();
  }
}

void Engine::SetScreenSize(int width, int height) {
  // An empty output (a hidden tab, a minimised window) keeps the last layout.
  if (width <= 0 || height <= 0) return;
  screenWidth_ = width;
  screenHeight_ = height;
}

// ---- the frame -----------------------------------------------------------------------------

void Engine::Frame(float deltaSeconds, const PlatformEvents& events, bool draw) {
  // After a long stall the game moves on by kMaxFrameTime at most, which also bounds the fixed
  // steps run in one frame. A negative delta counts as 0.
  const float frameTime = std::clamp(deltaSeconds, 0.0f, kMaxFrameTime);
  bool playerActed = false;
  for (const PlatformEvent& e : events) {
    if (e.type == PlatformEvent::Type::Resized) {
      SetScreenSize(static_cast<int>(e.x), static_cast<int>(e.y));
      redraw_ = true;
    }
    if (e.type == PlatformEvent::Type::Exposed) redraw_ = true;
    if (IsPlayerInput(e.type)) playerActed = true;
  }
  input_.BeginFrame(events, screenWidth_, screenHeight_);
  if (input_.quitRequested()) quitRequested = true;

  ++frameCount_;
  time_ += frameTime;
  if (playerActed) lastInputTime_ = time_;
  deltaTime_ = frameTime;
  inFrame_ = true;

  eventSystem_->Process(input_);
  focusNavigator_->Process(input_);
  // After the input, so that a component made by a click or key press starts and updates in the
  // same frame.
  RunStarts();
  updates_.ForEach([this](Component& c) {
    // One that became active after RunStarts has not had its Start yet and waits for the next
    // frame.
    if (!c.startCalled_ || !c.isActiveAndEnabled()) return;
    c.Update();
    if ((c.unusedHooks_ & Component::kUpdateHook) != 0) updates_.Remove(c);
  });
  RunFixedSteps(frameTime);
  ResumeRoutinesWaitingFor(RoutineWait::Seconds);
  tweens_->Advance(frameTime);
  RunDeferred();
  lateUpdates_.ForEach([this](Component& c) {
    if (!c.startCalled_ || !c.isActiveAndEnabled()) return;
    c.LateUpdate();
    if ((c.unusedHooks_ & Component::kLateUpdateHook) != 0) lateUpdates_.Remove(c);
  });
  lastFrameDrawn_ = false;
  if (draw && services_.renderer != nullptr && services_.renderer->OutputWidth() > 0 &&
      services_.renderer->OutputHeight() > 0) {
    const DrawList& list = BuildDrawList();
    // An unchanged picture is not rendered again. A resize or exposure forces it, since the window
    // may then no longer show what was last drawn.
    if (redraw_ || !list.SameAs(drawnList_)) {
      services_.renderer->Render(list);
      drawnList_ = list;  // reuses its storage: a moving screen allocates nothing here
      redraw_ = false;
      lastFrameDrawn_ = true;
      ++framesDrawn_;
    }
  }
  ResumeRoutinesWaitingFor(RoutineWait::EndOfFrame);
  inFrame_ = false;
  CollectRemoved();
}

void Engine::Defer(DeferredWork work) {
  if (!work) return;
  // Outside a frame no RunDeferred is coming, so the work runs at once. Work handed over from
  // LateUpdate or an end-of-frame routine waits for the next frame.
  if (!inFrame_) {
    work();
    return;
  }
  deferred_.push_back(std::move(work));
}

void Engine::RunDeferred() {
  if (deferred_.empty()) return;
  // Work may ask for more while it runs: the list grows under the loop, so it is walked by index
  // and each piece is moved out before it runs.
  size_t done = 0;
  while (done < deferred_.size() && done < kMaxDeferredPerFrame) {
    DeferredWork work = std::move(deferred_[done]);
    ++done;
    work();
  }
  if (done < deferred_.size()) {
    Log::Warning("Deferred work kept asking for more; " + std::to_string(deferred_.size() - done) +
                 " left for the next frame");
  }
  // What was left over moves to the front and runs first next time.
  deferred_.erase(deferred_.begin(), deferred_.begin() + static_cast<std::ptrdiff_t>(done));
}

void Engine::RunStarts() {
  starts_.ForEach([this](Component& c) {
    if (c.startCalled_ || !c.awakeCalled_ || !c.isActiveAndEnabled()) return;
    // Marked and taken off the list before the call, so a Start that disables and enables its own
    // component is not queued again.
    c.startCalled_ = true;
    starts_.Remove(c);
    c.Start();
  });
}

void Engine::RunFixedSteps(float frameTime) {
  fixedAccumulator_ += frameTime;
  // Runs as many steps as the time covers and carries the rest over: with steps of 0.02 s, 0.05 s
  // gives two steps and leaves 0.01 for the next frame.
  while (fixedAccumulator_ + kStepEpsilon >= kFixedDeltaTime) {
    fixedAccumulator_ -= kFixedDeltaTime;
    ++fixedStepCount_;
    inFixedStep_ = true;
    fixedUpdates_.ForEach([this](Component& c) {
      if (!c.startCalled_ || !c.isActiveAndEnabled()) return;
      c.FixedUpdate();
      if ((c.unusedHooks_ & Component::kFixedUpdateHook) != 0) fixedUpdates_.Remove(c);
    });
    ResumeRoutinesWaitingFor(RoutineWait::FixedUpdate);
    inFixedStep_ = false;
  }
  // A step taken within the margin can leave a tiny negative remainder, which is dropped.
  if (fixedAccumulator_ < 0) fixedAccumulator_ = 0;
}

const DrawList& Engine::BuildDrawList() {
  // The renderer's present size may differ from the layout size, which keeps its last value while
  // the output is empty. Without a renderer the layout size serves, so a list can still be built.
  const int width = services_.renderer ? services_.renderer->OutputWidth() : screenWidth_;
  const int height = services_.renderer ? services_.renderer->OutputHeight() : screenHeight_;
  sceneRenderer_->Build(drawList_, width, height);
  return drawList_;
}

bool Engine::SaveScreenshot(const std::string& pngPath) {
  if (services_.renderer == nullptr) return false;
  return services_.renderer->SaveScreenshot(pngPath);
}

// ---- routines ------------------------------------------------------------------------------

RoutineId Engine::StartRoutine(Component& owner, Routine routine) {
  if (owner.removed_ || !owner.gameObject().activeInHierarchy()) {
    Log::Warning("A routine could not start because " + owner.gameObject().name + " is not active");
    return 0;  // the routine is destroyed with its Routine object
  }
  // From here the engine owns the routine and must destroy it through its entry in routines_.
  Routine::Handle handle = routine.Release();
  if (!handle) return 0;
  const RoutineId id = nextRoutineId_++;
  routines_.push_back({id, &owner, handle, false});
  ResumeRoutine(routines_.size() - 1);
  if (runningRoutine_ == 0) ReleaseFinishedRoutines();
  // The routine may already have finished; stopping it by this id then simply finds no entry.
  return id;
}

void Engine::ResumeRoutine(size_t index) {
  const RoutineId id = routines_[index].id;
  Routine::Handle handle = routines_[index].handle;
  // A routine may start another, which runs inside it. Putting back the outer id, not 0, holds off
  // the release until the outermost one has returned.
  const RoutineId outer = runningRoutine_;
  runningRoutine_ = id;
  handle.resume();  // may start or stop routines: routines_ may grow or change here
  runningRoutine_ = outer;
  if (handle.done()) {
    for (RoutineEntry& entry : routines_) {
      if (entry.id == id) entry.stopped = true;
    }
  }
}

void Engine::ResumeRoutinesWaitingFor(RoutineWait wait) {
  // Routines started during this pass are not looked at: their waits began in this frame.
  const size_t count = routines_.size();
  for (size_t i = 0; i < count; ++i) {
    if (routines_[i].stopped) continue;
    const Routine::promise_type& p = routines_[i].handle.promise();
    bool due = false;
    switch (wait) {
      // Serves waits for time and for the next frame. The frame test makes a wait that is already
      // due last until a later frame: one begun in frame 10 resumes in frame 11 at the earliest.
      case RoutineWait::Seconds:
        due = (p.wait == RoutineWait::Seconds && p.suspendedFrame < frameCount_ &&
               time_ + kStepEpsilon >= p.resumeAt) ||
              (p.wait == RoutineWait::NextFrame && p.suspendedFrame < frameCount_);
        break;
      case RoutineWait::FixedUpdate:
        // Here suspendedFrame is measured against the count of fixed steps, so the next step may
        // come within the same frame.
        due = p.wait == RoutineWait::FixedUpdate && p.suspendedFrame < fixedStepCount_;
        break;
      case RoutineWait::EndOfFrame:
        // Needs no frame test: the pass visits an entry once, so a routine that waits for the end
        // of the frame again is not resumed twice.
        due = p.wait == RoutineWait::EndOfFrame;
        break;
      default:
        break;
    }
    if (due) ResumeRoutine(i);
  }
  ReleaseFinishedRoutines();
}

void Engine::ReleaseFinishedRoutines() {
  // Nothing is released while a routine runs: it may have stopped itself, and its frame must not
  // be destroyed under it. Erasing would also shift the positions ResumeRoutinesWaitingFor is
  // walking.
  if (runningRoutine_ != 0) return;
  auto finished = [](const RoutineEntry& e) { return e.stopped; };
  for (RoutineEntry& entry : routines_) {
    if (entry.stopped && entry.handle) {
      entry.handle.destroy();
      entry.handle = {};
    }
  }
  routines_.erase(std::remove_if(routines_.begin(), routines_.end(), finished), routines_.end());
}

// A routine that stops itself is only marked, and runs on to its next wait before it is released.
void Engine::StopRoutine(RoutineId id) {
  for (RoutineEntry& entry : routines_) {
    if (entry.id == id) entry.stopped = true;
  }
  ReleaseFinishedRoutines();
}

void Engine::StopRoutines(const Component& owner) {
  bool any = false;
  for (RoutineEntry& entry : routines_) {
    if (entry.owner == &owner && !entry.stopped) {
      entry.stopped = true;
      any = true;
    }
  }
  if (any) ReleaseFinishedRoutines();
}

void Engine::StopRoutinesBelow(const GameObject& root) {
  for (RoutineEntry& entry : routines_) {
    if (entry.owner->gameObject().transform().IsChildOf(root.transform())) entry.stopped = true;
  }
  ReleaseFinishedRoutines();
}

size_t Engine::pendingRoutineCount() const {
  // Stopped entries can still be listed while a routine is running, so they are left out.
  return static_cast<size_t>(std::count_if(routines_.begin(), routines_.end(),
                                           [](const RoutineEntry& e) { return !e.stopped; }));
}

}  // namespace quadrille
