// Components enabled, disabled or made while the frame is calling its components: each walk is
// in creation order, so one switched on behind the component being called is reached in the
// same walk and one switched on before it waits for the next; one switched off is not called
// again; a component never started gets its Start, and then its first Update, in the next
// frame. Switching others on or off never makes the walk skip or repeat anyone.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Engine.h"
#include "support/SceneFixture.h"

namespace quadrille {
namespace {

std::vector<std::string> calls;

// Logs its hooks and, the first time one of them runs in the frame being tested, runs the
// action it was given for that hook.
class Scripted : public Component {
 public:
  explicit Scripted(std::string name) : id(std::move(name)) {}
  std::string id;
  std::function<void()> onStart, onUpdate, onFixedUpdate, onLateUpdate;

 protected:
  void Start() override { Run("Start", onStart); }
  void Update() override { Run("Update", onUpdate); }
  void FixedUpdate() override { Run("FixedUpdate", onFixedUpdate); }
  void LateUpdate() override { Run("LateUpdate", onLateUpdate); }
  void OnEnable() override { calls.push_back(id + ".OnEnable"); }
  void OnDisable() override { calls.push_back(id + ".OnDisable"); }

 private:
  void Run(const std::string& hook, std::function<void()>& action) {
    calls.push_back(id + "." + hook);
    if (action) std::exchange(action, nullptr)();
  }
};

// Only one hook each: the others cost nothing, and the one it has keeps being called.
class OnlyLate : public Component {
 public:
  int lateUpdates = 0;

 protected:
  void LateUpdate() override { ++lateUpdates; }
};

class OnlyFixed : public Component {
 public:
  int fixedUpdates = 0;

