// A window drawn by the game's own rasterizer shows each frame as drawn, at the window's size in
// pixels, and follows the window when it is resized.
#include "platform/sdl/SdlSoftwareWindow.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>

#include "platform/sdl/SdlWindowOpener.h"
#include "support/DrawListBuilder.h"

namespace quadrille {
namespace {

using testing::AddQuad;
using testing::Rgba;

// What the window's surface shows at (x, y), as RGBA.
Rgba Shown(SDL_Window* window, int x, int y) {
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  if (surface == nullptr || x >= surface->w || y >= surface->h) return {-1, -1, -1, -1};
  uint32_t pixel = 0;
  SDL_ConvertPixels(1, 1, surface->format->format,
                    static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch +
                        x * surface->format->BytesPerPixel,
                    surface->pitch, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
  const auto* c = reinterpret_cast<const uint8_t*>(&pixel);
  return {c[0], c[1], c[2], 255};
}

TEST(SdlSoftwareWindowTest, ShowsEachFrameAtTheWindowsSizeAndFollowsAResize) {
  ::setenv("SDL_VIDEODRIVER", "dummy", 1);  // never a real window from a test
  std::string error;
  SDL_Window* window = SdlWindowOpener::Open("test", 40, 30, &error);
  if (window == nullptr) GTEST_SKIP() << "no window here: " << error;
  auto backend = SdlSoftwareWindow::ForWindow(window, &error);
  ASSERT_NE(backend, nullptr) << error;
  EXPECT_EQ(backend->Window(), window);
  EXPECT_EQ(backend->OutputWidth(), 40);
  EXPECT_EQ(backend->OutputHeight(), 30);

  const std::array<uint8_t, 4> red = {255, 0, 0, 255};
  const TextureId texture = backend->CreateTexture(1, 1, red.data());
  ASSERT_NE(texture, kNoTexture);
  DrawList list;
  list.clearColor = Color(0, 0, 1, 1);
  AddQuad(list, 0, 0, 10, 10, {255, 255, 255, 255}, texture);
  backend->Render(list);
  EXPECT_EQ(Shown(window, 2, 2), (Rgba{255, 0, 0, 255}));
  EXPECT_EQ(Shown(window, 39, 29), (Rgba{0, 0, 255, 255}));

  SDL_SetWindowSize(window, 64, 20);
  EXPECT_EQ(backend->OutputWidth(), 64);
  EXPECT_EQ(backend->OutputHeight(), 20);
  backend->Render(list);
  EXPECT_EQ(Shown(window, 63, 19), (Rgba{0, 0, 255, 255})) << "the whole new width is drawn";
  EXPECT_EQ(Shown(window, 9, 9), (Rgba{255, 0, 0, 255})) << "the texture is kept";
}

}  // namespace
}  // namespace quadrille
