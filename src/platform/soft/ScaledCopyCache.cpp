// The software renderer's scaled copies; what it implements and what not: ScaledCopyCache.h.

#include "platform/soft/ScaledCopyCache.h"

#include <algorithm>
#include <functional>

namespace quadrille {

namespace {

// Folds value into a running hash (the 64-bit mix of splitmix64, so that near keys spread).
uint64_t Mix(uint64_t hash, uint64_t value) {
  uint64_t z = hash ^ (value + 0x9E3779B97F4A7C15ull + (hash << 6) + (hash >> 2));
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

uint64_t Bits(int value) {
  return static_cast<uint64_t>(static_cast<uint32_t>(value));
}

}  // namespace

size_t ScaledCopyCache::KeyHash::operator()(const Key& key) const {
  uint64_t hash = Mix(0, (Bits(key.texture) << 32) ^ (Bits(key.width) << 16) ^ Bits(key.height));
  const Place& place = key.place;
  hash = Mix(hash, (Bits(place.left) << 32) ^ Bits(place.top));
  hash = Mix(hash, Bits(place.levelWidth));
  for (uint64_t value : {place.ax, place.bx, place.ay, place.by})
    hash = Mix(hash, value);
  return static_cast<size_t>(hash);
}

ScaledCopyCache::ScaledCopyCache(size_t budgetBytes) : budget_(budgetBytes) {
  // Reserved once, so that frames asking for sizes without copies do not allocate.
  askedNow_.reserve(kMaxAsked);
  askedBefore_.reserve(kMaxAsked);
}

void ScaledCopyCache::BeginFrame() {
  ++frame_;
  std::sort(askedNow_.begin(), askedNow_.end());
  askedNow_.erase(std::unique(askedNow_.begin(), askedNow_.end()), askedNow_.end());
  std::swap(askedNow_, askedBefore_);
  askedNow_.clear();
}

const TextureLevel* ScaledCopyCache::Find(const Key& key) {
  auto found = copies_.find(key);
  if (found == copies_.end()) return nullptr;
  found->second.lastFrame = frame_;
  lastKey_ = key;
  last_ = &found->second;
  return &found->second.level;
}

bool ScaledCopyCache::AskedBefore(const Key& key) {
  // Runs of one picture at one size are the common case: note each run once.
  if (askedNow_.size() < kMaxAsked && (askedNow_.empty() || askedNow_.back() != key)) {
    askedNow_.push_back(key);
  }
  return std::binary_search(askedBefore_.begin(), askedBefore_.end(), key);
}

bool ScaledCopyCache::MakeRoom(size_t bytes, uint64_t keepFrom) {
  while (bytes_ + bytes > budget_) {
    auto oldest = copies_.end();
    for (auto it = copies_.begin(); it != copies_.end(); ++it) {
      if (it->second.lastFrame < keepFrom &&
          (oldest == copies_.end() || it->second.lastFrame < oldest->second.lastFrame)) {
        oldest = it;
      }
    }
    if (oldest == copies_.end()) return false;
    if (last_ == &oldest->second) last_ = nullptr;
    bytes_ -= oldest->second.bytes;
    copies_.erase(oldest);
  }
  return true;
}

const TextureLevel* ScaledCopyCache::Add(const Key& key, TextureLevel level) {
  const size_t bytes = BytesFor(key);
  Entry& entry = copies_[key];
  entry.level = std::move(level);
  entry.bytes = bytes;
  entry.lastFrame = frame_;
  bytes_ += bytes;
  lastKey_ = key;
  last_ = &entry;
  return &entry.level;
}

size_t ScaledCopyCache::BytesFor(const Key& key) {
  const auto width = static_cast<size_t>(key.width);
  const auto height = static_cast<size_t>(key.height);
  // The visible stretches, and the visible runs (at least one a row, mostly).
  return height * (width + 2) * 4 + height * 2 * sizeof(int32_t) + (height + 1) * sizeof(int32_t) +
         height * sizeof(TextureLevel::Run);
}

void ScaledCopyCache::Forget(TextureId texture) {
  for (auto it = copies_.begin(); it != copies_.end();) {
    if (it->first.texture != texture) {
      ++it;
      continue;
    }
    if (last_ == &it->second) last_ = nullptr;
    bytes_ -= it->second.bytes;
    it = copies_.erase(it);
  }
}

void ScaledCopyCache::SetBudget(size_t bytes) {
  budget_ = bytes;
  // Nothing is being drawn now, so any copy may go.
  MakeRoom(0, frame_ + 1);
}

}  // namespace quadrille
