// The game manager's languages: read at start-up from the resources, a saved choice the list
// lacks brought back and saved, and a switch that saves, tells the labels and takes the
// highlight off the old language's menu row.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "core/LogCapture.h"
#include "engine/GameObject.h"
#include "engine/JsonRecord.h"
#include "engine/MemoryPreferencesStore.h"
#include "engine/Text.h"
#include "gameflow/DataInGame.h"
#include "gameflow/GameManager.h"
#include "localization/LanguageText.h"
#include "support/SceneFixture.h"

namespace quadrille::testing {
namespace {

// A resources folder of the test's own holding just a language file (or none).
class LanguageResources {
 public:
  // mkdtemp rewrites the six X's of the buffer in place, so the folder's real name is known only
  // after the call and is copied from the pattern then.
  LanguageResources() {
    std::string pattern = (std::filesystem::temp_directory_path() / "quadrille-lang-XXXXXX");
    EXPECT_NE(mkdtemp(pattern.data()), nullptr);
    folder = pattern;
  }
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  ~LanguageResources() {
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }
  void WriteLanguageFile(const std::string& text) const {
    std::filesystem::create_directories(folder / "Language");
    // The stream is a temporary, closed at the end of this statement, so the text is on disk
    // before Start builds the game.
    std::ofstream(folder / "Language" / "Language.json") << text;
  }
  std::filesystem::path folder;
};

// Two entries make 0 and 1 the valid indexes. English carries no texts of its own here.
constexpr const char* kTwoLanguages =
    R"({"private_ad":[{"name":"ENGLISH","languageData":{}},)"
    R"({"name":"ESPAÑOL","languageData":{"play":"JUGAR","level":"Nivel"}}]})";

// Members are destroyed in reverse order, so the fixture goes before the resources folder and the
// store that its engine was given by pointer. StoreChoice and WriteLanguageFile have to come
// before Start, which creates the game manager that reads both.
struct LanguageScene {
  MemoryPreferencesStore store;
  LanguageResources resources;
  std::unique_ptr<SceneFixture> fixture;
  GameManager* game = nullptr;

  // A returning player who chose language `saved`.
  void StoreChoice(int saved) {
    DataInGame record;
    record.tutorial = false;
    record.currentLanguage = saved;
    store.SetString("DataInGame", JsonRecord::ToJson(record));
  }
  void Start() {
    EngineServices services;
    services.prefs = &store;
    EngineOptions options;
    options.resourcesFolder = resources.folder.string();
    options.keepLog = true;
    fixture = std::make_unique<SceneFixture>(services, options);
    Engine::ConstructionScope scope(fixture->engine);
    game = &GameObject::Create("GameManager").AddComponent<GameManager>();
  }
  // Reads the store, not the running game, so it shows what a restart would find.
  int StoredChoice() {
    DataInGame record;
    EXPECT_TRUE(JsonRecord::FromJson(store.GetString("DataInGame", ""), record));
    return record.currentLanguage;
  }
};

class Row : public ILanguageMenuRow {
 public:
  void VisibleHightLight(bool visible) override { highlighted = visible; }
  // Starts true so that a call with false leaves a trace. A row still true at the end was not
  // switched off, which does not prove it was switched on.
  bool highlighted = true;
};

TEST(GameLanguageTest, NoLanguageFileMeansEnglishOnly) {
  LanguageScene scene;
  LogCapture log;
  scene.Start();
  ASSERT_EQ(scene.game->languageDataList.size(), 1u);
  ASSERT_NE(scene.game->GetCurrentLanguage(), nullptr);
  EXPECT_EQ(scene.game->GetCurrentLanguage()->name, "ENGLISH");
  EXPECT_EQ(scene.game->GetLevelName(3), "Level 3");
  EXPECT_TRUE(log.Has(LogLevel::Error, "No language file"));
}

TEST(GameLanguageTest, SavedChoiceOutsideTheListIsCorrected) {
  // With two languages, 2 is the first index past the end, 9 lies well beyond it and -1 lies below
  // the start.
  for (int saved : {2, 9, -1}) {
    SCOPED_TRACE(saved);
    LanguageScene scene;
    scene.resources.WriteLanguageFile(kTwoLanguages);
    scene.StoreChoice(saved);
    scene.Start();
    EXPECT_EQ(scene.game->GetCurrentLanguage()->name, "ENGLISH");
    EXPECT_EQ(scene.StoredChoice(), 0);
  }
  // The last valid index must survive; without this case, a game that reset every choice to 0
  // would pass the loop above.
  LanguageScene kept;
  kept.resources.WriteLanguageFile(kTwoLanguages);
  kept.StoreChoice(1);
  kept.Start();
  EXPECT_EQ(kept.game->GetCurrentLanguage()->name, "ESPAÑOL");
  EXPECT_EQ(kept.game->GetLevelName(7), "Nivel 7");
}

TEST(GameLanguageTest, SwitchingSavesTellsLabelsAndClearsTheOldRow) {
  LanguageScene scene;
  scene.resources.WriteLanguageFile(kTwoLanguages);
  scene.StoreChoice(0);
  scene.Start();
  Row englishRow, spanishRow;
  scene.game->languages = {{"English", "flag_en", 0, &englishRow},
                           {"Español", "flag_es", 1, &spanishRow}};
  Text* label = nullptr;
  {
    Engine::ConstructionScope scope(scene.fixture->engine);
    GameObject& object = GameObject::Create("Play");
    label = &object.AddComponent<Text>();
    object.AddComponent<LanguageText>().languageType = LanguageType::play;
  }
  // The file gives English no "play" entry, so this word does not come from it.
  EXPECT_EQ(label->text(), "PLAY");

  scene.game->UpdateLanguage(1);
  // No frame is stepped after the switch, so the label has to change within the call itself.
  EXPECT_EQ(label->text(), "JUGAR");
  EXPECT_EQ(scene.StoredChoice(), 1);
  EXPECT_FALSE(englishRow.highlighted);
  EXPECT_TRUE(spanishRow.highlighted);

  // An index the list lacks changes nothing.
  scene.game->UpdateLanguage(2);
  // Index 2 equals the list's size. At start-up a saved 2 falls back to 0, but here the language
  // in use stays at 1.
  EXPECT_EQ(label->text(), "JUGAR");
  EXPECT_EQ(scene.StoredChoice(), 1);
  EXPECT_TRUE(spanishRow.highlighted);
}

}  // namespace
}  // namespace quadrille::testing
