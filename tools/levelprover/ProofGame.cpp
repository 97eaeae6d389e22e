/*
 * Runs one headless game in this process: builds an argument list, parses it, steps the app at a
 * fixed frame time until it stops or reaches the frame limit, then reads the outcome from the JSON
 * left in the output stream. The whole stream is parsed as one JSON value, so stray text there
 * would spoil it. Refusals and runaway games come back as text in the result field.
 */
#include "ProofGame.h"

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

#include "app/CommandLine.h"
#include "app/DesktopPlatform.h"
#include "app/GameApp.h"
#include "platform/store/SqlitePreferencesStore.h"

namespace quadrille {

ProofGame::Result ProofGame::Play(const std::string& resources, const std::string& start,
                                  uint64_t seed, const std::string& dataDir, int dailyLevel) {
  Result result;
  std::ostringstream out, err;
  std::vector<std::string> args = {
      "quadrille",          "--headless", "--start",     start,     "--autoplay", "--seed",
      std::to_string(seed), "--summary",  "--resources", resources, "--data-dir", dataDir};
  if (dailyLevel >= 0) {
    // The store is destroyed at the end of this block, before the app starts on the same data
    // folder.
    std::unique_ptr<SqlitePreferencesStore> store = SqlitePreferencesStore::Open(dataDir);
    const std::string day = R"({"complete":false,"levelIndex":)" + std::to_string(dailyLevel) + "}";
    if (store == nullptr || !store->SetString(kDailyDayKey, day)) {
      result.result = "cannot give the day its level in " + dataDir;
      return result;
    }
    args.insert(args.end(), {"--today", kDailyDay});
  }
  const CommandLineResult parsed = CommandLine::Parse(args, out, err);
  if (!parsed.options) {
    result.result = "refused: " + err.str();
    return result;
  }
  {
    GameApp app(std::make_unique<DesktopPlatform>(), *parsed.options, "quadrille", out, err);
    if (app.Init()) {
      while (app.Running() && app.FramesStepped() < kFrameLimit)
        app.Step(GameApp::kFixedFrameTime, {});
    }
    // Read before Finish, so it tells how the loop ended.
    const bool endless = app.Running();
    app.Finish();
    std::error_code ec;
    std::filesystem::remove_all(dataDir, ec);
    if (endless) {
      result.result = "never ended";
      return result;
    }
  }
  // With exceptions off, bad text yields a discarded value, which is not an object and takes the
  // failure path below.
  const nlohmann::json summary = nlohmann::json::parse(out.str(), nullptr, false);
  if (!summary.is_object()) {
    result.result = "no summary: " + err.str();
    return result;
  }
  result.result = summary.value("result", "");
  result.moves = summary.value("moves", 0);
  result.score = summary.value("score", 0);
  return result;
}

}  // namespace quadrille
