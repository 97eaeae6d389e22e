// How long the software renderer takes for one frame shaped like the game's scene, as drawn for
// --screenshot and headless runs: 540 x 960 pixels, 2,000 sprites and 200 interface quads. The
// argument is the size the sprites are drawn at, in pixels: the cost follows the pixels blended.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "platform/sdl/SdlRenderBackend.h"

namespace quadrille {
namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

// A 64 x 64 rounded block with soft edges, so that blending works on real alpha.
std::vector<uint8_t> BlockPixels(uint32_t rgb) {
  const float r = static_cast<float>((rgb >> 16) & 0xFF);
  const float g = static_cast<float>((rgb >> 8) & 0xFF);
  const float b = static_cast<float>(rgb & 0xFF);
  std::vector<uint8_t> pixels;
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      const float dx = std::max(std::abs(x - 31.5f) - 20.0f, 0.0f);
      const float dy = std::max(std::abs(y - 31.5f) - 20.0f, 0.0f);
      const float edge = std::clamp(12.0f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
      const float shade = 0.7f + 0.3f * static_cast<float>(64 - y) / 64.0f;
      pixels.insert(pixels.end(),
                    {static_cast<uint8_t>(r * shade), static_cast<uint8_t>(g * shade),
                     static_cast<uint8_t>(b * shade), static_cast<uint8_t>(edge * 255.0f)});
    }
  }
  return pixels;
}

// Appends a quad to the command that is open, starting a new command when the texture changes.
void AddQuad(DrawList& list, TextureId texture, float x, float y, float size, uint8_t alpha) {
  if (list.commands.empty() || list.commands.back().texture != texture) {
    DrawCommand command;
    command.texture = texture;
    command.firstIndex = static_cast<uint32_t>(list.indices.size());
    list.commands.push_back(command);
  }
  const auto base = static_cast<int>(list.vertices.size());
  list.vertices.push_back({x, y, 255, 255, 255, alpha, 0, 0});
  list.vertices.push_back({x + size, y, 255, 255, 255, alpha, 1, 0});
  list.vertices.push_back({x + size, y + size, 255, 255, 255, alpha, 1, 1});
  list.vertices.push_back({x, y + size, 255, 255, 255, alpha, 0, 1});
  for (int i : {0, 1, 2, 0, 2, 3})
    list.indices.push_back(base + i);
  list.commands.back().indexCount += 6;
}

void BM_SoftwareFrame(benchmark::State& state) {
  auto backend = SdlRenderBackend::CreateOffscreen(kWidth, kHeight, nullptr);
  if (!backend) {
    state.SkipWithError("no off-screen renderer");
    return;
  }
  std::vector<TextureId> blocks;
  for (uint32_t rgb : {0xE65046u, 0x5AC85Au, 0x5082E6u, 0xF0C83Cu}) {
    const auto pixels = BlockPixels(rgb);
    blocks.push_back(backend->CreateTexture(64, 64, pixels.data()));
  }
  const auto panelPixels = BlockPixels(0xFAFAFA);
  const TextureId panel = backend->CreateTexture(64, 64, panelPixels.data());

  const auto spriteSize = static_cast<float>(state.range(0));
  DrawList list;
  list.clearColor = Color::FromHex(0x1E2A44);
  list.width = kWidth;
  list.height = kHeight;
  std::mt19937 random(7);
  std::uniform_real_distribution<float> across(-30.0f, kWidth - 30.0f);
  std::uniform_real_distribution<float> down(-30.0f, kHeight - 30.0f);
  // Sprites come in runs of one texture, as the board's cells and pieces do.
  for (int i = 0; i < 2000; ++i) {
    AddQuad(list, blocks[static_cast<size_t>(i / 50) % blocks.size()], across(random), down(random),
            spriteSize, 255);
  }
  // The interface: plain and textured panels, some of them see-through.
  std::uniform_real_distribution<float> panelSize(20.0f, 160.0f);
  for (int i = 0; i < 200; ++i) {
    const TextureId texture = (i / 20) % 2 == 0 ? kNoTexture : panel;
    AddQuad(list, texture, across(random), down(random), panelSize(random), i % 3 == 0 ? 160 : 255);
  }

  for (auto _ : state)
    backend->Render(list);
  state.counters["quads"] = 2200;
  state.counters["commands"] = static_cast<double>(list.commands.size());
}
// 60 pixels is a board cell at this size; 64 is the texture's own size, blitted unscaled.
BENCHMARK(BM_SoftwareFrame)->Arg(16)->Arg(32)->Arg(60)->Arg(64)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quadrille

BENCHMARK_MAIN();
