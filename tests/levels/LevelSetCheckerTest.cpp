/*
 * Runs sets of level files through LevelSetChecker and compares the problems it lists with the
 * expected ones. Most inputs start from one sound level, which is changed either in its record,
 * then written out again, or directly in its text, so a case differs from a good file by a small
 * known step. The block and piece catalogues come from small JSON texts, and their own refusals
 * are tested as well. The last test leaves these fixtures behind and takes the shipped catalogues
 * and level folders, checking them and then creating the levels through the game's container.
 */
#include "levels/LevelSetChecker.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "levels/CollectGoal.h"
#include "levels/LevelCatalogue.h"
#include "levels/LevelTestScene.h"

namespace quadrille::testing {
namespace {

// Two normal kinds, a star and the ice goal's kind; a single block, a two-way bar and a piece
// kept for the challenge.
constexpr const char* kBlocks = R"({"blocks":[
    {"name":"Red","id":0,"blockType":"BLOCK_NORMAL","blockImage":"","block3DImage":""},
    {"name":"Blue","id":1,"blockType":0,"blockImage":"","block3DImage":""},
    {"name":"Star","id":7000,"blockType":"BLOCK_TARGET","blockImage":"","block3DImage":""},
    {"name":"Wood","id":10000,"blockType":"BLOCK_OBSTAIN","blockImage":"","block3DImage":""}]})";
// A piece's number is its position in this list: 0 is Single, 1 is Bar, 2 is Big. Bar has
// rotations 0 and 1. The cases below count on this, so 3 is the first piece number past the end; a
// piece added here would change their expected messages.
constexpr const char* kPieces =
    R"({"pieces":[{"name":"Single","rotations":[{"blocks":[{"cell":[0,0]}]}]},
    {"name":"Bar","rotations":[{"blocks":[{"cell":[0,0]},{"cell":[1,0]}]},
                               {"blocks":[{"cell":[0,0]},{"cell":[0,1]}]}]},
    {"name":"Big","challengeMode":true,"rotations":[{"blocks":[
        {"cell":[0,0]},{"cell":[1,0]},{"cell":[0,1]},{"cell":[1,1]}]}]}]})";

// Returns a value, so it uses EXPECT: gtest's ASSERT macros work only in functions returning void.
// A failed read is therefore reported, but the calling test goes on with whatever the catalogue
// holds.
LevelCatalogue Catalogue() {
  LevelCatalogue catalogue;
  std::string error;
  EXPECT_TRUE(catalogue.Read(kBlocks, kPieces, &error)) << error;
  return catalogue;
}

// The tray covers a first rotation, a second rotation and an empty slot (-1), all of which must
// pass without a problem. Cases that alter one slot rely on the other two being good.
LevelSpec Sound() {
  LevelSpec spec;
  spec.pieces = {PieceData{0, 0}, PieceData{1, 1}, PieceData{-1, 0}};
  return spec;
}

// A level file made from the sound one with a change to its record.
std::string Changed(const std::function<void(LevelData&)>& change) {
  // The change is made to the live fields, so ConvertToJsonData has to run after it and before
  // ToJson: the board is stored as a text inside the record, and that text must be made from the
  // changed board.
  LevelData level = Sound().Record();
  change(level);
  level.ConvertToJsonData(true);
  return JsonRecord::ToJson(level);
}

// Replaces the first occurrence only and leaves every other byte alone, for faults that a record
// cannot express, such as an extra space or a renamed field. The searched text must be there:
// otherwise find gives npos and replace throws std::out_of_range, so a case cannot quietly run on
// an unedited level.
std::string Edited(std::string text, const std::string& from, const std::string& to) {
  text.replace(text.find(from), from.size(), to);
  return text;
}

// Replaces the goals the level had, so the sound level's score goal does not stay beside the
// collect goals. An empty list leaves the level with no goal.
void CollectLevel(LevelData& level, std::vector<std::shared_ptr<CollectTarget>> goals) {
  level.targetType = TargetType::COLLECT;
  level.targets.assign(goals.begin(), goals.end());
}

// The line comes first, then the cell, both from 0, and neither is checked against the board size.
// The block's kind and its ice are separate: a star can be frozen, and the two count towards
// different goals.
void Place(LevelData& level, int line, int cell, int id,
           BlockStatusType status = BlockStatusType::NORMAL) {
  auto block = std::make_shared<BlockData>(id);
  block->blockStatus = status;
  level.boardGame[static_cast<size_t>(line)][static_cast<size_t>(cell)] = block;
}

