// A render backend that draws nothing: it hands out texture ids, remembers what was loaded,
// made and destroyed, and keeps the last list it was given to render.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "engine/IRenderBackend.h"

namespace quadrille::testing {

// Loading and creating take ids from one counter. liveTextures shows what is still undestroyed,
// while the other containers only grow, so a test can check both the present state and the
// history.
class FakeRenderBackend : public IRenderBackend {
 public:
  struct CreatedTexture {
    TextureId id = kNoTexture;
    int width = 0;
    int height = 0;
  };

  explicit FakeRenderBackend(int width = 540, int height = 960) : width_(width), height_(height) {}

  TextureId LoadTexture(const std::string& pngPath) override {
    loadedPaths.push_back(pngPath);
    return NewTexture();
  }
  // The pixel pointer is ignored, so a test may pass null.
  TextureId CreateTexture(int width, int height, const uint8_t*) override {
    const TextureId id = NewTexture();
    created.push_back({id, width, height});
    return id;
  }
  void DestroyTexture(TextureId texture) override {
    // Recorded even when the id is not live, so a double destroy shows up as two entries.
    destroyed.push_back(texture);
    liveTextures.erase(texture);
  }

  int OutputWidth() const override { return width_; }
  int OutputHeight() const override { return height_; }
  void SetOutputSize(int width, int height) {
    width_ = width;
    height_ = height;
  }

  void Render(const DrawList& list) override {
    ++renderCount;
    // Keeps a copy, so the caller may clear or refill its list for the next frame.
    lastRendered = list;
  }
  bool SaveScreenshot(const std::string& pngPath) override {
    screenshots.push_back(pngPath);
    // No file is written; the result is false until the first Render.
    return renderCount > 0;
  }

  std::vector<std::string> loadedPaths;
  std::vector<CreatedTexture> created;
  std::vector<TextureId> destroyed;
  std::set<TextureId> liveTextures;
  std::vector<std::string> screenshots;
  int renderCount = 0;
  DrawList lastRendered;

 private:
  TextureId NewTexture() {
    // Ids count up from 1 and are not reused after a destroy. Loading the same path twice gives 1,
    // then 2.
    const TextureId id = nextId_++;
    liveTextures.insert(id);
    return id;
  }

  int width_;
  int height_;
  TextureId nextId_ = 1;
};

}  // namespace quadrille::testing
