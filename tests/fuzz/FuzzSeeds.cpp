// Writes the seed inputs of the fuzz targets over stored texts, through the game's own writers:
// quadrille_fuzz_seeds <corpus folder>. Each target gets a few small, typical records in the
// form the game saves them (scripts/fuzz-seeds.sh adds the shipped resources beside them).
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/BlockData.h"
#include "core/BlockStatusType.h"
#include "core/ConstValue.h"
#include "core/GameMode.h"
#include "daily/CalendarItemData.h"
#include "engine/JsonRecord.h"
#include "gameflow/DataInGame.h"
#include "levels/CollectTarget.h"
#include "levels/LevelData.h"
#include "levels/ScoreTimeTarget.h"

namespace {

namespace fs = std::filesystem;
using namespace quadrille;

void Write(const fs::path& folder, const std::string& name, const std::string& text) {
  fs::create_directories(folder);
  std::ofstream(folder / name, std::ios::binary) << text;
}

// A square board of the type's size, every cell empty.
void EmptyBoard(LevelData& level) {
  const int n = LevelData::GridSize(level.boardType);
  level.boardGame.clear();
  for (int k = 0; k < n; ++k) {
    BoardLine line;
    for (int j = 0; j < n; ++j)
      line.push_back(std::make_shared<BlockData>());
    level.boardGame.push_back(std::move(line));
  }
}

void Put(LevelData& level, int line, int cell, int id, BlockStatusType status) {
  auto block = std::make_shared<BlockData>(id);
  block->blockStatus = status;
  level.boardGame[static_cast<size_t>(line)][static_cast<size_t>(cell)] = block;
}

std::string Saved(LevelData& level) {
  level.ConvertToJsonData(false);
  return JsonRecord::ToJson(level);
}

void LevelSeeds(const fs::path& folder) {
  // A challenge in progress on the 10 x 10 board.
  LevelData challenge(static_cast<int>(GameMode::CHALLENGE));
  challenge.boardType = BoardType::Classic_10x10;
  EmptyBoard(challenge);
  Put(challenge, 0, 0, 3, BlockStatusType::NORMAL);
  Put(challenge, 9, 4, 5, BlockStatusType::NORMAL);
  challenge.pieces = {PieceData{2, 1}, PieceData{-1, 0}, PieceData{7, 3}};
  Write(folder, "challenge_progress.json", Saved(challenge));

  // A level with collect goals, special blocks and ice.
  LevelData collect(static_cast<int>(GameMode::LEVEL));
  collect.levelName = "level_4";
  collect.id = 3;
  EmptyBoard(collect);
  Put(collect, 1, 2, ConstValue::STAR_TARGET_ID, BlockStatusType::NORMAL);
  Put(collect, 3, 3, ConstValue::MAGNET_TARGET_ID, BlockStatusType::NORMAL);
  Put(collect, 5, 6, 1, BlockStatusType::FULL_FREEZE);
  Put(collect, 6, 6, 2, BlockStatusType::HALF_FREEZE);
  auto stars = std::make_shared<CollectTarget>();
  stars->collectID = ConstValue::STAR_TARGET_ID;
  stars->numComplete = 3;
  stars->numCollectOnPiece = 2;
  auto ice = std::make_shared<CollectTarget>();
  ice->collectID = ConstValue::WOOD_OBSTAIN_TARGET_ID;
  ice->numComplete = 2;
  collect.targets = {stars, ice};
  collect.pieces = {PieceData{0, 0}, PieceData{1, 0}, PieceData{4, 2}};
  Write(folder, "level_collect_progress.json", Saved(collect));
  // The texts nested in a level, on their own: the target reads each input as these too.
  Write(folder, "board.json", collect.boardInforData);
  Write(folder, "goals.json", collect.targetData);
  Write(folder, "tray.json", collect.piecesData);

  // A daily level against the clock on the hexagonal board.
  LevelData timed(static_cast<int>(GameMode::DAILY));
  timed.levelName = "daily_2";
  timed.id = 1;
  timed.boardType = BoardType::Hexa;
  timed.targetType = TargetType::SCORE_TIME;
  EmptyBoard(timed);
  Put(timed, 4, 4, ConstValue::COLOR_TARGET_ID, BlockStatusType::NORMAL);
  timed.targets = {std::make_shared<ScoreTimeTarget>(500, 90)};
  Write(folder, "daily_timed_progress.json", Saved(timed));
}

void PlayerSeeds(const fs::path& folder) {
  DataInGame fresh;
  fresh.gold = 200;
  fresh.rewardIndex = -1;
  Write(folder, "fresh.json", JsonRecord::ToJson(fresh));

  DataInGame played;
  played.gold = 1375;
  played.lastLevel = 11;
  played.currentLanguage = 2;
  played.currentScoreChallenge = 840;
  played.bestScoreChallenge = 2310;
  played.tutorial = false;
  played.progressReward = 7;
  played.rewardIndex = 1;
  played.muteSound = true;
  played.dayLogin = 15;
  played.monthLogin = 3;
  played.yearLogin = 2024;
  played.startMonthCalendar = 3;
  played.startYearCalendar = 2024;
  played.limitMonthCalendar = 1;
  played.limitYearCalendar = 2024;
  played.levelIndexDaily = {4, 0, 17, 9};
  played.SaveLevelIndexDaily();
  Write(folder, "played.json", JsonRecord::ToJson(played));
}

void CalendarSeeds(const fs::path& folder) {
  Write(folder, "unplayed.json", JsonRecord::ToJson(CalendarItemData{}));
  Write(folder, "won.json", JsonRecord::ToJson(CalendarItemData{true, 12}));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
    return 2;
  }
  const fs::path corpus = argv[1];
  LevelSeeds(corpus / "level_data");
  PlayerSeeds(corpus / "data_in_game");
  CalendarSeeds(corpus / "calendar_item");
  return 0;
}
