// How long an off-screen frame takes to draw, as for --screenshot and headless runs, with SDL's
// software renderer and with our own software renderer, on the same draw lists:
//  - Synthetic: 540 x 960 pixels, 2,000 sprite quads in runs of one texture and 200 interface
//    quads; the first argument is the sprites' size in pixels (the cost follows the pixels
//    blended: 60 is a board cell at this size, 64 the texture's own size, blitted unscaled).
//  - Scene: the list the engine builds for the scene in BenchScene.h (2,000 sprites of the
//    generated blocks, some turned and half transparent, and 200 interface objects).
// For our renderer the last argument is the number of threads drawing (the machine's cores at
// most); "OursFilterEachFrame" is it without its scaled copies, every scaled picture filtered as
// it is drawn, to show what the copies save. Set QUADRILLE_BENCH_SHOTS to a folder to get a
// screenshot of each scene frame there.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "BenchScene.h"
#include "engine/Engine.h"
#include "platform/sdl/SdlRenderBackend.h"
#include "platform/sdl/SdlTextRasterizer.h"
#include "platform/soft/SoftwareRenderBackend.h"

namespace quadrille {
namespace {

constexpr int kWidth = bench::kSceneWidth;
constexpr int kHeight = bench::kSceneHeight;

std::unique_ptr<IRenderBackend> MakeSdl(const benchmark::State&) {
  return SdlRenderBackend::CreateOffscreen(kWidth, kHeight, nullptr);
}

// The thread count is the benchmark's argument number ThreadsArg.
template <int ThreadsArg>
std::unique_ptr<IRenderBackend> MakeOurs(const benchmark::State& state) {
  return SoftwareRenderBackend::Create(kWidth, kHeight, nullptr,
                                       static_cast<int>(state.range(ThreadsArg)));
}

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

// The synthetic frame. Both backends number their textures from 1 in the order they are made,
// so the list is the same for either.
DrawList SyntheticFrame(IRenderBackend& backend, float spriteSize) {
  std::vector<TextureId> blocks;
  for (uint32_t rgb : {0xE65046u, 0x5AC85Au, 0x5082E6u, 0xF0C83Cu}) {
    const auto pixels = BlockPixels(rgb);
    blocks.push_back(backend.CreateTexture(64, 64, pixels.data()));
  }
  const auto panelPixels = BlockPixels(0xFAFAFA);
  const TextureId panel = backend.CreateTexture(64, 64, panelPixels.data());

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
  return list;
}

template <int ThreadsArg>
std::unique_ptr<IRenderBackend> MakeOursWithoutCopies(const benchmark::State& state) {
  auto backend = SoftwareRenderBackend::Create(kWidth, kHeight, nullptr,
                                               static_cast<int>(state.range(ThreadsArg)));
  if (backend) backend->SetScaledCopyBudget(0);
  return backend;
}

using BackendMaker = std::unique_ptr<IRenderBackend> (*)(const benchmark::State&);

void BM_Synthetic(benchmark::State& state, BackendMaker make) {
  auto backend = make(state);
  if (!backend) {
    state.SkipWithError("no off-screen renderer");
    return;
  }
  const DrawList list = SyntheticFrame(*backend, static_cast<float>(state.range(0)));
  for (auto _ : state)
    backend->Render(list);
  state.counters["quads"] = 2200;
  state.counters["commands"] = static_cast<double>(list.commands.size());
}

void BM_Scene(benchmark::State& state, BackendMaker make, const char* shotName) {
  auto backend = make(state);
  if (!backend) {
    state.SkipWithError("no off-screen renderer");
    return;
  }
  SdlTextRasterizer text;
  EngineServices services;
  services.renderer = backend.get();
  services.text = &text;
  {
    Engine engine(services, bench::SceneOptions());
    bench::BuildScene(engine);
    engine.Frame(1.0f / 60.0f);
    // The first build loads the pictures and rasterizes the texts.
    const DrawList& list = engine.BuildDrawList();
    for (auto _ : state)
      backend->Render(list);
    state.counters["triangles"] = static_cast<double>(list.indices.size() / 3);
    state.counters["commands"] = static_cast<double>(list.commands.size());
    if (const char* folder = std::getenv("QUADRILLE_BENCH_SHOTS")) {
      backend->SaveScreenshot(std::string(folder) + "/" + shotName + ".png");
    }
  }  // the engine gives its text textures back before the backend goes
}

// Each reports the wall time of a frame: our renderer's threads work while the caller waits.
BENCHMARK_CAPTURE(BM_Synthetic, SdlSoftware, MakeSdl)
    ->ArgName("size")
    ->Arg(16)
    ->Arg(32)
    ->Arg(60)
    ->Arg(64)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_Synthetic, Ours, MakeOurs<1>)
    ->ArgNames({"size", "threads"})
    ->ArgsProduct({{16, 32, 60, 64}, {1, 2, 4}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_Scene, SdlSoftware, MakeSdl, "scene_sdl")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_Scene, Ours, MakeOurs<0>, "scene_ours")
    ->ArgName("threads")
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(8)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_Scene, OursFilterEachFrame, MakeOursWithoutCopies<0>, "scene_ours_filtered")
    ->ArgName("threads")
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace quadrille

BENCHMARK_MAIN();
