#include "levels/DataGameContainer.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <optional>
#include <utility>

#include "core/ConstValue.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace quadrille {
namespace {

// A level set is expected to hold only sound files, so this error is the designer's cue; the
// game goes on without the file. The word Normal stands for daily files too.
void ReportLeftOut(size_t index, const std::string& path, const std::string& name,
                   const std::string& reason) {
  Log::Error("Level Normal " + std::to_string(index) + " Can't Not Load.Check Level Json: " + path +
             "/" + name + ": " + reason);
}

}  // namespace

void DataGameContainer::Initialized() {
  loaded_ = true;
  CreateLevel(levelsNormalData_, levelNormalAssets_, pathLevelNormal,
              static_cast<int>(GameMode::LEVEL));
  CreateLevel(levelsDailyData_, levelDailyAssets_, pathLevelDaily,
              static_cast<int>(GameMode::DAILY));
}

void DataGameContainer::EnsureLoaded() const {
  // A component is never itself const; only the question is.
  if (!loaded_) const_cast<DataGameContainer*>(this)->Initialized();
}

void DataGameContainer::CreateLevel(std::vector<LevelData>& levels,
                                    std::vector<TextAsset>& levelAssets, const std::string& path,
                                    int gameMode) {
  std::vector<std::string> unreadable;
  std::vector<TextAsset> files = Resources::LoadAllText(path, &unreadable);
  LevelIndex index;
  bool indexed = false;
  const std::string indexPath = LevelIndex::PathFor(path);
  if (const std::optional<std::string> text = Resources::LoadTextIfPresent(indexPath)) {
    std::string error;
    indexed = LevelIndex::Read(*text, index, &error);
    if (!indexed) {
      Log::Warning("The level index " + indexPath + " cannot be read (" + error +
                   "); every level file of " + path + " is read in full");
    }
  }
  CreateLevel(levels, levelAssets, std::move(files), path, gameMode, unreadable,
              indexed ? &index : nullptr);
}

void DataGameContainer::CreateLevel(std::vector<LevelData>& levels,
                                    std::vector<TextAsset>& levelAssets,
                                    std::vector<TextAsset> files, const std::string& path,
                                    int gameMode, const std::vector<std::string>& unreadable,
                                    const LevelIndex* levelIndex) {
  levels.clear();
  levelAssets.clear();
  std::vector<LeftOutLevelFile>& leftOut =
      gameMode == static_cast<int>(GameMode::DAILY) ? leftOutDaily_ : leftOutNormal_;
  leftOut.clear();
  auto leaveOut = [&](size_t index, const std::string& name, const std::string& reason) {
    ReportLeftOut(index, path, name, reason);
    leftOut.push_back({name, LevelNumber(name), reason});
  };
  for (const std::string& name : unreadable)
    leaveOut(files.size() + leftOut.size(), name, "the file cannot be read");
  // A file that cannot be played is left out of both lists, not just of the records: the two
  // lists stay aligned, and every record keeps the text of its own file for SetUp. Left out are
  // files that are empty, not JSON, not an object, without "boardInforData", with a board of
  // the wrong size for their board type, numbers out of range, goals that are unreadable, absent
  // or met before play, named without a level number, or repeating a number another file
  // already has.
  std::vector<TextAsset> loaded;
  std::map<int, size_t> byNumber;  // level number -> position in levels
  std::vector<bool> dropped;
  size_t fromIndex = 0;  // files the index gave; the others were read in full
  for (size_t i = 0; i < files.size(); ++i) {
    TextAsset& file = files[i];
    LevelData record;
    std::string error;
    // The index holds only files that read as levels to play, so what it gives needs no check.
    if (levelIndex != nullptr && levelIndex->Find(file, record)) {
      ++fromIndex;
    } else if (!LevelData::ReadLevelText(file.text, record, &error) ||
               !record.HasGoalsToPlay(&error)) {
      leaveOut(i, file.name, error);
      continue;
    }
    const std::optional<int> number = LevelNumber(file.name);
    if (!number) {
      leaveOut(i, file.name, "the name has no level number (prefix, \"_\", a number from 1)");
      continue;
    }
    const auto [known, added] = byNumber.emplace(*number, levels.size());
    if (!added) {
      // Of two files with one number the one whose name sorts first stays, whatever order the
      // folder listing gave.
      const size_t other = known->second;
      const bool keepNew = file.name < loaded[other].name;
      const std::string leftOutName = keepNew ? loaded[other].name : file.name;
      const std::string& kept = keepNew ? file.name : loaded[other].name;
      leaveOut(i, leftOutName,
               "level number " + std::to_string(*number) + " is also the number of " + kept);
      if (!keepNew) continue;
      dropped[other] = true;
      known->second = levels.size();
    }
    record.levelName = file.name;
    record.id = *number - 1;
    record.gameMode = gameMode;
    // The board and goals are built for play by SetUp; the list keeps only the record's fields.
    LevelIndex::StripForList(record);
    record.SetSourceText(file.text);
    levels.push_back(std::move(record));
    loaded.push_back(std::move(file));
    dropped.push_back(false);
  }
  if (std::find(dropped.begin(), dropped.end(), true) != dropped.end()) {
    size_t kept = 0;
    for (size_t k = 0; k < levels.size(); ++k) {
      if (dropped[k]) continue;
      if (kept != k) {
        levels[kept] = std::move(levels[k]);
        loaded[kept] = std::move(loaded[k]);
      }
      ++kept;
    }
    levels.resize(kept);
    loaded.resize(kept);
  }

  // Exchange sort by id, moving each file along with its record.
  for (size_t i = 0; i + 1 < levels.size(); ++i) {
    for (size_t j = i + 1; j < levels.size(); ++j) {
      if (levels[i].id > levels[j].id) {
        std::swap(levels[i], levels[j]);
        std::swap(loaded[i], loaded[j]);
      }
    }
  }
  levelAssets = std::move(loaded);
  if (levelIndex != nullptr) {
    Log::Info(path + ": " + std::to_string(levels.size()) + " levels; " +
              std::to_string(fromIndex) + " files taken from the level index, " +
              std::to_string(files.size() - fromIndex) + " read in full");
  }
}

