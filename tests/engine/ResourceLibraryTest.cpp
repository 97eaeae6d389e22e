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
  fs::path root =
      fs::temp_directory_path() / ("quadrille-resources-" + std::to_string(getpid()) + "-" +
                                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
  std::vector<std::string> errors;

  void SetUp() override {
    fs::create_directories(root);
    Log::SetEnabled(true);
    Log::SetSink([this](LogLevel level, std::string_view line) {
      if (level == LogLevel::Error) errors.emplace_back(line);
    });
  }
  void TearDown() override {
    Log::SetSink({});
    Log::SetEnabled(false);
    fs::remove_all(root);
  }
  void Write(const std::string& path, const std::string& text) {
    fs::create_directories((root / path).parent_path());
    std::ofstream(root / path, std::ios::binary) << text;
  }
};

TEST_F(ResourceLibraryTest, TextsByPathWithOrWithoutExtension) {
  Write("Language/Language.json", "[1]");
  Write("notes.txt", "hello");
  ResourceLibrary library(root.string(), nullptr, nullptr);
  EXPECT_EQ(library.LoadText("Language/Language").value_or(""), "[1]");
  EXPECT_EQ(library.LoadText("Language/Language.json").value_or(""), "[1]");
  EXPECT_EQ(library.LoadText("notes").value_or(""), "hello");
  EXPECT_FALSE(library.LoadText("missing").has_value());
}

TEST_F(ResourceLibraryTest, EveryTextOfAFolderOrderedByName) {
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

struct BrokenManifest {
  const char* name;
  const char* text;
};

class ResourceLibraryBroken : public ResourceLibraryTest,
                              public ::testing::WithParamInterface<BrokenManifest> {};

TEST_P(ResourceLibraryBroken, IsReportedWithItsFileAndNothingBreaks) {
  Write("Sprites/manifest.json", GetParam().text);
  Write("Sounds/manifest.json", GetParam().text);
  ResourceLibrary library(root.string(), nullptr, nullptr);
  EXPECT_EQ(library.GetSprite("cell"), nullptr);
  EXPECT_EQ(library.GetClip("Button"), nullptr);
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

TEST_F(ResourceLibraryTest, SpritesFromTheManifest) {
  Write("Sprites/manifest.json",
        R"({"sprites":[{"name":"cell","file":"cell.png","width":128,"height":64,)"
        R"("pixelsPerUnit":128,"pivotX":0.5,"pivotY":0.25,"border":[1,2,3,4]},)"
        R"({"name":"bad","file":"bad.png","width":0,"height":5}]})");
  ResourceLibrary library(root.string(), nullptr, nullptr);
  const Sprite* cell = library.GetSprite("cell");
  ASSERT_NE(cell, nullptr);
  EXPECT_FLOAT_EQ(cell->WorldSize().x, 1.0f);
  EXPECT_FLOAT_EQ(cell->WorldSize().y, 0.5f);
  EXPECT_FLOAT_EQ(cell->pivot.y, 0.25f);
  EXPECT_FLOAT_EQ(cell->borderTop, 4.0f);
  EXPECT_EQ(library.GetSprite("bad"), nullptr);     // an entry without a size is left out
  EXPECT_EQ(library.TextureOf(*cell), kNoTexture);  // no renderer: nothing to load into
}

}  // namespace
}  // namespace quadrille
