/*
 * Turns the live game into JSON text, either as one compact line of headline numbers or as an
 * indented object that also covers the board, the tray, the targets and the calendar. Both entry
 * points pull their values from the scene's shared managers at the moment of the call and keep
 * nothing between calls, so they have to run while the scene still stands. Managers that are
 * absent are replaced by neutral values, which keeps the top-level keys the same from run to run.
 * The file-local helpers settle what both outputs must agree on, such as the result and the level
 * number, and convert world positions to pointer coordinates. Keys are written in the order they
 * are assigned, because the JSON type used here preserves insertion order.
 */
#include "app/GameReport.h"

#include "engine/IPreferencesStore.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/BoardType.h"
#include "core/GameMode.h"
#include "daily/CalendarItem.h"
#include "daily/CalendarReward.h"
#include "daily/CalendarScreen.h"
#include "daily/CalendarState.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Text.h"
#include "gameflow/DataInGame.h"
#include "gameflow/GameManager.h"
#include "levels/CollectTarget.h"
#include "levels/ScoreTimeTarget.h"
#include "playfield/BlockBoard.h"
#include "playfield/BlockObj.h"
#include "playfield/BoardContainer.h"
#include "playfield/BoosterUse.h"
#include "playfield/Piece.h"
#include "playfield/PieceManager.h"
#include "playfield/PlayingManager.h"
#include "ui/PopupManager.h"
#include "ui/ScreenIds.h"
#include "ui/ScreenManager.h"

