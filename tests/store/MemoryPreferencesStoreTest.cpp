// The in-memory store keeps the same typed rules as the file store, so tests using it mean the
// same thing.
#include "engine/MemoryPreferencesStore.h"

#include <gtest/gtest.h>

namespace quadrille {
namespace {

TEST(MemoryPreferencesStoreTest, KeepsTypedValuesAndDefaults) {
  MemoryPreferencesStore store;
  EXPECT_TRUE(store.SetInt("gold", 12));
  EXPECT_TRUE(store.SetString("name", "12"));
  EXPECT_TRUE(store.SetString("empty", ""));
  EXPECT_TRUE(store.SetInt("switched", 1));
  EXPECT_TRUE(store.SetString("switched", "one"));
  EXPECT_TRUE(store.SetString("gone", "x"));
  EXPECT_TRUE(store.DeleteKey("gone"));

  EXPECT_EQ(store.GetInt("gold", -1), 12);
  EXPECT_EQ(store.GetString("gold", "default"), "default");
  EXPECT_EQ(store.GetInt("name", -1), -1);
  EXPECT_EQ(store.GetString("name", "default"), "12");
  EXPECT_TRUE(store.HasKey("empty"));
  EXPECT_EQ(store.GetString("empty", "default"), "");
  EXPECT_EQ(store.GetInt("switched", -1), -1);
  EXPECT_EQ(store.GetString("switched", ""), "one");
  EXPECT_FALSE(store.HasKey("gone"));
  EXPECT_EQ(store.GetInt("gone", -1), -1);
}

}  // namespace
}  // namespace quadrille
