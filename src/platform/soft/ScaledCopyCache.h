// Copies of textures already filtered to the size they are drawn at, so that a picture drawn the
// same way frame after frame is copied texel for texel instead of being filtered again every
// frame. There are two kinds: a whole texture filtered to a whole number of pixels, which serves
// wherever it is drawn at that size (icons, a moving piece, the pattern's tiles); and one
// rectangle as it is drawn at one place (board cells, which lie at fractional positions and
// sizes, or the pieces of a nine-slice frame), which serves only there but gives exactly the
// pixels filtering would. A copy is made only when it was asked for in the frame before too,
// copies past a size limit are never made, and the copies together stay within a memory budget:
// the least recently drawn go first, and a copy drawn in the frame before is never dropped to
// make room for another, so that a budget too small for a frame does not make and drop copies
// frame after frame.
//
// Implements: finding, making and dropping the copies by texture, size and place within the
// budget. Does not: decide which pictures are drawn through a copy (the rasterizer does), or
// filter.
#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/DrawList.h"
#include "platform/soft/SoftwareTexture.h"

namespace quadrille {

class ScaledCopyCache {
 public:
  // A few screens of board cells and icons; far more than one frame of the game draws.
  static constexpr size_t kDefaultBudgetBytes = size_t{4} << 20;
  // Larger pictures are few, and each would take a big share of the budget; the backend makes
  // room beside it for one picture the size of the screen (a background drawn scaled to fit),
  // the costliest picture of a frame to filter.
  static constexpr int kMaxSide = 4096;

  // Where a copy of one rectangle as drawn lies, and how its pixels map to the texels of the
  // level (of the texture's sizes) it is filtered from: equal places give equal pixels. All
  // zero for a whole texture, which may be drawn anywhere.
  struct Place {
    int left = 0;
    int top = 0;
    int levelWidth = 0;
    // The bits of the map from pixels to texels (the rasterizer's doubles), so that only the
    // very same map matches.
    uint64_t ax = 0, bx = 0, ay = 0, by = 0;
    auto operator<=>(const Place&) const = default;
  };

  struct Key {
    Key() = default;
    Key(TextureId of, int wide, int high) : texture(of), width(wide), height(high) {}
    Key(TextureId of, int wide, int high, const Place& at)
        : texture(of), width(wide), height(high), place(at) {}

    TextureId texture = kNoTexture;
    int width = 0;
    int height = 0;
    Place place;
    auto operator<=>(const Key&) const = default;
  };

  explicit ScaledCopyCache(size_t budgetBytes = kDefaultBudgetBytes);

  // Called before each frame asks for its copies.
  void BeginFrame();

  // The copy for key, made with make() (which returns a TextureLevel of key's size) when it is
  // worth having; nullptr when the picture is to be filtered as it is drawn. A copy handed out
  // stays in place until the next BeginFrame at least (or until its texture is forgotten).
  template <class Make>
  const TextureLevel* Get(const Key& key, Make&& make);

  // Drops the copies of a texture that is gone.
  void Forget(TextureId texture);
  // Drops copies until the rest fit; a budget of 0 turns the copies off.
  void SetBudget(size_t bytes);

  // What a copy of key's size holds: its texels with a spare one at each end of a row, and
  // the visible stretch and runs of each row.
  static size_t BytesFor(const Key& key);

  size_t bytes() const { return bytes_; }
  size_t budget() const { return budget_; }
  size_t copyCount() const { return copies_.size(); }

 private:
  struct KeyHash {
    size_t operator()(const Key& key) const;
  };
  struct Entry {
    TextureLevel level;
    size_t bytes = 0;
    uint64_t lastFrame = 0;  // the last frame that drew it
  };

  // Sizes without a copy noted in one frame, at most: more are not worth a copy anyway.
  static constexpr size_t kMaxAsked = 1024;

  const TextureLevel* Find(const Key& key);
  // Notes that key is asked for now; true when it was asked for in the frame before too.
  bool AskedBefore(const Key& key);
  // Frees room for bytes more, dropping the least recently drawn copies among those last drawn
  // before frame keepFrom; false when that is not room enough.
  bool MakeRoom(size_t bytes, uint64_t keepFrom);
  const TextureLevel* Add(const Key& key, TextureLevel level);

  size_t budget_;
  size_t bytes_ = 0;
  uint64_t frame_ = 0;
  std::unordered_map<Key, Entry, KeyHash> copies_;
  // Sizes drawn without a copy, this frame and the one before (sorted at BeginFrame).
  std::vector<Key> askedNow_;
  std::vector<Key> askedBefore_;
  // The last copy handed out: runs of one picture at one size ask for the same copy.
  Key lastKey_;
  Entry* last_ = nullptr;
};

template <class Make>
const TextureLevel* ScaledCopyCache::Get(const Key& key, Make&& make) {
  if (last_ != nullptr && key == lastKey_) {
    last_->lastFrame = frame_;
    return &last_->level;
  }
  if (const TextureLevel* found = Find(key)) return found;
  if (key.width <= 0 || key.height <= 0 || key.width > kMaxSide || key.height > kMaxSide ||
      BytesFor(key) > budget_) {
    return nullptr;
  }
  // The copies this frame and the one before drew are in use.
  if (!AskedBefore(key) || !MakeRoom(BytesFor(key), frame_ > 0 ? frame_ - 1 : 0)) return nullptr;
  return Add(key, make());
}

}  // namespace quadrille
