// The resources folder: texts by path, every text of a folder, and broken manifests that must
// be reported without bringing anything down.
#include "engine/ResourceLibrary.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Log.h"

namespace quadrille {
namespace {

namespace fs = std::filesystem;

class ResourceLibraryTest : public ::testing::Test {
 protected:
  // The process id and the test's name keep runs and tests that go on at the same time out of each
  // other's folders. The name of a parameterised test contains a slash, so the path can be more
  // than one level deep.
  fs::path root =
      fs::temp_directory_path() / ("quadrille-resources-" + std::to_string(getpid()) + "-" +
                                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
  // Lines logged at Error level, in the order they came; other levels are dropped by the sink.
  std::vector<std::string> errors;

  void SetUp() override {
    fs::create_directories(root);
    Log::SetEnabled(true);
    // The sink captures this, so it must be taken out again before the fixture is destroyed.
    Log::SetSink([this](LogLevel level, std::string_view line) {
      if (level == LogLevel::Error) errors.emplace_back(line);
    });
  }
  void TearDown() override {
    // Removed before anything else, so that no later log line reaches the errors of a dead
    // fixture.
    Log::SetSink({});
    Log::SetEnabled(false);
    fs::remove_all(root);
  }
  void Write(const std::string& path, const std::string& text) {
    fs::create_directories((root / path).parent_path());
    // The temporary stream closes at the end of the statement, so the file is complete before a
    // library reads it. Binary mode writes the text byte for byte.
    std::ofstream(root / path, std::ios::binary) << text;
  }
};

TEST_F(ResourceLibraryTest, TextsByPathWithOrWithoutExtension) {
  Write("Language/Language.json", "[1]");
  Write("notes.txt", "hello");
  ResourceLibrary library(root.string(), nullptr, nullptr);
  // With value_or a missing text fails the comparison as an empty string instead of reading an
  // empty optional.
  EXPECT_EQ(library.LoadText("Language/Language").value_or(""), "[1]");
  EXPECT_EQ(library.LoadText("Language/Language.json").value_or(""), "[1]");
  EXPECT_EQ(library.LoadText("notes").value_or(""), "hello");
  EXPECT_FALSE(library.LoadText("missing").has_value());
}

TEST_F(ResourceLibraryTest, EveryTextOfAFolderOrderedByName) {
  // Written out of order, so the result cannot pass merely by following creation order. Names are
  // compared as text and not as numbers: level_10 comes before level_2 because '1' sorts before
  // '2'.
  Write("Levels/level_2.json", "b");
  Write("Levels/level_10.json", "c");
  Write("Levels/level_1.json", "a");
  Write("Levels/picture.png", "not a text");
  ResourceLibrary library(root.string(), nullptr, nullptr);
  const std::vector<TextAsset> all = library.LoadAllText("Levels");
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0].name, "level_1");
  EXPECT_EQ(all[1].name, "level_10");
  EXPECT_EQ(all[2].name, "level_2");
  EXPECT_TRUE(library.LoadAllText("NoSuchFolder").empty());
}

// A text file that cannot be read is named to the caller, not skipped as if it were not there:
// a link round in a loop, a link to nothing, a folder that happens to be named .json.
TEST_F(ResourceLibraryTest, UnreadableTextsAreNamed) {
  Write("Levels/level_1.json", "a");
  // A relative target is resolved from the link's own folder, so this link points to itself.
  fs::create_symlink("level_2.json", root / "Levels/level_2.json");
  fs::create_symlink("nowhere.json", root / "Levels/level_3.json");
  fs::create_directories(root / "Levels/level_4.json");
  ResourceLibrary library(root.string(), nullptr, nullptr);
  std::vector<std::string> unreadable;
  const std::vector<TextAsset> all = library.LoadAllText("Levels", &unreadable);
  ASSERT_EQ(all.size(), 1u);
  EXPECT_EQ(all[0].name, "level_1");
  // The two links are named without their extension and in order. The folder level_4.json appears
  // in neither list and adds no error.
  EXPECT_EQ(unreadable, (std::vector<std::string>{"level_2", "level_3"}));
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[0].find("level_2.json"), std::string::npos) << errors[0];
}

struct BrokenManifest {
  const char* name;
  const char* text;
};

class ResourceLibraryBroken : public ResourceLibraryTest,
                              public ::testing::WithParamInterface<BrokenManifest> {};

TEST_P(ResourceLibraryBroken, IsReportedWithItsFileAndNothingBreaks) {
  // Both manifests get the same text, and the order of the two lookups below decides the order of
  // the errors: sprites first, then sounds.
  Write("Sprites/manifest.json", GetParam().text);
  Write("Sounds/manifest.json", GetParam().text);
  ResourceLibrary library(root.string(), nullptr, nullptr);
  EXPECT_EQ(library.GetSprite("cell"), nullptr);
  EXPECT_EQ(library.GetClip("Button"), nullptr);
  // An assertion that stops the test, because the next lines index into the list. Finding the
  // sounds file in errors[1] also means that the sprites manifest logged just one line.
  ASSERT_GE(errors.size(), 2u);
  EXPECT_NE(errors[0].find("Sprites/manifest.json"), std::string::npos) << errors[0];
  EXPECT_NE(errors[1].find("Sounds/manifest.json"), std::string::npos) << errors[1];
}

