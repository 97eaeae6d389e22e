// Finding the scene's implementation of an interface: none (quietly), one made after a first
// search, the first of two, a fresh search in every scene, and none once it is removed.
#include "core/SceneInterface.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/MonoHandler.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "support/SceneFixture.h"

namespace quadrille {
namespace {

class IGreeter {
 public:
  virtual ~IGreeter() = default;
  virtual int Id() const = 0;
};

class Greeter : public MonoHandler, public IGreeter {
 public:
  int id = 0;
  int Id() const override { return id; }
};

class Bystander : public MonoHandler {};

Greeter& MakeGreeter(int id, bool active = true) {
  GameObject& object = GameObject::Create("Greeter " + std::to_string(id));
  object.SetActive(active);
  Greeter& greeter = object.AddComponent<Greeter>();
  greeter.id = id;
  return greeter;
}

// Registers a component under its own type, as a one-instance manager does.
template <class T>
Component* SingletonOf() {
  Engine& engine = Engine::Current();
  if (engine.FindSingleton(typeid(T)) == nullptr) {
    if (T* found = engine.FindObjectOfType<T>(true)) engine.RegisterSingleton(typeid(T), found);
  }
  return engine.FindSingleton(typeid(T));
}

TEST(SceneInterfaceTest, FindsTheFirstImplementationMadeEvenWhenItCameLateOrSleeps) {
  std::vector<std::string> lines;
  Log::SetEnabled(true);
  Log::SetSink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
  {
    testing::SceneFixture scene;
    GameObject::Create("Bystander").AddComponent<Bystander>();
    EXPECT_EQ(SceneInterface<IGreeter>::Find(), nullptr);
    MakeGreeter(1, false);  // inactive objects answer too, as the game's managers may sleep
    MakeGreeter(2);
    ASSERT_NE(SceneInterface<IGreeter>::Find(), nullptr);
    EXPECT_EQ(SceneInterface<IGreeter>::Find()->Id(), 1);
  }
  {
    testing::SceneFixture scene;
    EXPECT_EQ(SceneInterface<IGreeter>::Find(), nullptr) << "a new scene remembers nothing";
    MakeGreeter(3);
    ASSERT_NE(SceneInterface<IGreeter>::Find(), nullptr);
    EXPECT_EQ(SceneInterface<IGreeter>::Find()->Id(), 3);
  }
  Log::SetSink({});
  Log::SetEnabled(false);
  EXPECT_TRUE(lines.empty()) << "a scene without an implementation is no warning";
}

// A manager remembered under its own type and under an interface it implements is forgotten
// under both once removed, so neither name leads to a removed component.
TEST(SceneInterfaceTest, RemovedImplementationIsForgottenUnderEveryName) {
  testing::SceneFixture scene;
  Greeter& greeter = MakeGreeter(1);
  ASSERT_EQ(SingletonOf<Greeter>(), &greeter);
  ASSERT_NE(SceneInterface<IGreeter>::Find(), nullptr);
  greeter.gameObject().RemoveComponent(greeter);
  EXPECT_EQ(SceneInterface<IGreeter>::Find(), nullptr);
  EXPECT_EQ(SingletonOf<Greeter>(), nullptr);
}

}  // namespace
}  // namespace quadrille
