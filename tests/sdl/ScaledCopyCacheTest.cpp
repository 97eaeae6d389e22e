// The scaled-copy cache makes a copy only for a size drawn frame after frame, keeps the copies
// within its budget by dropping the least recently drawn, never drops one the frame or the one
// before drew, keeps copies of a picture at different places apart, and forgets a texture's
// copies when it goes.
#include "platform/soft/ScaledCopyCache.h"

#include <gtest/gtest.h>

#include <vector>

namespace quadrille {
namespace {

using Key = ScaledCopyCache::Key;

class ScaledCopyCacheTest : public ::testing::Test {
 protected:
  // Asks for key as a frame would, counting the copies made.
  const TextureLevel* Ask(ScaledCopyCache& cache, Key key) {
    return cache.Get(key, [&] {
      ++made_;
      const std::vector<uint8_t> clear(static_cast<size_t>(key.width) * key.height * 4, 0);
      return SoftwareTexture::LevelFromPremultiplied(key.width, key.height, clear.data());
    });
  }
  // One frame asking for each key in turn; what each got.
  std::vector<const TextureLevel*> Frame(ScaledCopyCache& cache, const std::vector<Key>& keys) {
    cache.BeginFrame();
    std::vector<const TextureLevel*> got;
    for (const Key& key : keys)
      got.push_back(Ask(cache, key));
    return got;
  }

