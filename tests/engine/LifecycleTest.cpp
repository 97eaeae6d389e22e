// The order in which the engine lifecycleCalls components: a scene's objects all exist before any
// Awake, every Awake comes before any OnEnable, and Start comes before the first Update.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Engine.h"
#include "support/SceneFixture.h"

namespace quadrille {
namespace {

// Kept at file scope so that recorders on different objects append to one sequence, which is what
// lets a test compare order across objects. It outlives each test, so SetUp has to empty it.
std::vector<std::string> lifecycleCalls;

class Recorder : public Component {
 public:
  explicit Recorder(std::string id) : id_(std::move(id)) {}
  // Counts every Update, unlike the log, which takes the first one. Tests read it to show that
  // updates have stopped.
  int updates = 0;

 protected:
  void Awake() override {
    // The whole scene exists by now, even the objects made after this one.
    lifecycleCalls.push_back(
        id_ + ".Awake(objects=" + std::to_string(engine().rootObjects().size()) + ")");
  }
  void OnEnable() override { lifecycleCalls.push_back(id_ + ".OnEnable"); }
  void Start() override { lifecycleCalls.push_back(id_ + ".Start"); }
  void Update() override {
    // Logging the first call alone keeps the expected lists short: StepFrames(2) leaves updates at
    // 2 but adds a single "a.Update".
    if (updates++ == 0) lifecycleCalls.push_back(id_ + ".Update");
  }
  void OnDisable() override { lifecycleCalls.push_back(id_ + ".OnDisable"); }

 private:
  std::string id_;
};

class LifecycleTest : public ::testing::Test, public testing::SceneFixture {
 protected:
  void SetUp() override { lifecycleCalls.clear(); }
};

TEST_F(LifecycleTest, SceneLoadCreatesEverythingThenAwakesThenEnables) {
  {
    // The inner block matters: the Awake and OnEnable calls come when this scope is destroyed, so
    // the log is still empty inside it and full just after it.
    Engine::ConstructionScope scene(engine);
    GameObject::Create("a").AddComponent<Recorder>("a");
    GameObject::Create("b").AddComponent<Recorder>("b");
    EXPECT_TRUE(lifecycleCalls.empty());
  }
  EXPECT_EQ(lifecycleCalls, (std::vector<std::string>{"a.Awake(objects=2)", "b.Awake(objects=2)",
                                                      "a.OnEnable", "b.OnEnable"}));
  lifecycleCalls.clear();
  StepFrames(2);
  EXPECT_EQ(lifecycleCalls,
            (std::vector<std::string>{"a.Start", "b.Start", "a.Update", "b.Update"}));
}

TEST_F(LifecycleTest, ObjectMadeDuringPlayWakesAtOnceAndStartsNextFrame) {
  // Stepped with no recorder present, so the engine is already running and the log is still empty
  // when "late" is made.
  StepFrames(1);
  GameObject::Create("late").AddComponent<Recorder>("late");
  EXPECT_EQ(lifecycleCalls, (std::vector<std::string>{"late.Awake(objects=1)", "late.OnEnable"}));
  StepFrames(1);
  // The single frame appends both Start and Update, so the log reads Awake, OnEnable, Start,
  // Update at indexes 0 to 3.
  EXPECT_EQ(lifecycleCalls.back(), "late.Update");
  EXPECT_EQ(lifecycleCalls[2], "late.Start");
}

TEST_F(LifecycleTest, InactiveObjectWaitsForActivationAndDisableStopsUpdates) {
  GameObject* object = nullptr;
  Recorder* recorder = nullptr;
  {
    Engine::ConstructionScope scene(engine);
    object = &GameObject::Create("sleeper");
    // Deactivated before the component is added and before the scope ends, so the recorder has no
    // active moment in which it could wake.
    object->SetActive(false);
    recorder = &object->AddComponent<Recorder>("s");
  }
  StepFrames(3);
  EXPECT_TRUE(lifecycleCalls.empty());
  object->SetActive(true);
  EXPECT_EQ(lifecycleCalls, (std::vector<std::string>{"s.Awake(objects=1)", "s.OnEnable"}));
  StepFrames(1);
  EXPECT_EQ(recorder->updates, 1);
  object->SetActive(false);
  EXPECT_EQ(lifecycleCalls.back(), "s.OnDisable");
  StepFrames(3);
  EXPECT_EQ(recorder->updates, 1);
}

TEST_F(LifecycleTest, ChildFollowsParentActivation) {
  GameObject& parent = GameObject::Create("parent");
  GameObject& child = GameObject::Create("child", &parent.transform());
  // The parent is active here, so the recorder is enabled straight away and the SetActive(false)
  // below has something to disable.
  auto& recorder = child.AddComponent<Recorder>("c");
  parent.SetActive(false);
  EXPECT_FALSE(child.activeInHierarchy());
  EXPECT_TRUE(child.activeSelf());
  EXPECT_EQ(lifecycleCalls.back(), "c.OnDisable");
  parent.SetActive(true);
  EXPECT_TRUE(child.activeInHierarchy());
  EXPECT_EQ(lifecycleCalls.back(), "c.OnEnable");
  EXPECT_TRUE(recorder.isActiveAndEnabled());
}

TEST_F(LifecycleTest, RemovedComponentIsGoneAtOnceAndFreedAtFrameEnd) {
  GameObject& object = GameObject::Create("holder");
  auto& recorder = object.AddComponent<Recorder>("r");
  StepFrames(1);
  // The reference dangles once the next frame ends, so from here on the test reads the log and not
  // the recorder.
  object.RemoveComponent(recorder);
  EXPECT_EQ(object.GetComponent<Recorder>(), nullptr);
  EXPECT_EQ(lifecycleCalls.back(), "r.OnDisable");
  StepFrames(2);  // no further lifecycleCalls reach it
  EXPECT_EQ(lifecycleCalls.back(), "r.OnDisable");
}

}  // namespace
}  // namespace quadrille
