// quadrille_levelmaker: writes the starter level set into a resources folder, checks a folder of
// level files, shows the boards of a folder as text for a quick look at the design, and writes
// the index of a folder that the game reads at start-up instead of every level file.
//
//   quadrille_levelmaker make <resources dir>
//   quadrille_levelmaker check <folder> [--resources <dir>]
//   quadrille_levelmaker show <folder>
//   quadrille_levelmaker index <folder>
//
// check prints one line per problem and exits 1 when there is any; make checks what it wrote.
// A wrong command line exits 2.
#include <algorithm>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

#include "GoalName.h"
#include "LevelSet.h"
#include "core/ConstValue.h"
#include "engine/Log.h"
#include "engine/ResourceLibrary.h"
#include "levels/CollectTarget.h"
#include "levels/DataGameContainer.h"
#include "levels/LevelCatalogue.h"
#include "levels/LevelData.h"
#include "levels/LevelIndex.h"
#include "levels/LevelSetChecker.h"
#include "levels/ScoreTimeTarget.h"

namespace {

namespace fs = std::filesystem;
using namespace quadrille;

constexpr const char* kUsage =
    "usage: quadrille_levelmaker make <resources dir>\n"
    "       quadrille_levelmaker check <folder> [--resources <dir>]\n"
    "       quadrille_levelmaker show <folder>\n"
    "       quadrille_levelmaker index <folder>\n"
    "  make   writes DataFile/Normal/level_N.json and DataFile/Daily/daily_N.json, made from\n"
    "         the block and piece catalogues in <resources dir>/Scene, then checks them\n"
    "  check  checks every level file of <folder>; the catalogues are read from --resources,\n"
    "         by default the folder two levels up (resources/DataFile/Normal -> resources)\n"
    "  show   prints each level's board, goals and tray\n"
    "  index  writes <folder>.index.json: each level file that reads as a level to play, with\n"
    "         its text's length and hash and its record as the game's level list keeps it\n";

// One letter per cell: '.' empty, '#' a block, 'o' and 'O' a block under one or two layers of
// ice, '*' a star ('+' under ice), 'C' a colour block, 'M' a magnet (lower case under ice).
char CellMark(const BlockDataRef& cell) {
  if (!cell || cell->id < 0) return '.';
  const bool iced = cell->blockStatus != BlockStatusType::NORMAL;
  switch (cell->id) {
    case ConstValue::STAR_TARGET_ID:
      return iced ? '+' : '*';
    case ConstValue::COLOR_TARGET_ID:
      return iced ? 'c' : 'C';
    case ConstValue::MAGNET_TARGET_ID:
      return iced ? 'm' : 'M';
    default:
      break;
  }
  if (cell->blockStatus == BlockStatusType::HALF_FREEZE) return 'o';
  if (cell->blockStatus == BlockStatusType::FULL_FREEZE) return 'O';
  return '#';
}

int Usage(const std::string& problem) {
  std::cerr << "quadrille_levelmaker: " << problem << "\n" << kUsage;
  return 2;
}

bool ReadCatalogue(const fs::path& resources, LevelCatalogue& catalogue) {
  std::string error;
  if (!catalogue.ReadFolder(resources.string(), &error)) {
    std::cerr << "quadrille_levelmaker: cannot read the catalogues: " << error << "\n";
    return false;
  }
  if (catalogue.NormalBlockIds().empty() || catalogue.TrayPieceIds().size() < 3) {
    std::cerr << "quadrille_levelmaker: the catalogues in " << resources.string()
              << " need a normal block kind and three pieces outside the challenge\n";
    return false;
  }
  return true;
}

int Report(const fs::path& folder, const std::vector<std::string>& problems, size_t files) {
  for (const std::string& problem : problems) {
    std::cout << (folder / problem).string() << "\n";
  }
  if (!problems.empty()) {
    std::cerr << folder.string() << ": " << problems.size() << " problem"
              << (problems.size() == 1 ? "" : "s") << "\n";
    return 1;
  }
  std::cerr << folder.string() << ": " << files << " levels, no problems\n";
  return 0;
}

size_t CountLevelFiles(const fs::path& folder) {
  return ResourceLibrary(folder.string(), nullptr, nullptr).LoadAllText("").size();
}

// Replaces the folder's files of this prefix with the new set, so a smaller set leaves no stale
// level behind; other files are left alone.
bool WriteSet(const fs::path& folder, const std::string& prefix,
              const std::vector<LevelSet::File>& files) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) {
    std::cerr << "quadrille_levelmaker: cannot make " << folder.string() << ": " << ec.message()
              << "\n";
    return false;
  }
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    const std::string name = entry.path().filename().string();
    if (entry.is_regular_file() && entry.path().extension() == ".json" &&
        name.rfind(prefix + "_", 0) == 0) {
      fs::remove(entry.path(), ec);
    }
  }
  for (const LevelSet::File& file : files) {
    const fs::path path = folder / (file.name + ".json");
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << file.text;
    if (!out) {
      std::cerr << "quadrille_levelmaker: cannot write " << path.string() << "\n";
      return false;
    }
  }
  return true;
}