// Ends each line with a newline, so an empty list gives an empty text while even one blank problem
// does not. Comparing the text instead of the count makes a failure print the problems themselves.
std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines)
    text += line + "\n";
  return text;
}

// The files are listed as 2, 1, 3 on purpose: numbering must be judged over the whole set, not by
// the order in which files arrive.
TEST(LevelSetCheckerTest, SoundSetHasNoProblems) {
  LevelSpec hexa = Sound();
  hexa.board = BoardType::Hexa;
  // Both goals are met exactly: two stars are wanted, with one on the board and one to come on a
  // piece, and one ice is wanted, supplied by the half-frozen block of kind 0.
  const std::string frozenStars = Changed([](LevelData& level) {
    Place(level, 2, 2, 7000);
    Place(level, 3, 3, 0, BlockStatusType::HALF_FREEZE);
    CollectLevel(level, {Collect(7000, 2, 1), Collect(10000, 1)});
  });
  const std::vector<TextAsset> files = {
      {"level_2", hexa.Text()}, {"level_1", Sound().Text()}, {"level_3", frozenStars}};
  EXPECT_EQ(Joined(LevelSetChecker::Check(files, Catalogue())), "");
}

// Each case gives a set of files and a fragment of one expected problem. Other problems may be
// listed beside it, as the first two cases show: files 1 and 3 give both a gap at 2 and a number
// beyond the count of 2.
TEST(LevelSetCheckerTest, ReportsEachProblemWithTheFileItIsIn) {
  const std::string sound = Sound().Text();
  LevelSpec ten = Sound();
  ten.board = BoardType::Classic_10x10;
  LevelSpec hexa = Sound();
  hexa.board = BoardType::Hexa;
  // Takes the last line off a nine-line board, then writes the board text again so that the stored
  // form really has 8 lines under the Hexa type.
  LevelData shortHexa = hexa.Record();
  shortHexa.boardGame.pop_back();
  shortHexa.ConvertToJsonData(true);

  const struct {
    const char* what;
    std::vector<TextAsset> files;
    const char* problem;
  } cases[] = {
      {"a gap", {{"level_1", sound}, {"level_3", sound}}, "level_2: no file has this number"},
      {"a number past the end",
       {{"level_1", sound}, {"level_3", sound}},
       "level_3: number 3 is beyond the 2 files"},
      {"a repeat", {{"level_1", sound}, {"level_1_b", sound}}, "number 1 is used by 2 files"},
      {"no number", {{"level_1", sound}, {"level_x", sound}}, "level_x: the name has no level"},
      {"another prefix",
       {{"level_1", sound}, {"level_2", sound}, {"daily_3", sound}},
       "daily_3: the other files are named level_N"},
      {"not JSON", {{"level_1", "{\"id\":"}}, "level_1: LevelData: the text is not JSON"},
      {"no board",
       {{"level_1", Edited(sound, "\"boardInforData\"", "\"board\"")}},
       "has no \"boardInforData\""},
      {"board bigger than its type",
       {{"level_1", Edited(ten.Text(), "\"boardType\":1", "\"boardType\":0")}},
       "a Classic_8x8 board has 8 lines of 8 cells"},
      {"hexagonal board of 8 lines",
       {{"level_1", JsonRecord::ToJson(shortHexa)}},
       "a Hexa board has 9 lines of 9 cells"},
      {"not the game's own form",
       {{"level_1", Edited(sound, "\"id\":0", "\"id\": 0")}},
       "level_1: not in the form the game writes"},
      {"a value of the wrong type",
       {{"level_1", Edited(sound, "\"id\":0", "\"id\":\"0\"")}},
       "level_1: LevelData.id: \"0\" is not a value the field can hold"},
      {"a block kind the catalogue lacks",
       {{"level_1", Changed([](LevelData& l) { Place(l, 1, 2, 42); })}},
       "board line 1 cell 2: block id 42 is no kind"},
      {"a full line",
       {{"level_1", Changed([](LevelData& l) {
           for (int j = 0; j < 8; ++j)
             Place(l, 0, j, 1);
         })}},
       "board line 0 is full from the start"},
      {"a full column",
       {{"level_1", Changed([](LevelData& l) {
           // Here the line varies and the cell stays at 3, so no line has more than one block and
           // only the column is full.
           for (int k = 0; k < 8; ++k)
             Place(l, k, 3, 0);
         })}},
       "board cell 3 is full in every line"},
      {"no score goal",
       {{"level_1", Changed([](LevelData& l) { l.targets.clear(); })}},
       "a SCORE_TIME level needs a ScoreTimeTarget"},
      {"two score goals",
       {{"level_1",
         Changed([](LevelData& l) { l.targets.push_back(std::make_shared<ScoreTimeTarget>()); })}},
       "only the first ever gains score"},
      {"nothing to score",
       {{"level_1", Changed([](LevelData& l) {
           // The cast to a reference throws std::bad_cast if the sound level's first goal is not a
           // ScoreTimeTarget, so a changed fixture fails loudly here.
           dynamic_cast<ScoreTimeTarget&>(*l.targets[0]).scoreRequest = 0;
         })}},
       "scoreRequest 0 must be above 0"},
      {"no time",
       {{"level_1", Changed([](LevelData& l) {
           dynamic_cast<ScoreTimeTarget&>(*l.targets[0]).timeRemain = 0;
         })}},
       "timeRemain 0 must be above 0"},
      {"a score already made",
       {{"level_1", Changed([](LevelData& l) {
           dynamic_cast<ScoreTimeTarget&>(*l.targets[0]).currentScore = 5;
         })}},
       "currentScore 5 must be 0"},
      {"no collect goals",
       {{"level_1", Changed([](LevelData& l) { CollectLevel(l, {}); })}},
       "a COLLECT level without goals is won at once"},
      {"a kind the catalogue lacks",
       {{"level_1", Changed([](LevelData& l) { CollectLevel(l, {Collect(4242, 1, 5)}); })}},
       "collect goal 0 (id 4242): the block catalogue has no such kind"},
      {"a normal kind",
       {{"level_1", Changed([](LevelData& l) {
           // The block supplies the one that the goal asks for, so the count is met and the goal's
           // kind is what must be refused.
           Place(l, 1, 1, 1);
           CollectLevel(l, {Collect(1, 1)});
         })}},
       "collect goal 0 (id 1): only special blocks"},
      {"more than there are",
       {{"level_1", Changed([](LevelData& l) {
           // One on the board and one on pieces make 2, one short of the 3 wanted.
           Place(l, 1, 1, 7000);
           CollectLevel(l, {Collect(7000, 3, 1)});
         })}},
       "asks for 3 but 1 are on the board and 1 come on pieces"},
      {"ice to break but no ice",
       {{"level_1", Changed([](LevelData& l) {
           // A goal with id 10000 counts frozen blocks, so this unfrozen block adds nothing to it.
           Place(l, 1, 1, 0);
           CollectLevel(l, {Collect(10000, 1)});
         })}},
       "collect goal 0 (id 10000): asks for 1 but 0 are on the board"},
      {"ice to come on pieces",
       {{"level_1", Changed([](LevelData& l) {
           Place(l, 1, 1, 0, BlockStatusType::FULL_FREEZE);
           CollectLevel(l, {Collect(10000, 2, 1)});
         })}},
       "collect goal 0 (id 10000): 1 are to come on pieces, but pieces bring no ice"},
      {"ice on pieces counts for nothing",
       {{"level_1", Changed([](LevelData& l) {
           // The one said to come on pieces is counted as 0 for ice, which leaves 1 + 0 against
           // the 2 wanted.
           Place(l, 1, 1, 0, BlockStatusType::HALF_FREEZE);
           CollectLevel(l, {Collect(10000, 2, 1)});
         })}},
       "asks for 2 but 1 are on the board and 0 come on pieces"},
      {"ice on a wood block never breaks",
       {{"level_1", Changed([](LevelData& l) {
           // Neither the block's own id of 10000 nor the ice on it counts towards the ice goal.
           Place(l, 1, 1, 10000, BlockStatusType::HALF_FREEZE);
           CollectLevel(l, {Collect(10000, 1)});
         })}},
       "collect goal 0 (id 10000): asks for 1 but 0 are on the board"},
      {"a star on a score level",
       {{"level_1", Changed([](LevelData& l) {
           Place(l, 1, 1, 7000);
           Place(l, 2, 5, 7000);
         })}},
       "2 special blocks of kind 7000 on the board, but no goal collects them"},
      {"a star beside only an ice goal",
       {{"level_1", Changed([](LevelData& l) {
           // The ice over the star satisfies the goal, yet the star beneath it is still a special
           // block that no goal collects. The single block also checks the singular wording,
           // against the plural in the case before.
           Place(l, 1, 1, 7000, BlockStatusType::HALF_FREEZE);
           CollectLevel(l, {Collect(10000, 1)});
         })}},
       "1 special block of kind 7000 on the board, but no goal collects them"},
      {"one id twice",
       {{"level_1", Changed([](LevelData& l) {
           // Each goal could be met alone by its one star on a piece, so the repeated id is the
           // fault, reported at the second goal.
           CollectLevel(l, {Collect(7000, 1, 1), Collect(7000, 1, 1)});
         })}},
       "collect goal 1 (id 7000): another goal has the same id"},
      {"too many goals",
       {{"level_1", Changed([](LevelData& l) {
           CollectLevel(l, {Collect(7000, 0), Collect(7000, 0), Collect(7000, 0), Collect(7000, 0),
                            Collect(7000, 0)});
         })}},
       "has 5 collect goals; at most 4 are shown"},
      {"no kind of goal",
       {{"level_1", Changed([](LevelData& l) { l.targetType = static_cast<TargetType>(5); })}},
       "target type 5 is no kind of goal"},
      {"a challenge record",
       {{"level_1", Changed([](LevelData& l) { l.gameMode = 2; })}},
       "gameMode 2 is the challenge"},
      {"a piece the catalogue lacks",
       {{"level_1", Changed([](LevelData& l) {
           // The catalogue's pieces are 0 to 2, so 3 is the nearest number that must be refused.
           l.pieces[1] = {3, 0};
         })}},
       "tray slot 1: piece 3 is not in the piece catalogue of 3 pieces"},
      {"a challenge piece",
       {{"level_1", Changed([](LevelData& l) {
           l.pieces[0] = {2, 0};
         })}},
       "tray slot 0: piece 2 (Big) is offered only in the challenge"},
      {"a rotation the piece lacks",
       {{"level_1", Changed([](LevelData& l) {
           l.pieces[2] = {1, 2};
         })}},
       "tray slot 2: piece 1 (Bar) has no rotation 2"},
      {"a negative slot",
       {{"level_1", Changed([](LevelData& l) {
           // Only -1 marks an empty slot; other negative numbers are reported, here by the field's
           // path instead of the tray slot.
           l.pieces[2] = {-3, 0};
         })}},
       "pieces[2].pieceID: -3 is not -1 (an empty slot) or a piece number"},
  };
  const LevelCatalogue catalogue = Catalogue();
  for (const auto& c : cases) {
    const std::string problems = Joined(LevelSetChecker::Check(c.files, catalogue));
    EXPECT_NE(problems.find(c.problem), std::string::npos)
        << c.what << ": expected \"" << c.problem << "\" among:\n"
        << problems;
  }
}

