// The SDL renderer draws a draw list the way the engine means it: colours, straight-alpha
// blending of textures, clipping, and screenshots that hold what was drawn.
#include "platform/sdl/SdlRenderBackend.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/DrawListBuilder.h"

namespace quadrille {
namespace {

namespace fs = std::filesystem;

using testing::AddQuad;
using testing::NearColor;
using testing::Rgba;

// SDL's renderer rounds its blending a little differently from ours.
constexpr int kShownColorTolerance = 3;

std::vector<uint8_t> Solid(int width, int height, Rgba color) {
  std::vector<uint8_t> pixels;
  for (int i = 0; i < width * height; ++i) {
    for (int c : color)
      pixels.push_back(static_cast<uint8_t>(c));
  }
  return pixels;
}

// A PNG read back into RGBA bytes.
class Png {
 public:
  explicit Png(const fs::path& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return;
    surface_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
  }
  ~Png() { SDL_FreeSurface(surface_); }
  Png(const Png&) = delete;
  Png& operator=(const Png&) = delete;

  bool Loaded() const { return surface_ != nullptr; }
  int Width() const { return surface_->w; }
  int Height() const { return surface_->h; }
  Rgba At(int x, int y) const {
    const auto* p = static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
  }

 private:
  SDL_Surface* surface_ = nullptr;
};

class SdlRenderBackendTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("quadrille_render_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  fs::path dir_;
};

// The scene every test draws: blue background, a red square at top-left, a half-transparent
// green texture across its right half and beyond, and a white band clipped to a small window.
DrawList TestScene(TextureId green) {
  DrawList list;
  list.clearColor = Color(0, 0, 1, 1);
  list.width = list.height = 64;
  AddQuad(list, 0, 0, 32, 32, {255, 0, 0, 255});
  AddQuad(list, 16, 0, 48, 32, {255, 255, 255, 255}, green);
  AddQuad(list, 0, 40, 64, 64, {255, 255, 255, 255});
  list.commands.back().clip = true;
  list.commands.back().clipX = 8;
  list.commands.back().clipY = 44;
  list.commands.back().clipWidth = 16;
  list.commands.back().clipHeight = 8;
  return list;
}

void ExpectTestScene(const Png& shot) {
  ASSERT_TRUE(shot.Loaded());
  EXPECT_EQ(shot.Width(), 64);
  EXPECT_EQ(shot.Height(), 64);
  EXPECT_THAT(shot.At(8, 8), NearColor(Rgba{255, 0, 0, 255}, kShownColorTolerance)) << "plain red";
  EXPECT_THAT(shot.At(24, 8), NearColor(Rgba{128, 128, 0, 255}, kShownColorTolerance))
      << "half green over red";
  EXPECT_THAT(shot.At(40, 8), NearColor(Rgba{0, 128, 128, 255}, kShownColorTolerance))
      << "half green over blue";
  EXPECT_THAT(shot.At(56, 8), NearColor(Rgba{0, 0, 255, 255}, kShownColorTolerance))
      << "background";
  EXPECT_THAT(shot.At(12, 48), NearColor(Rgba{255, 255, 255, 255}, kShownColorTolerance))
      << "inside the clip";
  EXPECT_THAT(shot.At(4, 48), NearColor(Rgba{0, 0, 255, 255}, kShownColorTolerance))
      << "left of the clip";
  EXPECT_THAT(shot.At(40, 48), NearColor(Rgba{0, 0, 255, 255}, kShownColorTolerance))
      << "right of the clip";
  EXPECT_THAT(shot.At(12, 60), NearColor(Rgba{0, 0, 255, 255}, kShownColorTolerance))
      << "below the clip";
}

TEST_F(SdlRenderBackendTest, OffscreenFrameNeedsNoDisplay) {
  // Whatever the machine has, the off-screen image must not reach for a display.
  ::unsetenv("DISPLAY");
  ::unsetenv("WAYLAND_DISPLAY");
  ::unsetenv("SDL_VIDEODRIVER");
  std::string error;
  auto backend = SdlRenderBackend::CreateOffscreen(64, 64, &error);
  ASSERT_NE(backend, nullptr) << error;
  EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
  EXPECT_EQ(backend->OutputWidth(), 64);
  EXPECT_EQ(backend->OutputHeight(), 64);

  const auto green = Solid(4, 4, {0, 255, 0, 128});
  const TextureId texture = backend->CreateTexture(4, 4, green.data());
  ASSERT_NE(texture, kNoTexture);
  backend->Render(TestScene(texture));
  ASSERT_TRUE(backend->SaveScreenshot(dir_ / "shot.png"));
  ExpectTestScene(Png(dir_ / "shot.png"));
}

TEST_F(SdlRenderBackendTest, WindowedScreenshotHoldsTheLastFrame) {
  ::setenv("SDL_VIDEODRIVER", "dummy", 1);  // never a real window from a test
  std::string error;
  auto backend = SdlRenderBackend::CreateWindowed("test", 64, 64, &error);
  if (!backend) GTEST_SKIP() << "no window here: " << error;
  ASSERT_NE(backend->Window(), nullptr);
  const auto green = Solid(4, 4, {0, 255, 0, 128});
  const TextureId texture = backend->CreateTexture(4, 4, green.data());
  backend->Render(TestScene(texture));
  ASSERT_TRUE(backend->SaveScreenshot(dir_ / "shot.png"));
  ExpectTestScene(Png(dir_ / "shot.png"));
}

TEST_F(SdlRenderBackendTest, VertexColourTintsALoadedPng) {
  auto backend = SdlRenderBackend::CreateOffscreen(16, 16, nullptr);
  ASSERT_NE(backend, nullptr);
  // A white PNG written the way the art tools write theirs, then tinted yellow by its vertices.
  auto white = Solid(2, 2, {255, 255, 255, 255});
  SDL_Surface* image =
      SDL_CreateRGBSurfaceWithFormatFrom(white.data(), 2, 2, 32, 8, SDL_PIXELFORMAT_RGBA32);
  ASSERT_EQ(IMG_SavePNG(image, (dir_ / "white.png").c_str()), 0);
  SDL_FreeSurface(image);
  const TextureId texture = backend->LoadTexture(dir_ / "white.png");
  ASSERT_NE(texture, kNoTexture);

  DrawList list;
  AddQuad(list, 0, 0, 16, 16, {255, 255, 0, 255}, texture);
  backend->Render(list);
  ASSERT_TRUE(backend->SaveScreenshot(dir_ / "shot.png"));
  EXPECT_THAT(Png(dir_ / "shot.png").At(8, 8),
              NearColor(Rgba{255, 255, 0, 255}, kShownColorTolerance));
}

// Bad input from the engine is skipped, and what is fine in the same list is still drawn.
TEST_F(SdlRenderBackendTest, BadCommandsAreSkippedAndTheRestDrawn) {
  auto backend = SdlRenderBackend::CreateOffscreen(16, 16, nullptr);
  ASSERT_NE(backend, nullptr);
  const auto white = Solid(1, 1, {255, 255, 255, 255});
  const TextureId destroyed = backend->CreateTexture(1, 1, white.data());
  backend->DestroyTexture(destroyed);
  backend->DestroyTexture(destroyed);  // twice is harmless

  DrawList list;
  list.clearColor = Color::Black();
  AddQuad(list, 0, 0, 16, 16, {255, 255, 255, 255}, destroyed);
  AddQuad(list, 0, 0, 16, 16, {255, 255, 255, 255});
  list.commands.back().indexCount = 600;  // runs past the end of the indices
  AddQuad(list, 0, 0, 16, 16, {255, 255, 255, 255});
  list.indices.back() = 1000;  // names a vertex that does not exist
  AddQuad(list, 0, 0, 8, 16, {0, 255, 0, 255});
  backend->Render(list);
  ASSERT_TRUE(backend->SaveScreenshot(dir_ / "shot.png"));
  const Png shot(dir_ / "shot.png");
  EXPECT_THAT(shot.At(4, 8), NearColor(Rgba{0, 255, 0, 255}, kShownColorTolerance));
  EXPECT_THAT(shot.At(12, 8), NearColor(Rgba{0, 0, 0, 255}, kShownColorTolerance));
}

TEST_F(SdlRenderBackendTest, FailuresAreReportedNotThrown) {
  std::string error;
  EXPECT_EQ(SdlRenderBackend::CreateOffscreen(0, 10, &error), nullptr);
  EXPECT_FALSE(error.empty());

  auto backend = SdlRenderBackend::CreateOffscreen(8, 8, nullptr);
  ASSERT_NE(backend, nullptr);
  EXPECT_FALSE(backend->SaveScreenshot(dir_ / "early.png")) << "nothing drawn yet";
  EXPECT_EQ(backend->LoadTexture(dir_ / "missing.png"), kNoTexture);
  EXPECT_EQ(backend->CreateTexture(0, 4, nullptr), kNoTexture);
  backend->Render(DrawList{});
  EXPECT_FALSE(backend->SaveScreenshot(dir_ / "no" / "such" / "folder.png"));
}

}  // namespace
}  // namespace quadrille
