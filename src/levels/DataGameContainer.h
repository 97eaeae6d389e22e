// The level lists: every level file of the numbered levels and of the daily challenge, loaded
// into level records ordered by level number when the lists are first asked for (a game that
// opens on the endless challenge never reads them, and its first frame comes sooner), and kept
// for the life of the game.
// A folder's index (LevelIndex), made when the game is built, saves reading again each file it
// holds unchanged.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/GameMode.h"
#include "core/SingletonComponent.h"
#include "engine/ResourceLibrary.h"
#include "levels/LevelData.h"
#include "levels/LevelIndex.h"

namespace quadrille {

// A file of a level folder that is not in its list, and why.
struct LeftOutLevelFile {
  std::string name;           // file name without extension
  std::optional<int> number;  // the level number its name gives, when it gives one
  std::string reason;
};

class DataGameContainer : public SingletonComponent<DataGameContainer> {
 public:
  // Resource folders of the two lists; the scene may point them elsewhere.
  std::string pathLevelNormal = "DataFile/Normal";
  std::string pathLevelDaily = "DataFile/Daily";

  // Loads both folders from the current engine's resources, now (and again when called again).
  // Every accessor below loads them first when nothing has loaded them yet.
  void Initialized();
  // Fills one pair of lists from one resource folder: the records ordered by level number and,
  // at the same positions, the files they came from. A record keeps the fields of its file but
  // the board and goals (and their texts), which SetUp reads from the file.
  void CreateLevel(std::vector<LevelData>& levels, std::vector<TextAsset>& levelAssets,
                   const std::string& path, int gameMode);
  // The same from files already read, in the order a folder listing gave them (path only names
  // the folder in messages); unreadable names the text files of the folder that could not be
  // read at all. A file that levelIndex holds as it stands is not read again.
  void CreateLevel(std::vector<LevelData>& levels, std::vector<TextAsset>& levelAssets,
                   std::vector<TextAsset> files, const std::string& path, int gameMode,
                   const std::vector<std::string>& unreadable = {},
                   const LevelIndex* levelIndex = nullptr);

  const std::vector<LevelData>& GetLevelsNormalData() const {
    EnsureLoaded();
    return levelsNormalData_;
  }
  const std::vector<LevelData>& GetLevelsDailyData() const {
    EnsureLoaded();
    return levelsDailyData_;
  }
  const std::vector<TextAsset>& GetLevelNormalAssets() const {
    EnsureLoaded();
    return levelNormalAssets_;
  }
  const std::vector<TextAsset>& GetLevelDailyAssets() const {
    EnsureLoaded();
    return levelDailyAssets_;
  }

  // The record of level id index (file number index + 1) of the mode's list (LEVEL: numbered,
  // DAILY: daily), to be set up and played; null, with an error, for a level the list does not
  // have or for the challenge, which has no list. A level's identity is its file's number, so a
  // file left out leaves a gap rather than handing its number to the next file. Records stay
  // where they are until the lists are loaded again, which the game does once.
  LevelData* GetLevel(GameMode mode, int index);
  // The record at a position of the mode's list, for going through the list in order; null
  // past its end.
  LevelData* GetLevelAt(GameMode mode, int position);
  // The pages of the numbered levels' list: how many there are (ConstValue::LEVELS_ONE_PAGE
  // levels each, the last one possibly short), and the levels of one page, in order (none for a
  // page past the end).
  int GetTotalPage() const;
  std::vector<LevelData*> GetListLevelPage(int position);
  // The files of the mode's folder that were left out when it was loaded, in folder order.
  const std::vector<LeftOutLevelFile>& GetLeftOut(GameMode mode) const;

  // The level number N of a file named prefix "_" N ["_" anything], N from 1; absent when the
  // second "_" part is not a whole number of 1 or more.
  static std::optional<int> LevelNumber(std::string_view fileName);

 private:
  // Loads the lists when nothing has loaded them yet. The lists are what every accessor, const
  // or not, answers from, so the first question loads them whatever its kind.
  void EnsureLoaded() const;

  bool loaded_ = false;
  std::vector<LevelData> levelsNormalData_;
  std::vector<LevelData> levelsDailyData_;
  std::vector<TextAsset> levelNormalAssets_;
  std::vector<TextAsset> levelDailyAssets_;
  std::vector<LeftOutLevelFile> leftOutNormal_;
  std::vector<LeftOutLevelFile> leftOutDaily_;
};

}  // namespace quadrille
