// The sprites and sounds the build generates: every manifest entry must name a real file of the
// kind and size it claims, and every sprite and sound the game asks for by name must be there.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

namespace {

const std::filesystem::path kResources = QUADRILLE_TEST_RESOURCES;

std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

nlohmann::json ReadManifest(const std::filesystem::path& file) {
  const std::string text = ReadFile(file);
  EXPECT_FALSE(text.empty()) << file << " is missing";
  return nlohmann::json::parse(text, nullptr, false);
}

uint32_t BigEndian32(const std::string& bytes, size_t at) {
  uint32_t value = 0;
  for (size_t i = 0; i < 4; ++i)
    value = (value << 8) | static_cast<uint8_t>(bytes[at + i]);
  return value;
}

uint32_t LittleEndian(const std::string& bytes, size_t at, size_t count) {
  uint32_t value = 0;
  for (size_t i = count; i-- > 0;)
    value = (value << 8) | static_cast<uint8_t>(bytes[at + i]);
  return value;
}

struct WavInfo {
  bool valid = false;
  std::string problem;
  uint32_t format = 0;
  uint32_t channels = 0;
  uint32_t sampleRate = 0;
  uint32_t bitsPerSample = 0;
  double seconds = 0;
};

// Walks the RIFF chunks rather than assuming the 44-byte header, as a WAV reader would.
WavInfo ReadWav(const std::filesystem::path& file) {
  WavInfo info;
  const std::string bytes = ReadFile(file);
  if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) {
    info.problem = "no RIFF/WAVE header";
    return info;
  }
  if (LittleEndian(bytes, 4, 4) + 8 != bytes.size()) {
    info.problem = "RIFF size does not match the file size";
    return info;
  }
  bool haveFormat = false;
  for (size_t at = 12; at + 8 <= bytes.size();) {
    const std::string id = bytes.substr(at, 4);
    const uint32_t size = LittleEndian(bytes, at + 4, 4);
    if (at + 8 + size > bytes.size()) {
      info.problem = "chunk '" + id + "' runs past the end of the file";
      return info;
    }
    if (id == "fmt " && size >= 16) {
      info.format = LittleEndian(bytes, at + 8, 2);
      info.channels = LittleEndian(bytes, at + 10, 2);
      info.sampleRate = LittleEndian(bytes, at + 12, 4);
      info.bitsPerSample = LittleEndian(bytes, at + 22, 2);
      haveFormat = true;
    } else if (id == "data" && haveFormat && info.channels > 0 && info.bitsPerSample > 0 &&
               info.sampleRate > 0) {
      const double frames = static_cast<double>(size) / (info.channels * info.bitsPerSample / 8);
      info.seconds = frames / info.sampleRate;
      info.valid = true;
      return info;
    }
    at += 8 + size + (size % 2);
  }
  info.problem = "no fmt chunk before a data chunk";
  return info;
}

TEST(GeneratedResources, EverySpriteFileIsAPngOfTheListedSizeWithABorderThatFits) {
  const std::filesystem::path folder = kResources / "Sprites";
  const nlohmann::json manifest = ReadManifest(folder / "manifest.json");
  ASSERT_TRUE(manifest.contains("sprites") && manifest["sprites"].is_array());
  ASSERT_FALSE(manifest["sprites"].empty());
  std::set<std::string> names;
  for (const nlohmann::json& sprite : manifest["sprites"]) {
    const std::string name = sprite.value("name", "");
    SCOPED_TRACE(name);
    EXPECT_TRUE(names.insert(name).second) << "listed twice";
    const std::string png = ReadFile(folder / sprite.value("file", ""));
    ASSERT_GE(png.size(), 24u) << "missing or truncated";
    EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    ASSERT_EQ(png.substr(12, 4), "IHDR");
    const int width = sprite.value("width", 0);
    const int height = sprite.value("height", 0);
    EXPECT_EQ(BigEndian32(png, 16), static_cast<uint32_t>(width));
    EXPECT_EQ(BigEndian32(png, 20), static_cast<uint32_t>(height));
    EXPECT_GT(sprite.value("pixelsPerUnit", 0), 0);
    // Border is left, bottom, right, top; opposite sides must leave a middle to stretch.
    const std::vector<int> border = sprite.value("border", std::vector<int>{});
    ASSERT_EQ(border.size(), 4u);
    for (int side : border)
      EXPECT_GE(side, 0);
    EXPECT_LT(border[0] + border[2], width);
    EXPECT_LT(border[1] + border[3], height);
  }
}