namespace quadrille {
namespace {

using Json = nlohmann::ordered_json;

// Game over is tested before the win, so a game for which both hold is reported as "gameover".
const char* Result(GameManager& game) {
  if (game.IsGameOver()) return "gameover";
  if (game.IsWinGame()) return "win";
  return "running";
}

// A point of the world in output pixels from the top-left corner, as the pointer gives them.
Json ScreenPoint(Engine& engine, Vector3 world) {
  // Without a main camera the world coordinates stand in for screen ones, and y is still flipped
  // below.
  Camera* camera = Camera::main();
  const Vector3 screen = camera ? camera->WorldToScreenPoint(world) : world;
  // The camera's y grows upwards and the pointer's grows downwards, so y is subtracted from the
  // height: on a screen 1920 high, a camera y of 1500 becomes 420.
  return {{"x", screen.x}, {"y", static_cast<float>(engine.screenHeight()) - screen.y}};
}

// Levels are numbered from 1 here while their ids start at 0, so id 4 gives 5. That leaves 0 free
// to mean that no level applies: the challenge, or no level data.
int LevelNumber(GameManager& game) {
  if (game.GetGameMode() == GameMode::CHALLENGE) return 0;
  LevelData* level = game.GetCurrentLevelData();
  return level ? level->id + 1 : 0;
}

// The calendar as the player would read it: the month shown, the day selected, the month's
// count and trophies, and each day's record of that month; with the window and the used pool.
Json CalendarReport() {
  Json report = Json::object();
  ScreenManager* screens = ScreenManager::InstanceIfExists();
  auto* calendar = screens != nullptr
                       ? dynamic_cast<CalendarScreen*>(screens->GetScreenById(ScreenIds::CALENDAR))
                       : nullptr;
  // Without a calendar screen the report stays an empty object, so a reader must not count on any
  // of its keys.
  if (calendar == nullptr) return report;
  const DateTime& shown = calendar->currentDateTime;
  report["month"] = shown.IsoDate().substr(0, 7);  // YYYY-MM
  const int cell = calendar->SelectedCell();
  const auto& items = calendar->calendarItems;
  // The sign is tested before the cast, since a negative cell turned into size_t would become a
  // huge index. With no valid selection the key is still written, as null.
  report["selectedDay"] = cell >= 0 && static_cast<size_t>(cell) < items.size()
                              ? Json(items[static_cast<size_t>(cell)]->GetDateTime().IsoDate())
                              : Json(nullptr);
  report["monthCount"] = calendar->currentDayComplete;
  report["countText"] = calendar->processText != nullptr ? calendar->processText->text() : "";
  report["playVisible"] = calendar->PlayControlVisible();
  report["prevMonthVisible"] = calendar->PrevMonthVisible();
  Json rewards = Json::array();
  for (CalendarReward* reward : calendar->rewards) {
    // Empty reward slots are left out, so a position in this array need not match the index in the
    // calendar's own list.
    if (reward == nullptr) continue;
    rewards.push_back({{"days", reward->DayComplete},
                       {"gold", reward->GoldReward},
                       {"reached", reward->IsComplete()}});
  }
  report["rewards"] = rewards;
  Json days = Json::array();
  const int count = CalendarState::DailyLevelCount();
  // Days count from 1 and the last one is included, so a month of 30 days gives 30 entries, each
  // loaded by its own day key.
  for (int n = 1; n <= shown.DaysInMonth(); ++n) {
    const std::string key = DateTime::DayKey(shown.year, shown.month, n);
    const CalendarItemData day = CalendarState::LoadCalendarItemData(key, count);
    days.push_back({{"day", key}, {"complete", day.complete}, {"levelIndex", day.levelIndex}});
  }
  report["days"] = days;
  // The window and the pool index come from the game's record, not from the calendar screen;
  // without a game manager both keys are missing.
  if (GameManager* game = GameManager::InstanceIfExists()) {
    const DataInGame& record = game->GetDataInGame();
    report["window"] = {{"startMonth", record.startMonthCalendar},
                        {"startYear", record.startYearCalendar},
                        {"limitMonth", record.limitMonthCalendar},
                        {"limitYear", record.limitYearCalendar}};
    report["levelIndexDaily"] = record.levelIndexDaily;
  }
  return report;
}

}  // namespace

// Every key is written even without a game, with zeros, an empty mode and "running", so whoever
// parses the line finds the same fields. Calling dump without an indent is what keeps it on one
// line.
std::string GameReport::Summary(Engine& engine) {
  GameManager* game = GameManager::Instance();
  Json line;
  line["mode"] = game ? std::string(EnumName(game->GetGameMode())) : std::string();
  line["level"] = game ? LevelNumber(*game) : 0;
  line["result"] = game ? Result(*game) : "running";
  line["moves"] = game ? game->GetMovesSettled() : 0;
  line["score"] = game ? game->GetCurrentScore() : 0;
  line["bestScore"] = game ? game->GetBestScore() : 0;
  line["linesCleared"] = game ? game->GetLinesCleared() : 0;
  line["gold"] = game ? game->GetDataInGame().gold : 0;
  line["frames"] = engine.frameCount();
  return line.dump();
}

std::string GameReport::StateDump(Engine& engine) {
  Json state;
  GameManager* game = GameManager::Instance();
  PlayingManager* playing = PlayingManager::Instance();
  PieceManager* tray = PieceManager::Instance();
  // Without screens (or before one shows) the game is played on the game screen.
  ScreenManager* screens = ScreenManager::InstanceIfExists();
  state["screen"] = screens != nullptr && !screens->CurrentScreenId().empty()
                        ? screens->CurrentScreenId()
                        : std::string("game");
  Json popups = Json::array();
  // Existence is checked first, so Instance is asked for only when there is a popup manager;
  // otherwise the list stays empty.
  if (PopupManager::Exists()) {
    for (const std::string& id : PopupManager::Instance()->PopupOpen)
      popups.push_back(id);
  }
  state["popups"] = std::move(popups);
  state["backKeys"] = screens != nullptr ? screens->backKeysHandled : 0;
  state["gameMode"] = game ? std::string(EnumName(game->GetGameMode())) : std::string();
  state["boardType"] = game ? std::string(EnumName(game->GetBoardType())) : std::string();
  Json grid = Json::array();
  // Where the board's outermost cell centres are on the screen, for whoever plays by pointer.
  float left = 0, top = 0, right = 0, bottom = 0;
  // False until the first cell has been measured. That cell sets all four edges, and later ones
  // only widen them: x values of 100, 60 and 140 end as left 60 and right 140. Starting from the
  // initial zeros instead would pin left and top to 0 for a board lying further in.
  bool anyCell = false;
  if (playing != nullptr) {
    for (const auto& row : playing->gridInGame) {
      Json line = Json::array();
      for (BlockBoard* cell : row) {
        // Any cell with block data shows its id here, whether or not a piece could be placed on
        // it; the cells list below is stricter.
        const bool shown = cell != nullptr && cell->GetBlockData() != nullptr;
        line.push_back(shown ? cell->GetBlockData()->id : -1);
      }
      grid.push_back(std::move(line));
    }
    BoardContainer* board = playing->GetCurrentBoard();
    // With no current board the loop runs over an empty list, and the four edges stay 0.
    for (BlockBoard* cell : board != nullptr ? board->GetBlocks() : std::vector<BlockBoard*>{}) {
      const Json at = ScreenPoint(engine, cell->transform().position());
      const float x = at["x"].get<float>();
      const float y = at["y"].get<float>();
      left = anyCell ? std::min(left, x) : x;
      right = anyCell ? std::max(right, x) : x;
      // Since y runs downwards after the conversion, the top edge is the smallest y and the bottom
      // edge the largest.
      top = anyCell ? std::min(top, y) : y;
      bottom = anyCell ? std::max(bottom, y) : y;
      anyCell = true;
    }
  }
  state["grid"] = std::move(grid);
  state["boardScreen"] = {{"left", left}, {"top", top}, {"right", right}, {"bottom", bottom}};
  // Every cell of the board in play, by its grid place: the block id it holds (-1: none) and
  // that block's status (its ice layers).
  Json cells = Json::array();
  if (game != nullptr && game->GetCurrentBoard() != nullptr) {
    for (const BlockBoard* cell : game->GetCurrentBoard()->GetBlocks()) {
      const BlockDataRef& data = cell->GetBlockData();
      // Data alone is not enough: a cell that can still take a block is reported as -1 with status
      // 0, even if it carries block data.
      const bool shown = data != nullptr && !cell->CanPlace();
      cells.push_back({{"x", cell->x},
                       {"y", cell->y},
                       {"id", shown ? data->id : -1},
                       {"blockStatus", shown ? static_cast<int>(data->blockStatus) : 0}});
    }
  }
  state["cells"] = std::move(cells);
  Json slots = Json::array();
  // Each slot gets an entry, empty ones with pieceID -1 and no blocks, so the array index is
  // always the slot number.
  for (int i = 0; i < PieceManager::kSlots; ++i) {
    Piece* piece = tray ? tray->GetPiecesInGame()[i] : nullptr;
    // Where the piece and its blocks are on the screen: what a player sees to press and align.
    Json blocks = Json::array();
    if (piece != nullptr) {
      for (BlockObj* block : piece->GetBlockObjs())
        blocks.push_back(ScreenPoint(engine, block->transform().position()));
    }
    slots.push_back({{"pieceID", piece ? piece->GetPieceID() : -1},
                     {"currentRotationIndex", piece ? piece->GetCurrentRotation() : 0},
                     {"canSelect", piece ? piece->CanSeleted : false},
                     {"screen", piece ? ScreenPoint(engine, piece->transform().position())
                                      : Json{{"x", 0}, {"y", 0}}},
                     {"blocks", std::move(blocks)}});
  }
  state["tray"] = std::move(slots);
  state["booster"] = std::string(EnumName(ActiveBooster()));
  state["gold"] = game ? game->GetDataInGame().gold : 0;
  // Gold already earned whose coins are still flying to the counter.
  state["goldInFlight"] = game ? game->GetWallet().GoldInFlight() : 0;
  state["score"] = game ? game->GetCurrentScore() : 0;
  state["bestScore"] = game ? game->GetBestScore() : 0;
  state["lastLevel"] = game ? game->GetDataInGame().lastLevel : 0;
  Json targets = Json::array();
  // The challenge lists no targets even if level data is loaded, in line with its level number of
  // 0 in the summary.
  if (game != nullptr && game->GetGameMode() != GameMode::CHALLENGE &&
      game->GetCurrentLevelData()) {
    for (const auto& target : game->GetCurrentLevelData()->targets) {
      // The concrete type decides which fields an entry has: a collect target gives a count, a
      // timed one the time and the score left. A target of neither type is skipped, so entries may
      // not line up with the level's own list.
      if (auto* collect = dynamic_cast<CollectTarget*>(target.get())) {
        targets.push_back({{"id", collect->collectID}, {"count", collect->numComplete}});
      } else if (auto* timed = dynamic_cast<ScoreTimeTarget*>(target.get())) {
        targets.push_back({{"id", timed->GetTargetID()},
                           {"time", timed->timeRemain},
                           {"scoreLeft", std::max(0, timed->scoreRequest - timed->currentScore)}});
      }
    }
  }
  state["targets"] = std::move(targets);
  state["moves"] = game ? game->GetMovesSettled() : 0;
  state["linesCleared"] = game ? game->GetLinesCleared() : 0;
  state["frames"] = engine.frameCount();
  state["calendar"] = CalendarReport();
  state["screenSize"] = {{"width", engine.screenWidth()}, {"height", engine.screenHeight()}};
  // Why progress cannot be saved just now; empty while saving works.
  state["saveProblem"] = engine.prefs().SaveProblem();
  return state.dump(2);
}

}  // namespace quadrille
