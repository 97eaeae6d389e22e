/*
 * Reads level files with the game's own reader and turns what would go wrong in play into lines of
 * text. CheckFolder loads the texts and hands them to Check, which finds the prevailing name
 * prefix, runs CheckLevel on each file and then judges the numbering of the whole set. CheckLevel
 * gives up on a file that cannot be read; otherwise its helpers append to one list and the file's
 * name is put in front at the end. The helpers keep no state between calls, and a finding in one
 * does not stop the next, so a level can report several problems at once.
 */
#include "levels/LevelSetChecker.h"

#include <algorithm>
#include <map>
#include <optional>

#include "core/ConstValue.h"
#include "core/GameMode.h"
#include "engine/JsonRecord.h"
#include "levels/CollectTarget.h"
#include "levels/DataGameContainer.h"
#include "levels/LevelData.h"
#include "levels/ScoreTimeTarget.h"

namespace quadrille {
namespace {

std::string Prefix(const std::string& name) {
  // Cuts at the first underscore, so "Level_12" gives "Level". Without an underscore find returns
  // npos and the whole name is the prefix.
  return name.substr(0, name.find('_'));
}

// A cell that shows a block: one whose kind the catalogue has (others stay empty in play).
bool ShowsBlock(const BlockDataRef& cell, const LevelCatalogue& catalogue) {
  return cell && cell->id >= 0 && catalogue.FindBlock(cell->id) != nullptr;
}

void CheckBoard(const LevelData& level, const LevelCatalogue& catalogue,
                std::vector<std::string>& out) {
  // n serves as the line count and, in the column pass below, as the cell count too. That needs a
  // square board, which ReadLevelText has made sure of by this point.
  const size_t n = level.boardGame.size();
  for (size_t k = 0; k < n; ++k) {
    for (size_t j = 0; j < level.boardGame[k].size(); ++j) {
      const BlockDataRef& cell = level.boardGame[k][j];
      const std::string where = "board line " + std::to_string(k) + " cell " + std::to_string(j);
      if (!cell) continue;
      // An id of -1 is an empty cell and passes; -2 is reported, and so is an id from 0 up that
      // the catalogue lacks.
      if (cell->id < -1 || (cell->id >= 0 && catalogue.FindBlock(cell->id) == nullptr)) {
        out.push_back(where + ": block id " + std::to_string(cell->id) +
                      " is no kind of the block catalogue");
      }
      if (EnumName(cell->blockStatus).empty()) {
        out.push_back(where + ": block status " +
                      std::to_string(static_cast<int>(cell->blockStatus)) + " is no status");
      }
    }
  }
  // Lines are destroyed only after a placement, so a line full from the start is a slip of the
  // designer's hand rather than a gift.
  for (size_t k = 0; k < n; ++k) {
    // A frozen block fills its cell like a bare one here, since ShowsBlock looks at the id and not
    // at the status.
    const auto& line = level.boardGame[k];
    if (std::all_of(line.begin(), line.end(),
                    [&](const BlockDataRef& cell) { return ShowsBlock(cell, catalogue); })) {
      out.push_back("board line " + std::to_string(k) + " is full from the start");
    }
  }
  for (size_t j = 0; j < n; ++j) {
    bool full = true;
    for (size_t k = 0; k < n && full; ++k)
      full = ShowsBlock(level.boardGame[k][j], catalogue);
    if (full) out.push_back("board cell " + std::to_string(j) + " is full in every line");
  }
}

void CheckScoreGoals(const LevelData& level, std::vector<std::string>& out) {
  if (level.targets.empty()) {
    out.push_back("a SCORE_TIME level needs a ScoreTimeTarget");
    // Leaving here keeps front() below from being called on an empty list.
    return;
  }
  // The score keeper adds to the first goal only.
  if (level.targets.size() > 1) {
    out.push_back("has " + std::to_string(level.targets.size()) +
                  " score goals; only the first ever gains score");
  }
  const auto* goal = dynamic_cast<const ScoreTimeTarget*>(level.targets.front().get());
  if (goal == nullptr) return;
  // With currentScore at 0, a request of 0 already satisfies CompleteTarget, so the level would be
  // won before a piece is placed.
  if (goal->scoreRequest <= 0) {
    out.push_back("scoreRequest " + std::to_string(goal->scoreRequest) + " must be above 0");
  }
  // From 0 the first whole second takes the clock to -1, where CompleteTarget can no longer be
  // true and ClockOut is raised.
  if (goal->timeRemain <= 0) {
    out.push_back("timeRemain " + std::to_string(goal->timeRemain) + " must be above 0");
  }
  // currentScore is progress, and the request shown is what remains: a file with 200 of 500 would
  // ask the player for 300.
  if (goal->currentScore != 0) {
    out.push_back("currentScore " + std::to_string(goal->currentScore) +
                  " must be 0 in a level file");
  }
}

void CheckCollectGoals(const LevelData& level, const LevelCatalogue& catalogue,
                       std::vector<std::string>& out) {
  if (level.targets.empty()) {
    out.push_back("a COLLECT level without goals is won at once");
    return;
  }
  if (level.targets.size() > static_cast<size_t>(ConstValue::TOTAL_COLLECT_TARGET_ON_GAME)) {
    out.push_back("has " + std::to_string(level.targets.size()) + " collect goals; at most " +
                  std::to_string(ConstValue::TOTAL_COLLECT_TARGET_ON_GAME) + " are shown");
  }
  // Block kind -> cells; the ice goal counts frozen cells instead (its id is also the wood
  // obstacle's kind, which it does not collect).
  std::map<int, int> onBoard;
  int frozen = 0;
  for (const BoardLine& line : level.boardGame) {
    for (const BlockDataRef& cell : line) {
      if (!ShowsBlock(cell, catalogue)) continue;
      // Wood blocks are left out so that their id is free to carry the frozen count, stored after
      // the loop. Two bare wood blocks and five frozen ordinary ones give that id 5, not 7.
      if (cell->id != ConstValue::WOOD_OBSTAIN_TARGET_ID) ++onBoard[cell->id];
      // Ice breaks on blocks that take a line clear's hit; a wood obstacle takes none, so ice on
      // it never breaks and never counts.
      if (cell->blockStatus != BlockStatusType::NORMAL &&
          catalogue.FindBlock(cell->id)->blockType != BlockType::BLOCK_OBSTAIN) {
        // A frozen special block is counted twice on purpose of the two goals it can serve: once
        // under its own kind above and once as ice here.
        ++frozen;
      }
    }
  }
  onBoard[ConstValue::WOOD_OBSTAIN_TARGET_ID] = frozen;
  // Goals per id. The test for exactly 2 reports a shared id once, at its second goal, even when a
  // third goal has it too.
  std::map<int, int> seen;
  for (size_t i = 0; i < level.targets.size(); ++i) {
    const auto* goal = dynamic_cast<const CollectTarget*>(level.targets[i].get());
    if (goal == nullptr) continue;
    const std::string what =
        "collect goal " + std::to_string(i) + " (id " + std::to_string(goal->collectID) + ")";
    // Blocks report to the first goal with their id; a second one never counts.
    if (++seen[goal->collectID] == 2) out.push_back(what + ": another goal has the same id");
    const LevelCatalogue::BlockKind* kind = catalogue.FindBlock(goal->collectID);
    if (kind == nullptr) {
      out.push_back(what + ": the block catalogue has no such kind");
      continue;
    }
    // The ice goal is let through by its id, because that id names the wood obstacle's kind and
    // not a special block.
    if (kind->blockType != BlockType::BLOCK_TARGET &&
        goal->collectID != ConstValue::WOOD_OBSTAIN_TARGET_ID) {
      out.push_back(what + ": only special blocks and blocks freed from ice are collected");
      continue;
    }
    // The tray brings a goal's own block on its pieces; for the ice goal that is a wood block
    // without ice, which serves nothing: ice comes only with the board.
    const bool ice = goal->collectID == ConstValue::WOOD_OBSTAIN_TARGET_ID;
    if (ice && goal->numCollectOnPiece > 0) {
      out.push_back(what + ": " + std::to_string(goal->numCollectOnPiece) +
                    " are to come on pieces, but pieces bring no ice, only wood blocks");
    }
    // A negative count is taken as 0, so it cannot eat into the blocks found on the board.
    const int fromPieces = ice ? 0 : std::max(0, goal->numCollectOnPiece);
    // For a kind that is not on the board, operator[] adds an entry of 0, which is the right
    // count. With 6 on the board and 3 on pieces, a goal of 9 passes and a goal of 10 is reported.
    const int available = onBoard[goal->collectID] + fromPieces;
    if (available < goal->numComplete) {
      out.push_back(what + ": asks for " + std::to_string(goal->numComplete) + " but " +
                    std::to_string(onBoard[goal->collectID]) + " are on the board and " +
                    std::to_string(fromPieces) + " come on pieces");
    }
  }
}

// A special block flies to its goal when it is removed; without one it has nowhere to go, so
// every special block on the board needs a goal of its kind.
void CheckSpecialsHaveGoals(const LevelData& level, const LevelCatalogue& catalogue,
                            std::vector<std::string>& out) {
  // Counted by kind, so four stray blocks of one kind make one line with the number 4 instead of
  // four lines.
  std::map<int, int> specials;
  for (const BoardLine& line : level.boardGame) {
    for (const BlockDataRef& cell : line) {
      if (!ShowsBlock(cell, catalogue)) continue;
      if (catalogue.FindBlock(cell->id)->blockType == BlockType::BLOCK_TARGET) {
        ++specials[cell->id];
      }
    }
  }
  for (const auto& [id, count] : specials) {
    // The target type is tested first because a score goal's GetTargetID returns 0, which would
    // otherwise pass for a goal that collects block kind 0. In a level that is not COLLECT, each
    // special kind on the board is therefore reported.
    const bool collected =
        level.targetType == TargetType::COLLECT &&
        std::any_of(level.targets.begin(), level.targets.end(),
                    [id = id](const auto& target) { return target->GetTargetID() == id; });
    if (!collected) {
      out.push_back(std::to_string(count) + " special block" + (count == 1 ? "" : "s") +
                    " of kind " + std::to_string(id) + " on the board, but no goal collects them");
    }
  }
}

void CheckTray(const LevelData& level, const LevelCatalogue& catalogue,
               std::vector<std::string>& out) {
  for (size_t i = 0; i < level.pieces.size(); ++i) {
    const PieceData& piece = level.pieces[i];
    const std::string where = "tray slot " + std::to_string(i);
    // -1 is an empty slot, which has no piece or rotation to check.
    if (piece.pieceID == -1) continue;
    // A piece id is a position in catalogue.pieces: with 40 pieces the last valid id is 39. The
    // test has to come before the lookup below, and the continue keeps a bad id from reaching it.
    if (piece.pieceID < 0 || piece.pieceID >= static_cast<int>(catalogue.pieces.size())) {
      out.push_back(where + ": piece " + std::to_string(piece.pieceID) +
                    " is not in the piece catalogue of " + std::to_string(catalogue.pieces.size()) +
                    " pieces");
      continue;
    }
    const LevelCatalogue::PieceKind& kind = catalogue.pieces[static_cast<size_t>(piece.pieceID)];
    // A challenge piece is still in the catalogue, so its rotation is checked as well and one slot
    // can give two lines.
    if (kind.challengeMode) {
      out.push_back(where + ": piece " + std::to_string(piece.pieceID) + " (" + kind.name +
                    ") is offered only in the challenge");
    }
    if (piece.currentRotationIndex < 0 ||
        piece.currentRotationIndex >= static_cast<int>(kind.rotations.size())) {
      out.push_back(where + ": piece " + std::to_string(piece.pieceID) + " (" + kind.name +
                    ") has no rotation " + std::to_string(piece.currentRotationIndex));
    }
  }
}

// Level files are written by the game's own record code; a file in any other form (hand edits,
// values of the wrong type that reading would quietly replace) is reported.
void CheckForm(const std::string& text, const LevelData& level, std::vector<std::string>& out) {
  // Works on a copy because ConvertToJsonData rewrites the record's text fields, while the caller
  // goes on to check level itself. The cells and goals are shared pointers, so the copy refers to
  // the same ones.
  LevelData written = level;
  written.ConvertToJsonData(true);
  const std::string expected = JsonRecord::ToJson(written);
  if (expected == text) return;
  // Both ends are passed so that the comparison stops at the shorter text instead of running past
  // it.
  const auto [at, unused] =
      std::mismatch(text.begin(), text.end(), expected.begin(), expected.end());
  (void)unused;
  // When the file is merely cut short, at is text.end() and the offset equals the size, for which
  // substr gives an empty excerpt and does not throw. An extra newline at the end gives the length
  // of the expected text as the offset.
  const size_t offset = static_cast<size_t>(at - text.begin());
  out.push_back("not in the form the game writes (it differs from byte " + std::to_string(offset) +
                ": \"" + text.substr(offset, 24) + "\")");
}

}  // namespace

void LevelSetChecker::CheckLevel(const TextAsset& file, const LevelCatalogue& catalogue,
                                 std::vector<std::string>& problems) {
  LevelData level;
  std::string error;
  if (!LevelData::ReadLevelText(file.text, level, &error)) {
    problems.push_back(file.name + ": " + error);
    // The checks below need the board and goals that reading builds, so an unreadable file gets
    // this one line.
    return;
  }
  std::vector<std::string> found;
  CheckForm(file.text, level, found);
  CheckBoard(level, catalogue, found);
  // The mode is tested before the goal type: a file marked as the challenge gets this line and its
  // goals are not examined, though its board, special blocks and tray still are.
  if (level.gameMode == static_cast<int>(GameMode::CHALLENGE)) {
    found.push_back("gameMode 2 is the challenge, which has no level files");
  } else if (level.targetType == TargetType::SCORE_TIME) {
    CheckScoreGoals(level, found);
  } else if (level.targetType == TargetType::COLLECT) {
    CheckCollectGoals(level, catalogue, found);
  } else {
    found.push_back("target type " + std::to_string(static_cast<int>(level.targetType)) +
                    " is no kind of goal, so the level is won at once");
  }
  CheckSpecialsHaveGoals(level, catalogue, found);
  CheckTray(level, catalogue, found);
  for (const std::string& problem : found)
    problems.push_back(file.name + ": " + problem);
}

std::vector<std::string> LevelSetChecker::Check(const std::vector<TextAsset>& files,
                                                const LevelCatalogue& catalogue) {
  std::vector<std::string> problems;
  if (files.empty()) {
    problems.push_back("(folder): no level files");
    // Returning here also protects the max_element below, whose result could not be dereferenced
    // for an empty map.
    return problems;
  }
  std::map<std::string, int> prefixes;
  for (const TextAsset& file : files)
    ++prefixes[Prefix(file.name)];
  // The most frequent prefix counts as the folder's own: Easy_1, Easy_2 and Hard_3 give "Easy",
  // and Hard_3 is reported. On a tie max_element keeps the first, which in a map is the
  // alphabetically smallest.
  const std::string prefix =
      std::max_element(prefixes.begin(), prefixes.end(), [](const auto& a, const auto& b) {
        return a.second < b.second;
      })->first;

  std::map<int, std::vector<std::string>> numbered;
  for (const TextAsset& file : files) {
    CheckLevel(file, catalogue, problems);
    if (Prefix(file.name) != prefix) {
      problems.push_back(file.name + ": the other files are named " + prefix + "_N");
    }
    const std::optional<int> number = DataGameContainer::LevelNumber(file.name);
    if (!number) {
      problems.push_back(file.name + ": the name has no level number (prefix, \"_\", N from 1)");
      // Without a number there is nothing to file under, and reading the empty optional would be
      // undefined.
      continue;
    }
    // A file with a differing prefix is still entered, so its number can clash with another file's
    // or fill a gap.
    numbered[*number].push_back(file.name);
  }
  // A level is found again by its number as a position in its list: 1 to N, once each.
  const int count = static_cast<int>(files.size());
  // Files numbered 1, 2, 2 and 5 make a count of 4: here 2 is reported as used twice and 5 as
  // beyond the 4 files, and the loop below then reports 3 and 4 as missing.
  for (const auto& [number, names] : numbered) {
    if (names.size() > 1) {
      std::string list;
      for (const std::string& name : names)
        list += (list.empty() ? "" : ", ") + name;
      problems.push_back(names.front() + ": number " + std::to_string(number) + " is used by " +
                         std::to_string(names.size()) + " files (" + list + ")");
    }
    if (number > count) {
      problems.push_back(names.front() + ": number " + std::to_string(number) + " is beyond the " +
                         std::to_string(count) + " files of the folder");
    }
  }
  // count includes files whose names have no number, so one such file among three leaves a number
  // from 1 to 3 unused and gives a line here besides its own.
  for (int number = 1; number <= count; ++number) {
    if (numbered.find(number) == numbered.end()) {
      problems.push_back(prefix + "_" + std::to_string(number) + ": no file has this number");
    }
  }
  return problems;
}

std::vector<std::string> LevelSetChecker::CheckFolder(const std::string& folder,
                                                      const LevelCatalogue& catalogue) {
  const ResourceLibrary library(folder, nullptr, nullptr);
  // A folder that yields no files comes back with Check's "(folder)" line, so it cannot be
  // mistaken for a sound set.
  return Check(library.LoadAllText(""), catalogue);
}

}  // namespace quadrille
