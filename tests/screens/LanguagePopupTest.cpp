// The language popup in the game's own scene: rows only for the languages in the list's window,
// the language in use highlighted and brought into view, a tap on another switching the
// language (the labels of hidden screens follow, the choice is saved, the old row loses its
// highlight), and a tap on the language in use changing nothing.
#include "screens/LanguagePopup.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "gameflow/GameSceneFixture.h"
#include "screens/LanguageItem.h"
#include "ui/PopupIds.h"
#include "ui/PopupManager.h"
#include "ui/ScreenIds.h"
#include "ui/ScreenManager.h"

namespace quadrille::testing {
namespace {

constexpr int kLanguages = 12;

class LanguagePopupTest : public ::testing::Test, public GameScene {
 protected:
  // A game with twelve languages, language i calling the ranking "Ranking i".
  void StartWithLanguages(int currentLanguage) {
    DataInGame record;
    record.tutorial = false;
    record.currentLanguage = currentLanguage;
    store.SetString("DataInGame", JsonRecord::ToJson(record));
    Build("challenge");
    GameManager& manager = game();
    manager.languageDataList.clear();
    manager.languages.clear();
    for (int i = 0; i < kLanguages; ++i) {
      LanguageInfor language;
      language.name = "Language " + std::to_string(i);
      language.languageData.ranking = "Ranking " + std::to_string(i);
      manager.languageDataList.push_back(language);
      manager.languages.push_back({language.name, "flag_en", i, nullptr});
    }
    manager.GetDataInGame().currentLanguage = currentLanguage;
    Frame();
    manager.ChangeLanguage += [this] { ++changes; };
    PopupManager::Instance()->Show(PopupIds::LANGUAGE);
    StepSeconds(1.0f);
    popup = &PopupOf<LanguagePopup>(PopupIds::LANGUAGE);
  }
  LanguageItem* Row(int index) {
    return dynamic_cast<LanguageItem*>(popup->expandableListHandler->ItemAt(index));
  }
  bool Highlighted(int index) { return Row(index)->highLightObj->activeSelf(); }
  void TapRow(int index) {
    Tap(*Row(index)->bkgSelect->GetComponent<Button>());
    StepFrames(2);
  }
  static std::string RankingTitle() {
    return ScreenManager::Instance()
        ->GetScreenById(ScreenIds::RANKING)
        ->gameObject()
        .Find("Title")
        ->gameObject()
        .GetComponent<Text>()
        ->text();
  }

  LanguagePopup* popup = nullptr;
  int changes = 0;
};

TEST_F(LanguagePopupTest, TheLanguageInUseIsHighlightedAndOnlyRowsInViewExist) {
  StartWithLanguages(0);
  ASSERT_NE(popup->expandableListHandler, nullptr);
  const std::vector<int> shown = popup->expandableListHandler->ShownIndices();
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.front(), 0);
  EXPECT_LT(shown.size(), static_cast<size_t>(kLanguages));
  EXPECT_LE(popup->expandableListHandler->CreatedRowCount(), static_cast<int>(shown.size()) + 1);
  EXPECT_TRUE(Highlighted(0));
  EXPECT_FALSE(Highlighted(1));
  EXPECT_EQ(Row(1)->languageNameText->text(), "Language 1");
  EXPECT_EQ(game().languages[1].languageItem, Row(1));
  EXPECT_EQ(game().languages[kLanguages - 1].languageItem, nullptr);  // out of view: no row
}

TEST_F(LanguagePopupTest, ALanguageLowInTheListIsBroughtIntoView) {
  StartWithLanguages(kLanguages - 1);
  ASSERT_NE(Row(kLanguages - 1), nullptr);
  EXPECT_TRUE(Highlighted(kLanguages - 1));
  EXPECT_EQ(Row(0), nullptr);
  EXPECT_EQ(game().languages[0].languageItem, nullptr);
}

TEST_F(LanguagePopupTest, ATapOnAnotherLanguageSwitchesEverythingAtOnce) {
  StartWithLanguages(0);
  TapRow(2);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(game().GetDataInGame().currentLanguage, 2);
  EXPECT_EQ(StoredRecord().currentLanguage, 2);
  EXPECT_TRUE(Highlighted(2));
  EXPECT_FALSE(Highlighted(0));
  EXPECT_EQ(RankingTitle(), "Ranking 2");  // on a hidden screen
}

TEST_F(LanguagePopupTest, ATapOnTheLanguageInUseChangesNothing) {
  StartWithLanguages(3);
  TapRow(3);
  EXPECT_EQ(changes, 0);
  EXPECT_TRUE(Highlighted(3));
  EXPECT_EQ(game().GetDataInGame().currentLanguage, 3);
}

}  // namespace
}  // namespace quadrille::testing