TEST(LevelSetCheckerTest, EmptyFolderIsAProblem) {
  EXPECT_EQ(LevelSetChecker::Check({}, Catalogue()).size(), 1u);
}

// Each case pairs one bad text with a good one, so the file named at the start of the error shows
// which of the two was refused.
TEST(LevelSetCheckerTest, CatalogueThatCannotBeReadSaysWhere) {
  const struct {
    const char* blocks;
    const char* pieces;
    const char* error;
  } cases[] = {
      {"{", kPieces, "Scene/Blocks.json: not valid JSON"},
      {R"({"blocks":[{"name":"A","id":0,"blockType":"BLOCK_ROUND"}]})", kPieces,
       "Scene/Blocks.json: blocks[0].blockType: expected one of"},
      {R"({"blocks":[{"name":"A","blockType":0}]})", kPieces,
       "Scene/Blocks.json: blocks[0].id: missing"},
      {kBlocks, R"({"pieces":[{"name":"Single","rotations":[]}]})",
       "Scene/Pieces.json: pieces[0].rotations: expected at least one rotation"},
      {kBlocks, R"({"pieces":[]})", "Scene/Pieces.json: pieces: expected at least one piece"},
      // The level tools refuse what the game would refuse to load, in the same words.
      {R"({"blocks":[{"name":"A","id":0,"blockType":0,"blockImage":"","block3DImage":""},
                     {"name":"B","id":0,"blockType":0,"blockImage":"","block3DImage":""}]})",
       kPieces, "Scene/Blocks.json: blocks[1].id: id 0 used twice"},
      {R"({"blocks":[{"name":"A","id":-1,"blockType":0,"blockImage":"","block3DImage":""}]})",
       kPieces, "Scene/Blocks.json: blocks[0].id: expected a whole number from 0 to 2147483647"},
      {kBlocks,
       R"({"pieces":[{"name":"Gap","rotations":[{"blocks":[{"cell":[0,0]},{"cell":[2,0]}]}]}]})",
       "Scene/Pieces.json: pieces[0].rotations[0].blocks: the last block in row 0 must sit in "
       "column -1, 0 or 1"},
      {kBlocks, R"({"pieces":[{"name":"Bar","rotations":[{"blocks":[{"cell":[0,0]}]},
                               {"blocks":[{"cell":[0,0]},{"cell":[0,1]}]}]}]})",
       "Scene/Pieces.json: pieces[0].rotations[1].blocks: 2 blocks, but the first rotation has 1"},
  };
  for (const auto& c : cases) {
    // Starts from a filled catalogue, made afresh for each case, so that the check after the
    // failed read has something to lose.
    LevelCatalogue catalogue = Catalogue();
    std::string error;
    EXPECT_FALSE(catalogue.Read(c.blocks, c.pieces, &error));
    // rfind with position 0 can match only at the very start, so this is a starts-with test: the
    // error must open with the expected file and place, and may go on after it.
    EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
    EXPECT_EQ(catalogue.pieces.size(), 3u);  // left as it was
  }
}