  int made_ = 0;
};

TEST_F(ScaledCopyCacheTest, MakesACopyOnlyForASizeDrawnInTheFrameBeforeAndKeepsIt) {
  ScaledCopyCache cache;
  const Key cell{1, 48, 48};
  EXPECT_EQ(Frame(cache, {cell, cell, cell})[2], nullptr) << "first frame: filtered as drawn";
  EXPECT_EQ(made_, 0);
  const auto second = Frame(cache, {cell, {1, 40, 40}, cell});
  ASSERT_NE(second[0], nullptr);
  EXPECT_EQ(second[0]->width, 48);
  EXPECT_EQ(second[2], second[0]);
  EXPECT_EQ(second[1], nullptr) << "a size seen once is not worth a copy";
  EXPECT_EQ(Frame(cache, {cell})[0], second[0]);
  EXPECT_EQ(made_, 1);

  // A size that changes every frame (a growing popup) never gets one.
  for (int side = 10; side < 20; ++side)
    EXPECT_EQ(Frame(cache, {{2, side, side}})[0], nullptr);
  // Nor a size past the limit, however often it is drawn.
  const Key huge{3, ScaledCopyCache::kMaxSide + 1, 8};
  for (int frame = 0; frame < 3; ++frame)
    EXPECT_EQ(Frame(cache, {huge})[0], nullptr);
  EXPECT_EQ(made_, 1);
}

TEST_F(ScaledCopyCacheTest, StaysWithinItsBudgetDroppingTheLeastRecentlyDrawn) {
  // Room for two 32 x 32 copies and no more.
  ScaledCopyCache probe;
  Frame(probe, {{1, 32, 32}});
  Frame(probe, {{1, 32, 32}});
  const size_t oneCopy = probe.bytes();
  ASSERT_GT(oneCopy, 32u * 32u * 4u);
  ScaledCopyCache cache(oneCopy * 2 + oneCopy / 2);

  const Key a{1, 32, 32}, b{2, 32, 32}, c{3, 32, 32};
  Frame(cache, {a, b});
  Frame(cache, {a, b});
  EXPECT_EQ(cache.copyCount(), 2u);
  // c does not fit beside a and b while the frame draws both: it waits, and a and b stay.
  Frame(cache, {a, b, c});
  const auto crowded = Frame(cache, {a, b, c});
  EXPECT_NE(crowded[0], nullptr);
  EXPECT_NE(crowded[1], nullptr);
  EXPECT_EQ(crowded[2], nullptr);
  EXPECT_LE(cache.bytes(), cache.budget());
  // Once frames draw only b and c, a (drawn longest ago) makes room for c, though not while it
  // was drawn in the frame before.
  EXPECT_EQ(Frame(cache, {b, c})[1], nullptr);
  const auto later = Frame(cache, {b, c});
  EXPECT_NE(later[1], nullptr);
  EXPECT_EQ(cache.copyCount(), 2u);
  EXPECT_LE(cache.bytes(), cache.budget());
  const int madeBefore = made_;
  EXPECT_EQ(Frame(cache, {a})[0], nullptr) << "a was dropped; it waits a frame again";
  EXPECT_EQ(made_, madeBefore);

  cache.SetBudget(oneCopy);
  EXPECT_LE(cache.bytes(), oneCopy);
  cache.SetBudget(0);
  EXPECT_EQ(cache.bytes(), 0u);
  Frame(cache, {b});
  EXPECT_EQ(Frame(cache, {b})[0], nullptr) << "no budget, no copies";
}

TEST_F(ScaledCopyCacheTest, ABudgetTooSmallForAFrameDoesNotRemakeCopiesFrameAfterFrame) {
  ScaledCopyCache probe;
  Frame(probe, {{1, 32, 32}});
  Frame(probe, {{1, 32, 32}});
  ScaledCopyCache cache(probe.bytes() * 2);
  made_ = 0;
  // c comes first in each frame, before the copies of a and b are drawn again.
  const Key a{1, 32, 32}, b{2, 32, 32}, c{3, 32, 32};
  Frame(cache, {a, b});
  Frame(cache, {a, b});
  ASSERT_EQ(made_, 2);
  for (int frame = 0; frame < 5; ++frame) {
    const auto got = Frame(cache, {c, a, b});
    EXPECT_EQ(got[0], nullptr);
    EXPECT_NE(got[1], nullptr);
    EXPECT_NE(got[2], nullptr);
  }
  EXPECT_EQ(made_, 2) << "copies were made and dropped again";
}

TEST_F(ScaledCopyCacheTest, CopiesOfOnePictureAtDifferentPlacesAreApart) {
  ScaledCopyCache cache;
  const Key anywhere{1, 20, 20};
  const Key here{1, 20, 20, {5, 7, 64, 1, 2, 3, 4}};
  const Key there{1, 20, 20, {6, 7, 64, 1, 2, 3, 4}};
  const Key otherMap{1, 20, 20, {5, 7, 64, 1, 2, 3, 5}};
  Frame(cache, {anywhere, here, there, otherMap});
  const auto got = Frame(cache, {anywhere, here, there, otherMap});
  EXPECT_EQ(made_, 4);
  for (size_t i = 0; i < got.size(); ++i) {
    ASSERT_NE(got[i], nullptr);
    for (size_t j = 0; j < i; ++j)
      EXPECT_NE(got[i], got[j]) << i << " and " << j << " share a copy";
  }
  cache.Forget(1);
  EXPECT_EQ(cache.copyCount(), 0u);
}

TEST_F(ScaledCopyCacheTest, ForgetsOnlyTheCopiesOfTheTextureThatWent) {
  ScaledCopyCache cache;
  const Key kept{2, 20, 20}, gone{1, 20, 20}, goneToo{1, 30, 30};
  Frame(cache, {kept, gone, goneToo});
  const auto drawn = Frame(cache, {kept, gone, goneToo});
  ASSERT_EQ(cache.copyCount(), 3u);
  const size_t before = cache.bytes();

  cache.Forget(1);
  EXPECT_EQ(cache.copyCount(), 1u);
  EXPECT_LT(cache.bytes(), before);
  const int madeBefore = made_;
  // goneToo was the last copy handed out: asked for again, it is made anew.
  EXPECT_NE(Frame(cache, {goneToo})[0], nullptr);
  EXPECT_EQ(made_, madeBefore + 1);
  EXPECT_EQ(Frame(cache, {kept})[0], drawn[0]);
  EXPECT_EQ(made_, madeBefore + 1);
  cache.Forget(1);
  cache.Forget(2);
  EXPECT_EQ(cache.bytes(), 0u);
  EXPECT_EQ(cache.copyCount(), 0u);
}

}  // namespace
}  // namespace quadrille
