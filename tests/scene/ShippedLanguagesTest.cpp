// The shipped languages as the game reads them: the language file carries every word of every
// language, and the language menu lists them in the same order, each with a drawn flag.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>

#include "engine/Engine.h"
#include "engine/JsonRecord.h"
#include "engine/Resources.h"
#include "localization/LanguageData.h"
#include "localization/LanguageFile.h"
#include "scene/LanguageMenuLoader.h"
#include "support/SceneFixture.h"

namespace quadrille::testing {
namespace {

nlohmann::json ReadShipped(const std::string& relative) {
  std::ifstream in(std::string(QUADRILLE_TEST_SOURCE_DIR) + "/resources/" + relative);
  std::stringstream text;
  text << in.rdbuf();
  return nlohmann::json::parse(text.str());
}

// Every entry writes all 63 words itself, none empty, and no key the table does not know, so a
// language never shows an English word by accident.
TEST(ShippedLanguagesTest, EveryLanguageWritesEveryWord) {
  const nlohmann::json file = ReadShipped("Language/Language.json");
  const nlohmann::json fields = JsonRecord::Json::parse(JsonRecord::ToJson(LanguageData{}));
  std::set<std::string> names;
  for (const auto& field : fields.items())
    names.insert(field.key());
  ASSERT_GE(file["private_ad"].size(), 10u);
  std::set<std::string> languages;
  for (const auto& entry : file["private_ad"]) {
    const std::string name = entry["name"];
    SCOPED_TRACE(name);
    EXPECT_TRUE(languages.insert(name).second) << "listed twice";
    std::set<std::string> written;
    for (const auto& word : entry["languageData"].items()) {
      written.insert(word.key());
      ASSERT_TRUE(word.value().is_string()) << word.key();
      EXPECT_FALSE(word.value().get<std::string>().empty()) << word.key();
    }
    EXPECT_EQ(written, names);
  }
}

TEST(ShippedLanguagesTest, MenuListsTheLanguagesInOrderWithTheirFlags) {
  EngineOptions options;
  options.resourcesFolder = QUADRILLE_TEST_RESOURCES;
  SceneFixture scene({}, options);
  const std::vector<LanguageInfor> languages = LanguageFile::Load();
  const std::vector<LanguageObj> menu = LanguageMenuLoader::Load();
  ASSERT_EQ(menu.size(), languages.size());
  for (size_t i = 0; i < menu.size(); ++i) {
    SCOPED_TRACE(menu[i].name);
    EXPECT_EQ(menu[i].name, languages[i].name);
    EXPECT_EQ(menu[i].languageIndex, static_cast<int>(i));
    EXPECT_NE(Resources::GetSprite(menu[i].icon), nullptr) << menu[i].icon;
  }
  EXPECT_EQ(languages.front().name, "English");
}

}  // namespace
}  // namespace quadrille::testing
