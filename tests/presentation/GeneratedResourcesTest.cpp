// The sprites and sounds the build generates: every manifest entry must name a real file of the
// kind and size it claims, and every sprite and sound the game asks for by name must be there.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Music.h"
#include "SoundEffects.h"
#include "platform/soft/OggClipDecoder.h"

namespace {

// The macro must be defined when this file is compiled. Sprites and Sounds are expected directly
// below the folder, each with its own manifest.json.
const std::filesystem::path kResources = QUADRILLE_TEST_RESOURCES;

// Binary mode keeps the bytes as stored, which the PNG signature with its line-end bytes depends
// on. A file that cannot be opened gives an empty string rather than an error, so callers check
// the length or emptiness themselves.
std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Parsing runs with exceptions off: malformed text gives a discarded value in which contains()
// finds nothing, so the callers' first ASSERT stops the test. The check here is an EXPECT because
// ASSERT cannot be used in a function that returns a value.
nlohmann::json ReadManifest(const std::filesystem::path& file) {
  const std::string text = ReadFile(file);
  EXPECT_FALSE(text.empty()) << file << " is missing";
  return nlohmann::json::parse(text, nullptr, false);
}

// Reads four bytes, highest first: 00 00 01 2C gives 1 x 256 + 44 = 300. The caller must make sure
// that at + 4 does not pass the end. The cast to uint8_t matters where char is signed, as a byte
// from 0x80 up would otherwise set all the higher bits.
uint32_t BigEndian32(const std::string& bytes, size_t at) {
  uint32_t value = 0;
  for (size_t i = 0; i < 4; ++i)
    value = (value << 8) | static_cast<uint8_t>(bytes[at + i]);
  return value;
}

// A generated sound decoded as the game decodes it; nullopt when it cannot be.
std::optional<quadrille::DecodedClip> Decode(const std::filesystem::path& file) {
  const auto bytes = quadrille::OggClipDecoder::ReadFile(file.string());
  if (!bytes) return std::nullopt;
  return quadrille::OggClipDecoder::DecodeAll(*bytes, file.string());
}

// The cast comes before the division so that parts of a second survive: 22050 frames at 44100 give
// 0.5, where an integer division would give 0.
double Seconds(const quadrille::DecodedClip& clip) {
  return static_cast<double>(clip.Frames()) / clip.sampleRate;
}

// How close a decoded sound is to what was synthesised: the ratio of the signal to the
// difference, and the largest gap in loudness over any 10 ms where the original is audible.
struct Likeness {
  double signalToErrorDb = 0;
  double loudnessGapDb = 0;
};

// Walks both clips by the index of the made one, so decoded must be at least as long; the caller
// asserts equal lengths first. Samples are compared place by place, so a clip shifted in time
// counts as error even if it sounds the same.
Likeness Compare(const std::vector<float>& made, const std::vector<float>& decoded) {
  double signal = 0;
  double error = 0;
  for (size_t i = 0; i < made.size(); ++i) {
    signal += static_cast<double>(made[i]) * made[i];
    error += static_cast<double>(made[i] - decoded[i]) * (made[i] - decoded[i]);
  }
  Likeness likeness;
  // A ratio of energies: an error with a hundredth of the signal's energy gives 20 dB. The floor
  // of 1e-20 avoids a division by zero when both clips are identical.
  likeness.signalToErrorDb = 10 * std::log10(signal / std::max(error, 1e-20));
  // 10 ms at 44100 samples a second.
  constexpr size_t kWindow = 441;
  // Mean square of one window in dB: a steady 0.1 gives 0.01, so -20 dB. The added 1e-20 holds
  // pure silence at -200 dB instead of minus infinity.
  auto loudness = [](const float* at) {
    double sum = 0;
    for (size_t i = 0; i < kWindow; ++i)
      sum += static_cast<double>(at[i]) * at[i];
    return 10 * std::log10(sum / kWindow + 1e-20);
  };
  // Only whole windows are measured. With 1000 samples they start at 0 and 441, and the last 118
  // samples count only in the error ratio above.
  for (size_t at = 0; at + kWindow <= made.size(); at += kWindow) {
    const double original = loudness(made.data() + at);
    // Below -40 dB, an RMS of 0.01, a tiny absolute error would already show as a large gap in dB,
    // so such windows are skipped.
    if (original < -40) continue;
    likeness.loudnessGapDb =
        std::max(likeness.loudnessGapDb, std::abs(original - loudness(decoded.data() + at)));
  }
  return likeness;
}

TEST(GeneratedResources, EverySpriteFileIsAPngOfTheListedSizeWithABorderThatFits) {
  const std::filesystem::path folder = kResources / "Sprites";
  const nlohmann::json manifest = ReadManifest(folder / "manifest.json");
  ASSERT_TRUE(manifest.contains("sprites") && manifest["sprites"].is_array());
  ASSERT_FALSE(manifest["sprites"].empty());
  std::set<std::string> names;
  // Missing numbers fall back to 0 and a missing border to an empty list, values which the checks
  // below reject. A failed ASSERT ends the whole test, so later entries then go unchecked.
  for (const nlohmann::json& sprite : manifest["sprites"]) {
    const std::string name = sprite.value("name", "");
    SCOPED_TRACE(name);
    EXPECT_TRUE(names.insert(name).second) << "listed twice";
    const std::string png = ReadFile(folder / sprite.value("file", ""));
    // 24 bytes reach to the end of the height: 8 of signature, 4 of chunk length, 4 of chunk type,
    // then 4 each for width and height. Without this check the reads below could run past the end.
    ASSERT_GE(png.size(), 24u) << "missing or truncated";
    EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    // The offsets 16 and 20 hold the size only when IHDR is the first chunk.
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
    // Strictly less, so at least one pixel stays between the sides: borders of 20 and 20 fit a
    // width of 41 but not 40.
    EXPECT_LT(border[0] + border[2], width);
    EXPECT_LT(border[1] + border[3], height);
  }
}

TEST(GeneratedResources, SpritesTheBoardAndInterfaceNeedAreListedAtTheirScale) {
  const nlohmann::json manifest = ReadManifest(kResources / "Sprites" / "manifest.json");
  ASSERT_TRUE(manifest.contains("sprites"));
  // nineSlice is compared both ways: a plain sprite that gains a border fails just as a sliced one
  // that loses it.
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
  // The menu's and the settings' round buttons, symbols and switch looks.
  for (const char* name :
       {"button_round_green", "button_round_blue", "button_round_orange", "button_round_purple",
        "button_round_pink", "icon_play", "icon_challenge", "icon_levels", "icon_ranking",
        "icon_language", "icon_rate", "switch_on", "switch_off"}) {
    needs.push_back({name, 100, false});
  }
  for (int digit = 0; digit <= 9; ++digit)
    needs.push_back({"digit_" + std::to_string(digit), 128, false});
  // One combo picture per number of lines cleared at once, up to five and more.
  for (int lines = 1; lines <= 5; ++lines)
    needs.push_back({"combo_" + std::to_string(lines), 128, false});
  for (const Need& need : needs) {
    SCOPED_TRACE(need.name);
    // Points into the manifest, which outlives the loop. The search does not stop at a match, so
    // the last entry of a name would win; the test above rejects duplicates.
    const nlohmann::json* found = nullptr;
    for (const nlohmann::json& sprite : manifest["sprites"]) {
      if (sprite.value("name", "") == need.name) found = &sprite;
    }
    ASSERT_NE(found, nullptr) << "not in the sprite manifest";
    EXPECT_EQ(found->value("pixelsPerUnit", 0), need.pixelsPerUnit);
    const std::vector<int> border = found->value("border", std::vector<int>{});
    // The OR is non-zero as soon as one side is, so 0, 12, 0, 0 counts as sliced. A missing border
    // counts as not sliced.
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
    // Stays empty both when no entry has the name and when the entry lists no file, so one check
    // covers both.
    std::string file;
    for (const nlohmann::json& sound : manifest["sounds"]) {
      if (sound.value("name", "") == name) file = sound.value("file", "");
    }
    ASSERT_FALSE(file.empty()) << "not in the sound manifest";
    const auto clip = Decode(folder / file);
    ASSERT_TRUE(clip) << "does not decode";
    EXPECT_EQ(clip->channels, 1);
    EXPECT_EQ(clip->sampleRate, 44100);
    EXPECT_GE(Seconds(*clip), 0.05);
    EXPECT_LE(Seconds(*clip), 1.5);
  }
}

TEST(GeneratedResources, MusicIsAMonoLoopOfSomeLength) {
  const std::filesystem::path folder = kResources / "Sounds";
  const nlohmann::json manifest = ReadManifest(folder / "manifest.json");
  ASSERT_TRUE(manifest.contains("music") && manifest["music"].is_string());
  const auto clip = Decode(folder / manifest["music"].get<std::string>());
  ASSERT_TRUE(clip) << "does not decode";
  EXPECT_EQ(clip->channels, 1);
  EXPECT_EQ(clip->sampleRate, 44100);
  EXPECT_GE(Seconds(*clip), 16.0);
  EXPECT_LE(Seconds(*clip), 30.0);
}

// The stored files are what the recipes make: every sample there, in place, at its level, and
// with the compression's error far below the sound.
TEST(GeneratedResources, StoredSoundsMatchWhatTheirRecipesMake) {
  using namespace quadrille::sound;
  const std::filesystem::path folder = kResources / "Sounds";
  // An ASSERT inside the lambda leaves only the lambda, so one bad sound does not keep the others
  // from being checked. Files are found by the effect's name plus .ogg, not through the manifest.
  auto check = [&](const std::string& name, const Clip& made) {
    SCOPED_TRACE(name);
    const auto decoded = Decode(folder / (name + ".ogg"));
    ASSERT_TRUE(decoded) << "does not decode";
    // Compare indexes both clips by the made one's length, so this has to come first.
    ASSERT_EQ(decoded->samples.size(), made.Samples().size());
    const Likeness likeness = Compare(made.Samples(), decoded->samples);
    // 15 dB allows the error about 3% of the signal's energy.
    EXPECT_GE(likeness.signalToErrorDb, 15.0);
    EXPECT_LE(likeness.loudnessGapDb, 1.5);
  };
  for (const SoundEffect& effect : SoundEffects())
    check(effect.name, MakeEffect(effect));
  check("music", MakeMusic());
}

}  // namespace