 protected:
  void FixedUpdate() override { ++fixedUpdates; }
};

struct Trio {
  Scripted* a;
  Scripted* b;
  Scripted* c;
};

struct ActivationCase {
  const char* name;
  // Run before the tested frame, after every component has started.
  std::function<void(Trio&)> prepare;
  std::vector<std::string> frame;      // the Update calls (and hooks) of the tested frame
  std::vector<std::string> nextFrame;  // and of the frame after it
};

void PrintTo(const ActivationCase& c, std::ostream* os) {
  *os << c.name;
}

class ActivationDuringFrame : public ::testing::TestWithParam<ActivationCase> {};

// The Start and Update calls and the enable hooks of a log: the order of those walks.
std::vector<std::string> UpdatesOf(const std::vector<std::string>& log) {
  std::vector<std::string> kept;
  for (const std::string& entry : log) {
    if (entry.ends_with(".LateUpdate") || entry.ends_with(".FixedUpdate")) continue;
    kept.push_back(entry);
  }
  return kept;
}

TEST_P(ActivationDuringFrame, WalkFollowsCreationOrder) {
  const ActivationCase& c = GetParam();
  testing::SceneFixture scene;
  Trio trio{&GameObject::Create("a").AddComponent<Scripted>("a"),
            &GameObject::Create("b").AddComponent<Scripted>("b"),
            &GameObject::Create("c").AddComponent<Scripted>("c")};
  scene.StepFrames(2);  // started and updated
  c.prepare(trio);
  calls.clear();
  scene.StepFrames(1);
  EXPECT_EQ(UpdatesOf(calls), c.frame) << c.name;
  calls.clear();
  scene.StepFrames(1);
  EXPECT_EQ(UpdatesOf(calls), c.nextFrame) << c.name;
}

void Disable(Scripted* s) {
  s->SetEnabled(false);
}
void Enable(Scripted* s) {
  s->SetEnabled(true);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ActivationDuringFrame,
    ::testing::Values(
        ActivationCase{"a disables c, still ahead: c is not called",
                       [](Trio& trio) { trio.a->onUpdate = [&trio] { Disable(trio.c); }; },
                       {"a.Update", "c.OnDisable", "b.Update"},
                       {"a.Update", "b.Update"}},
        ActivationCase{"b disables a, already called: c is still called once",
                       [](Trio& trio) { trio.b->onUpdate = [&trio] { Disable(trio.a); }; },
                       {"a.Update", "b.Update", "a.OnDisable", "c.Update"},
                       {"b.Update", "c.Update"}},
        ActivationCase{"b disables itself: c is still called",
                       [](Trio& trio) { trio.b->onUpdate = [&trio] { Disable(trio.b); }; },
                       {"a.Update", "b.Update", "b.OnDisable", "c.Update"},
                       {"a.Update", "c.Update"}},
        ActivationCase{"a enables c, disabled before: c is called in this walk",
                       [](Trio& trio) {
                         Disable(trio.c);
                         trio.a->onUpdate = [&trio] { Enable(trio.c); };
                       },
                       {"a.Update", "c.OnEnable", "b.Update", "c.Update"},
                       {"a.Update", "b.Update", "c.Update"}},
        ActivationCase{"b enables a, behind it: a waits, c is called once",
                       [](Trio& trio) {
                         Disable(trio.a);
                         trio.b->onUpdate = [&trio] { Enable(trio.a); };
                       },
                       {"b.Update", "a.OnEnable", "c.Update"},
                       {"a.Update", "b.Update", "c.Update"}},
        ActivationCase{"b switches a off and on again: a waits for the next walk",
                       [](Trio& trio) {
                         trio.b->onUpdate = [&trio] {
                           Disable(trio.a);
                           Enable(trio.a);
                         };
                       },
                       {"a.Update", "b.Update", "a.OnDisable", "a.OnEnable", "c.Update"},
                       {"a.Update", "b.Update", "c.Update"}},
        ActivationCase{"a makes a new component: it starts, then updates, next frame",
                       [](Trio& trio) {
                         trio.a->onUpdate = [] {
                           GameObject::Create("d").AddComponent<Scripted>("d");
                         };
                       },
                       {"a.Update", "d.OnEnable", "b.Update", "c.Update"},
                       {"d.Start", "a.Update", "b.Update", "c.Update", "d.Update"}},
        ActivationCase{"a deactivates c's object and b activates it again: c is called",
                       [](Trio& trio) {
                         trio.a->onUpdate = [&trio] { trio.c->gameObject().SetActive(false); };
                         trio.b->onUpdate = [&trio] { trio.c->gameObject().SetActive(true); };
                       },
                       {"a.Update", "c.OnDisable", "b.Update", "c.OnEnable", "c.Update"},
                       {"a.Update", "b.Update", "c.Update"}}),
    [](const ::testing::TestParamInfo<ActivationCase>& param) {
      return "Case" + std::to_string(param.index);
    });

// Start follows the same rule: a component enabled during a Start behind the one starting is
// started in the same frame, one before it in the next; one disabled before its Start is
// started only once it is enabled again.
TEST(ActivationDuringStart, StartsFollowCreationOrder) {
  testing::SceneFixture scene;
  Scripted* a = nullptr;
  Scripted* b = nullptr;
  Scripted* c = nullptr;
  {
    Engine::ConstructionScope scope(scene.engine);
    a = &GameObject::Create("a").AddComponent<Scripted>("a");
    b = &GameObject::Create("b").AddComponent<Scripted>("b");
    c = &GameObject::Create("c").AddComponent<Scripted>("c");
  }
  a->SetEnabled(false);
  b->onStart = [&] {
    Enable(a);
    Disable(c);
  };
  calls.clear();
  scene.StepFrames(1);
  EXPECT_EQ(UpdatesOf(calls),
            (std::vector<std::string>{"b.Start", "a.OnEnable", "c.OnDisable", "b.Update"}));
  calls.clear();
  scene.StepFrames(1);
  EXPECT_EQ(UpdatesOf(calls), (std::vector<std::string>{"a.Start", "a.Update", "b.Update"}));
  calls.clear();
  Enable(c);
  scene.StepFrames(1);
  EXPECT_EQ(UpdatesOf(calls), (std::vector<std::string>{"c.OnEnable", "c.Start", "a.Update",
                                                        "b.Update", "c.Update"}));
}

// The fixed steps and the late update walk the same way as Update.
TEST(ActivationDuringFrame, FixedAndLateWalksSkipNobody) {
  testing::SceneFixture scene;
  auto& a = GameObject::Create("a").AddComponent<Scripted>("a");
  auto& b = GameObject::Create("b").AddComponent<Scripted>("b");
  GameObject::Create("c").AddComponent<Scripted>("c");
  scene.StepFrames(3);  // 0.05 s: two fixed steps, the next one falls in the coming frame
  b.onFixedUpdate = [&] { Disable(&a); };
  b.onLateUpdate = [&] { Disable(&b); };
  calls.clear();
  scene.StepFrames(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"a.Update", "b.Update", "c.Update", "a.FixedUpdate",
                                             "b.FixedUpdate", "a.OnDisable", "c.FixedUpdate",
                                             "b.LateUpdate", "b.OnDisable", "c.LateUpdate",
                                             "c.Update", "c.FixedUpdate", "c.LateUpdate"}));
}

// A component is asked about a hook it does not have at most once; the hooks it has go on
// being called every frame and every fixed step, also after it was switched off and on.
TEST(ActivationDuringFrame, HooksAComponentHasKeepBeingCalled) {
  testing::SceneFixture scene;
  GameObject& object = GameObject::Create("holder");
  auto& late = object.AddComponent<OnlyLate>();
  auto& fixed = object.AddComponent<OnlyFixed>();
  scene.StepFrames(60);  // one second: 50 fixed steps
  EXPECT_EQ(late.lateUpdates, 60);
  EXPECT_EQ(fixed.fixedUpdates, 50);
  object.SetActive(false);
  scene.StepFrames(60);
  object.SetActive(true);
  scene.StepFrames(60);
  EXPECT_EQ(late.lateUpdates, 120);
  EXPECT_EQ(fixed.fixedUpdates, 100);
}

}  // namespace
}  // namespace quadrille