int Make(const fs::path& resources) {
  LevelCatalogue catalogue;
  if (!ReadCatalogue(resources, catalogue)) return 1;
  const LevelSet set(catalogue);
  const fs::path normal = resources / "DataFile" / "Normal";
  const fs::path daily = resources / "DataFile" / "Daily";
  if (!WriteSet(normal, "level", set.Make(GameMode::LEVEL)) ||
      !WriteSet(daily, "daily", set.Make(GameMode::DAILY))) {
    return 1;
  }
  const int normalResult = Report(normal, LevelSetChecker::CheckFolder(normal.string(), catalogue),
                                  CountLevelFiles(normal));
  const int dailyResult = Report(daily, LevelSetChecker::CheckFolder(daily.string(), catalogue),
                                 CountLevelFiles(daily));
  return normalResult != 0 || dailyResult != 0 ? 1 : 0;
}

int Check(const fs::path& folder, const fs::path& resources) {
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return Usage(folder.string() + " is not a folder");
  LevelCatalogue catalogue;
  if (!ReadCatalogue(resources, catalogue)) return 2;
  return Report(folder, LevelSetChecker::CheckFolder(folder.string(), catalogue),
                CountLevelFiles(folder));
}

int Show(const fs::path& folder) {
  std::vector<TextAsset> files = ResourceLibrary(folder.string(), nullptr, nullptr).LoadAllText("");
  // In play order; files without a number come last.
  std::stable_sort(files.begin(), files.end(), [](const TextAsset& a, const TextAsset& b) {
    return DataGameContainer::LevelNumber(a.name).value_or(INT_MAX) <
           DataGameContainer::LevelNumber(b.name).value_or(INT_MAX);
  });
  for (const TextAsset& file : files) {
    LevelData level;
    std::string error;
    if (!LevelData::ReadLevelText(file.text, level, &error)) {
      std::cout << file.name << ": " << error << "\n\n";
      continue;
    }
    int blocks = 0;
    for (const BoardLine& line : level.boardGame) {
      for (const BlockDataRef& cell : line)
        blocks += cell && cell->id >= 0 ? 1 : 0;
    }
    std::cout << file.name << "  " << EnumName(level.boardType) << "  " << blocks << " blocks";
    for (const auto& target : level.targets) {
      if (const auto* goal = dynamic_cast<const ScoreTimeTarget*>(target.get())) {
        std::printf("  %d in %d s (%.2f/s)", goal->scoreRequest, goal->timeRemain,
                    static_cast<double>(goal->scoreRequest) / goal->timeRemain);
      } else if (const auto* collect = dynamic_cast<const CollectTarget*>(target.get())) {
        std::printf("  %s %d (%d on pieces)", GoalName(collect->collectID), collect->numComplete,
                    collect->numCollectOnPiece);
      }
    }
    std::cout << "  tray";
    for (const PieceData& piece : level.pieces)
      std::cout << " " << piece.pieceID;
    std::cout << "\n";
    for (size_t k = 0; k < level.boardGame.size(); ++k) {
      // Every other line of the hexagonal board sits half a cell over (odd grid x).
      const bool shifted =
          level.boardType == BoardType::Hexa && (level.boardGame.size() - 1 - k) % 2 == 1;
      std::cout << (shifted ? "   " : "  ");
      for (const BlockDataRef& cell : level.boardGame[k]) {
        std::cout << CellMark(cell) << ' ';
      }
      std::cout << "\n";
    }
    std::cout << "\n";
  }
  return 0;
}

int Index(const fs::path& folder) {
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return Usage(folder.string() + " is not a folder");
  const std::vector<TextAsset> files =
      ResourceLibrary(folder.string(), nullptr, nullptr).LoadAllText("");
  const LevelIndex index = LevelIndex::Make(files);
  const fs::path path = LevelIndex::PathFor(folder.string());
  // Written whole under another name first, so the game never finds half an index.
  const fs::path partial = path.string() + ".partial";
  {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out << index.ToJson();
    if (!out) {
      std::cerr << "quadrille_levelmaker: cannot write " << partial.string() << "\n";
      return 1;
    }
  }
  fs::rename(partial, path, ec);
  if (ec) {
    std::cerr << "quadrille_levelmaker: cannot write " << path.string() << ": " << ec.message()
              << "\n";
    return 1;
  }
  std::cerr << path.string() << ": " << index.size() << " of " << files.size()
            << " level files indexed\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) return Usage("no command");
  const std::string& command = args[0];
  if (command == "make") {
    if (args.size() != 2) return Usage("make takes one resources folder");
    return Make(args[1]);
  }
  if (command == "check") {
    if (args.size() != 2 && !(args.size() == 4 && args[2] == "--resources")) {
      return Usage("check takes one folder and, optionally, --resources <dir>");
    }
    const fs::path folder = fs::path(args[1]).lexically_normal();
    const fs::path resources = args.size() == 4
                                   ? fs::path(args[3])
                                   : (fs::absolute(folder) / ".." / "..").lexically_normal();
    return Check(folder, resources);
  }
  if (command == "show") {
    if (args.size() != 2) return Usage("show takes one folder");
    return Show(args[1]);
  }
  if (command == "index") {
    if (args.size() != 2) return Usage("index takes one folder");
    // A folder given with a trailing separator still gets its index beside it, not inside.
    fs::path folder = fs::path(args[1]).lexically_normal();
    if (folder.filename().empty()) folder = folder.parent_path();
    return Index(folder);
  }
  return Usage("unknown command \"" + command + "\"");
}
