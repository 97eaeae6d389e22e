// The one-instance managers: registration per scene, the two warnings, and the shuffle's
// repeatability under a seed.
#include "core/SingletonComponent.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "core/MyExtensions.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "support/SceneFixture.h"

namespace quadrille {
namespace {

// Puts a bare manager type through scenes that each test builds and drops, and reads the outcome
// from Exists(), Instance() and the warnings gathered by the log sink. The fixture sets the sink
// before a test body builds its scene and clears it once that scene is gone. The shuffle test
// stands outside the fixture and gets its seeded scenes from a helper.
class TestManager : public SingletonComponent<TestManager> {};

class SingletonComponentTest : public ::testing::Test {
 protected:
  std::vector<std::string> warnings;
  void SetUp() override {
    Log::SetEnabled(true);
    // The sink captures this fixture, so TearDown has to clear it before the fixture is destroyed.
    Log::SetSink([this](LogLevel level, std::string_view line) {
      if (level == LogLevel::Warning) warnings.emplace_back(line);
    });
  }
  void TearDown() override {
    Log::SetSink({});
    Log::SetEnabled(false);
  }
};

TEST_F(SingletonComponentTest, FirstInstanceRegistersAndASecondIsRefused) {
  testing::SceneFixture scene;
  EXPECT_FALSE(TestManager::Exists());
  TestManager& first = GameObject::Create("a").AddComponent<TestManager>();
  EXPECT_TRUE(TestManager::Exists());
  GameObject::Create("b").AddComponent<TestManager>();
  EXPECT_EQ(TestManager::Instance(), &first);
  // The count also shows that both Exists() calls above were quiet, the one in the empty scene
  // included.
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(warnings[0], "[SingletonComponent] Instance already set for type TestManager");
}

TEST_F(SingletonComponentTest, NoInstanceWarnsWithTheTypeName) {
  testing::SceneFixture scene;
  EXPECT_EQ(TestManager::Instance(), nullptr);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(warnings[0],
            "[SingletonComponent] Returning null instance for component of type TestManager.");
}

TEST_F(SingletonComponentTest, EverySceneStartsWithoutInstances) {
  {
    testing::SceneFixture scene;
    GameObject::Create("a").AddComponent<TestManager>();
    EXPECT_TRUE(TestManager::Exists());
  }
  testing::SceneFixture next;
  EXPECT_FALSE(TestManager::Exists());
}

TEST_F(SingletonComponentTest, RemovedInstanceIsForgotten) {
  testing::SceneFixture scene;
  GameObject& object = GameObject::Create("a");
  TestManager& manager = object.AddComponent<TestManager>();
  object.RemoveComponent(manager);
  EXPECT_FALSE(TestManager::Exists());
}

// Shuffle takes only the list, so the seed goes in through the scene's options. Each call builds a
// new scene, so a repeated seed starts over instead of continuing earlier draws.
std::vector<int> ShuffledWithSeed(uint64_t seed) {
  EngineOptions options;
  options.seed = seed;
  testing::SceneFixture scene({}, options);
  std::vector<int> values(20);
  std::iota(values.begin(), values.end(), 0);
  MyExtensions::Shuffle(values);
  return values;
}

TEST(MyExtensionsShuffle, KeepsEveryElementAndRepeatsUnderASeed) {
  const std::vector<int> a = ShuffledWithSeed(5);
  EXPECT_EQ(a, ShuffledWithSeed(5));
  // Twenty values have 20! orders, about 2.4e18, so two seeds agreeing by chance is negligible.
  EXPECT_NE(a, ShuffledWithSeed(6));
  std::vector<int> sorted = a;
  std::sort(sorted.begin(), sorted.end());
  std::vector<int> expected(20);
  std::iota(expected.begin(), expected.end(), 0);
  // Sorting back to 0..19 shows nothing was lost or doubled.
  EXPECT_EQ(sorted, expected);
  std::vector<int> one{7};
  testing::SceneFixture scene;
  MyExtensions::Shuffle(one);
  EXPECT_EQ(one, std::vector<int>{7});
}

}  // namespace
}  // namespace quadrille