// The level set the game ships: it passes the checker against the shipped catalogues, and it is
// what the set promises.
TEST(LevelSetCheckerTest, ShippedLevelSetsAreSound) {
  const std::string resources = std::string(QUADRILLE_TEST_SOURCE_DIR) + "/resources";
  LevelCatalogue catalogue;
  std::string error;
  ASSERT_TRUE(catalogue.ReadFolder(resources, &error)) << error;
  // The counts are lower bounds, so levels can be added to a folder without touching this test.
  const struct {
    const char* folder;
    size_t atLeast;
  } sets[] = {{"/DataFile/Normal", 120}, {"/DataFile/Daily", 150}};
  for (const auto& set : sets) {
    SCOPED_TRACE(set.folder);
    const std::string folder = resources + set.folder;
    EXPECT_EQ(Joined(LevelSetChecker::CheckFolder(folder, catalogue)), "");

    std::vector<TextAsset> files = ResourceLibrary(folder, nullptr, nullptr).LoadAllText("");
    EXPECT_GE(files.size(), set.atLeast);
    std::vector<LevelData> levels;
    std::vector<TextAsset> kept;
    LevelTestScene scene;
    scene.container->CreateLevel(levels, kept, files, folder, 0);
    // Files and levels must match one to one, so a file that the game does not turn into a level
    // fails here. Being an ASSERT inside the loop, a failure also ends the test before any later
    // folder.
    ASSERT_EQ(levels.size(), files.size());
    // Every board, and every kind of goal on its own and among others: score and time, stars,
    // colour blocks, magnets, and ice of one layer and of two.
    std::set<BoardType> boards;
    // Holds three sorts of entry as text: "score", the id of a collect goal, and "ice" with the
    // number of the freeze status, so one comparison covers them together.
    std::set<std::string> kinds;
    for (LevelData& level : levels) {
      level.SetUp();
      boards.insert(level.boardType);
      if (level.targetType == TargetType::SCORE_TIME) kinds.insert("score");
      for (const auto& target : level.targets) {
        // The cast gives null for goals of another type, which are passed over; score levels were
        // already counted by their target type.
        if (const auto* goal = dynamic_cast<const CollectTarget*>(target.get())) {
          kinds.insert(std::to_string(goal->collectID));
        }
      }
      for (const BoardLine& line : level.boardGame) {
        for (const BlockDataRef& cell : line) {
          // An empty cell is a null pointer, so it has to be tested before its status is read.
          if (cell && cell->blockStatus != BlockStatusType::NORMAL) {
            kinds.insert("ice " + std::to_string(static_cast<int>(cell->blockStatus)));
          }
        }
      }
    }
    EXPECT_EQ(boards.size(), 3u) << "a board type is never played";
    // An exact match in both directions, for each folder by itself: a kind that is no longer used
    // fails, and so does a new one until it is added here.
    EXPECT_EQ(kinds,
              (std::set<std::string>{"score", "7000", "8000", "9000", "10000", "ice 1", "ice 2"}));
  }
}

}  // namespace
}  // namespace quadrille::testing