INSTANTIATE_TEST_SUITE_P(
    Manifests, ResourceLibraryBroken,
    ::testing::Values(BrokenManifest{"NotJson", "{sprites: oops"},
                      BrokenManifest{
                          "WrongTypes",
                          R"({"sprites":[{"name":"cell","width":"wide"}],"sounds":[{"name":7}]})"},
                      BrokenManifest{"Empty", ""}),
    [](const auto& test) { return std::string(test.param.name); });

// Loading both manifests at once tells what is wrong with them, naming the file and the field,
// so that the game can refuse to start without its pictures or sounds.
TEST_F(ResourceLibraryTest, ManifestProblemsNameTheFileAndTheField) {
  const std::string sounds =
      R"({"sounds":[{"name":"Button","file":"Button.ogg"}],"music":"m.ogg"})";
  // The inside of an entry without its braces, so a case can append a field, as in
  // ",\"border\":[...]", or close it and add a second entry.
  const std::string cell = R"("name":"cell","file":"cell.png","width":128,"height":128)";
  const struct {
    const char* what;
    std::string sprites;
    std::string sounds;
    // Matched as a substring, so a case may leave out the file name and start at the field.
    std::string problem;  // empty: none
  } cases[] = {
      {"both valid", "{\"sprites\":[{" + cell + "}]}", sounds, ""},
      {"garbage", "garbage", sounds, "Sprites/manifest.json: not valid JSON"},
      {"no entries", R"({"sprites":[]})", sounds,
       "Sprites/manifest.json: sprites: expected a list of at least one entry"},
      {"not an object", "[1]", sounds, "Sprites/manifest.json: expected a JSON object"},
      {"width beyond an int",
       R"({"sprites":[{"name":"a","file":"a.png","width":1e300,"height":1}]})", sounds,
       "Sprites/manifest.json: sprites[0].width: expected a whole number from 1 to 16384"},
      {"negative height", R"({"sprites":[{"name":"a","file":"a.png","width":1,"height":-4}]})",
       sounds, "sprites[0].height: expected a whole number from 1 to 16384"},
      {"pixels per unit of 0", "{\"sprites\":[{" + cell + ",\"pixelsPerUnit\":0}]}", sounds,
       "sprites[0].pixelsPerUnit: expected a number above 0"},
      {"a border side that is not a number",
       "{\"sprites\":[{" + cell + ",\"border\":[0,0,\"x\",0]}]}", sounds,
       "sprites[0].border[2]: expected a number from 0 to 16384"},
      {"a second entry without a name", "{\"sprites\":[{" + cell + R"(},{"file":"b.png"}]})",
       sounds, "sprites[1].name: missing"},
      {"sound without a file", "{\"sprites\":[{" + cell + "}]}", R"({"sounds":[{"name":"B"}]})",
       "Sounds/manifest.json: sounds[0].file: missing"},
      {"music not a name", "{\"sprites\":[{" + cell + "}]}",
       R"({"sounds":[{"name":"B","file":"b.ogg"}],"music":3})",
       "Sounds/manifest.json: music: expected a file name"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Write("Sprites/manifest.json", c.sprites);
    Write("Sounds/manifest.json", c.sounds);
    // A new library for each case, so nothing loaded from the previous pair of manifests can carry
    // over.
    ResourceLibrary library(root.string(), nullptr, nullptr);
    const std::vector<std::string> problems = library.LoadManifests();
    if (c.problem.empty()) {
      // The message after << is evaluated only on failure, when the list has an entry, so front()
      // is not called on an empty list.
      EXPECT_TRUE(problems.empty()) << problems.front();
      EXPECT_NE(library.GetSprite("cell"), nullptr);
      continue;
    }
    // Exactly one: the other manifest is valid and must add nothing, and a single mistake must not
    // be reported twice.
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find(c.problem), std::string::npos) << problems[0];
  }
}

TEST_F(ResourceLibraryTest, SpritesFromTheManifest) {
  // Adjacent raw strings are joined into one JSON text holding a good entry and one with width 0.
  Write("Sprites/manifest.json",
        R"({"sprites":[{"name":"cell","file":"cell.png","width":128,"height":64,)"
        R"("pixelsPerUnit":128,"pivotX":0.5,"pivotY":0.25,"border":[1,2,3,4]},)"
        R"({"name":"bad","file":"bad.png","width":0,"height":5}]})");
  ResourceLibrary library(root.string(), nullptr, nullptr);
  const Sprite* cell = library.GetSprite("cell");
  ASSERT_NE(cell, nullptr);
  // World size is pixels divided by pixelsPerUnit: 128 / 128 = 1 across and 64 / 128 = 0.5 up.
  EXPECT_FLOAT_EQ(cell->WorldSize().x, 1.0f);
  EXPECT_FLOAT_EQ(cell->WorldSize().y, 0.5f);
  EXPECT_FLOAT_EQ(cell->pivot.y, 0.25f);
  // The border [1,2,3,4] has four different values, so reading the top from the wrong place would
  // show; it is the fourth.
  EXPECT_FLOAT_EQ(cell->borderTop, 4.0f);
  EXPECT_EQ(library.GetSprite("bad"), nullptr);     // an entry without a size is left out
  EXPECT_EQ(library.TextureOf(*cell), kNoTexture);  // no renderer: nothing to load into
}

}  // namespace
}  // namespace quadrille