TEST(GeneratedResources, SpritesTheBoardAndInterfaceNeedAreListedAtTheirScale) {
  const nlohmann::json manifest = ReadManifest(kResources / "Sprites" / "manifest.json");
  ASSERT_TRUE(manifest.contains("sprites"));
  struct Need {
    std::string name;
    int pixelsPerUnit;
    bool nineSlice;
  };
  std::vector<Need> needs = {
      {"block_star", 128, false},
      {"block_color", 128, false},
      {"block_magnet", 128, false},
      {"block_wood", 128, false},
      {"ice_half", 128, false},
      {"ice_full", 128, false},
      {"cell_empty", 128, false},
      {"cell_hex_empty", 128, false},
      {"cell_highlight", 128, false},
      {"cell_fade", 128, false},
      {"block_shadow", 128, false},
      {"digit_plus", 128, false},
      {"shard", 128, false},
      {"sparkle", 128, false},
      {"pixel", 100, false},
      {"button", 100, true},
      {"panel", 100, true},
      {"panel_dark", 100, true},
      {"coin", 100, false},
      {"gift_box", 100, false},
      {"background", 100, false},
      {"title", 100, false},
      {"icon_crown", 100, false},
      {"icon_restart", 100, false},
      {"icon_home", 100, false},
      {"icon_settings", 100, false},
      {"icon_pause", 100, false},
      {"icon_sound_on", 100, false},
      {"icon_sound_off", 100, false},
      {"icon_music_on", 100, false},
      {"icon_music_off", 100, false},
      {"icon_close", 100, false},
      {"icon_rotate", 100, false},
      {"icon_hammer", 100, false},
      {"icon_new_pieces", 100, false},
      {"icon_calendar", 100, false},
      {"icon_trophy", 100, false},
      {"icon_lock", 100, false},
      {"icon_star_small", 100, false},
      {"bee", 100, false},
      {"background_tile", 100, false},
  };
  for (const char* color : {"red", "orange", "yellow", "green", "cyan", "blue", "purple"}) {
    needs.push_back({std::string("block_") + color, 128, false});
    needs.push_back({std::string("block_flat_") + color, 128, false});
  }
  for (int digit = 0; digit <= 9; ++digit)
    needs.push_back({"digit_" + std::to_string(digit), 128, false});
  // One combo picture per number of lines cleared at once, up to five and more.
  for (int lines = 1; lines <= 5; ++lines)
    needs.push_back({"combo_" + std::to_string(lines), 128, false});
  for (const Need& need : needs) {
    SCOPED_TRACE(need.name);
    const nlohmann::json* found = nullptr;
    for (const nlohmann::json& sprite : manifest["sprites"]) {
      if (sprite.value("name", "") == need.name) found = &sprite;
    }
    ASSERT_NE(found, nullptr) << "not in the sprite manifest";
    EXPECT_EQ(found->value("pixelsPerUnit", 0), need.pixelsPerUnit);
    const std::vector<int> border = found->value("border", std::vector<int>{});
    const bool sliced = border.size() == 4 && (border[0] | border[1] | border[2] | border[3]) != 0;
    EXPECT_EQ(sliced, need.nineSlice);
  }
}

TEST(GeneratedResources, EverySoundTheGamePlaysIsAShortMonoClip) {
  const std::filesystem::path folder = kResources / "Sounds";
  const nlohmann::json manifest = ReadManifest(folder / "manifest.json");
  ASSERT_TRUE(manifest.contains("sounds") && manifest["sounds"].is_array());
  const char* names[] = {"Button",         "block_selected", "block_miss", "block_place",
                         "destroy_square", "targetbox",      "startplay",  "win",
                         "outofmove",      "blockfrezen",    "gameOver",   "gold_earn",
                         "giftopen",       "hammerbooster",  "star"};
  for (const char* name : names) {
    SCOPED_TRACE(name);
    std::string file;
    for (const nlohmann::json& sound : manifest["sounds"]) {
      if (sound.value("name", "") == name) file = sound.value("file", "");
    }
    ASSERT_FALSE(file.empty()) << "not in the sound manifest";
    const WavInfo wav = ReadWav(folder / file);
    ASSERT_TRUE(wav.valid) << wav.problem;
    EXPECT_EQ(wav.format, 1u) << "not PCM";
    EXPECT_EQ(wav.channels, 1u);
    EXPECT_EQ(wav.sampleRate, 44100u);
    EXPECT_EQ(wav.bitsPerSample, 16u);
    EXPECT_GE(wav.seconds, 0.05);
    EXPECT_LE(wav.seconds, 1.5);
  }
}

TEST(GeneratedResources, MusicIsAMonoLoopOfSomeLength) {
  const std::filesystem::path folder = kResources / "Sounds";
  const nlohmann::json manifest = ReadManifest(folder / "manifest.json");
  ASSERT_TRUE(manifest.contains("music") && manifest["music"].is_string());
  const WavInfo wav = ReadWav(folder / manifest["music"].get<std::string>());
  ASSERT_TRUE(wav.valid) << wav.problem;
  EXPECT_EQ(wav.channels, 1u);
  EXPECT_EQ(wav.sampleRate, 44100u);
  EXPECT_EQ(wav.bitsPerSample, 16u);
  EXPECT_GE(wav.seconds, 16.0);
  EXPECT_LE(wav.seconds, 30.0);
}

}  // namespace