LevelData* DataGameContainer::GetLevel(GameMode mode, int index) {
  EnsureLoaded();
  std::vector<LevelData>* list = nullptr;
  if (mode == GameMode::LEVEL) list = &levelsNormalData_;
  if (mode == GameMode::DAILY) list = &levelsDailyData_;
  if (list == nullptr) {
    Log::Error("There is no level list for mode " + std::to_string(static_cast<int>(mode)));
    return nullptr;
  }
  // The list is ordered by id and every id is in it once.
  const auto found = std::lower_bound(list->begin(), list->end(), index,
                                      [](const LevelData& level, int id) { return level.id < id; });
  if (found == list->end() || found->id != index) {
    Log::Error("There is no level " + std::to_string(index) + " in the list of mode " +
               std::to_string(static_cast<int>(mode)) + " (" + std::to_string(list->size()) +
               " levels)");
    return nullptr;
  }
  return &*found;
}

LevelData* DataGameContainer::GetLevelAt(GameMode mode, int position) {
  EnsureLoaded();
  std::vector<LevelData>* list = mode == GameMode::LEVEL   ? &levelsNormalData_
                                 : mode == GameMode::DAILY ? &levelsDailyData_
                                                           : nullptr;
  if (list == nullptr || position < 0 || position >= static_cast<int>(list->size())) {
    return nullptr;
  }
  return &(*list)[static_cast<size_t>(position)];
}

const std::vector<LeftOutLevelFile>& DataGameContainer::GetLeftOut(GameMode mode) const {
  EnsureLoaded();
  return mode == GameMode::DAILY ? leftOutDaily_ : leftOutNormal_;
}

std::optional<int> DataGameContainer::LevelNumber(std::string_view fileName) {
  const size_t first = fileName.find('_');
  if (first == std::string_view::npos) return std::nullopt;
  std::string_view part = fileName.substr(first + 1);
  part = part.substr(0, part.find('_'));
  if (part.empty()) return std::nullopt;
  for (char c : part) {
    if (c < '0' || c > '9') return std::nullopt;
  }
  int number = 0;
  const auto [end, failure] = std::from_chars(part.data(), part.data() + part.size(), number);
  if (failure != std::errc() || end != part.data() + part.size() || number < 1) {
    return std::nullopt;
  }
  return number;
}

int DataGameContainer::GetTotalPage() const {
  EnsureLoaded();
  constexpr int levelsOnePage = ConstValue::LEVELS_ONE_PAGE;
  const int count = static_cast<int>(levelsNormalData_.size());
  return count / levelsOnePage + (count % levelsOnePage != 0 ? 1 : 0);
}

std::vector<LevelData*> DataGameContainer::GetListLevelPage(int position) {
  EnsureLoaded();
  constexpr int levelsOnePage = ConstValue::LEVELS_ONE_PAGE;
  std::vector<LevelData*> page;
  if (position < 0) return page;
  const int count = static_cast<int>(levelsNormalData_.size());
  const int first = position * levelsOnePage;
  for (int i = first; i < first + levelsOnePage && i < count; ++i) {
    page.push_back(GetLevelAt(GameMode::LEVEL, i));
  }
  return page;
}

}  // namespace quadrille
