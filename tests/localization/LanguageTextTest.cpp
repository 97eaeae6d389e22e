// Labels bound to a word: they show it when first active, follow every change of language
// whether shown or hidden, and fall back to English without anyone owning the languages.
#include <gtest/gtest.h>

#include "core/GameEvent.h"
#include "core/MonoHandler.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "localization/ILanguageHost.h"
#include "localization/LanguageText.h"
#include "support/SceneFixture.h"

namespace quadrille::testing {
namespace {

// Owns two tables, English and a second language, and switches between them.
class FakeLanguages : public MonoHandler, public ILanguageHost {
 public:
  FakeLanguages() {
    other.play = "JUGAR";
    other.times = "Veces";
    other.monday = "Lun";
  }
  const LanguageData& CurrentLanguageData() const override { return useOther ? other : english; }
  GameEvent& LanguageChanged() override { return changed; }
  void Switch(bool toOther) {
    useOther = toOther;
    changed.Invoke();
  }

  LanguageData english;
  LanguageData other;
  bool useOther = false;
  GameEvent changed;
};

Text& Label(LanguageType key, const char* initial, bool active = true) {
  GameObject& object = GameObject::Create("Label");
  object.SetActive(active);
  Text& text = object.AddComponent<Text>();
  text.SetText(initial);
  object.AddComponent<LanguageText>(key);
  return text;
}

TEST(LanguageTextTest, WithoutLanguagesLabelsShowEnglish) {
  SceneFixture scene;
  const LanguageType days[] = {
      LanguageType::monday, LanguageType::tuesday,  LanguageType::wednesday, LanguageType::thursday,
      LanguageType::friday, LanguageType::saturday, LanguageType::sunday};
  const char* expected[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
  for (int i = 0; i < 7; ++i)
    EXPECT_EQ(Label(days[i], "?").text(), expected[i]);
  EXPECT_EQ(Label(LanguageType::time, "?").text(), "Times");
  EXPECT_EQ(Label(LanguageType::freeGoldInfor, "25 gold for a video").text(),
            "25 gold for a video");
}

TEST(LanguageTextTest, SwitchingUpdatesShownAndHiddenLabels) {
  SceneFixture scene;
  FakeLanguages& languages = GameObject::Create("Languages").AddComponent<FakeLanguages>();
  Text& shown = Label(LanguageType::play, "?");
  Text& hidden = Label(LanguageType::time, "?");
  Text& free = Label(LanguageType::freeGoldInfor, "composed");
  hidden.gameObject().SetActive(false);
  EXPECT_EQ(shown.text(), "PLAY");

  languages.Switch(true);
  EXPECT_EQ(shown.text(), "JUGAR");
  EXPECT_EQ(hidden.text(), "Veces");
  EXPECT_EQ(free.text(), "composed");

  // A label built hidden, never shown yet, takes the current word when it first shows.
  Text& later = Label(LanguageType::monday, "Mon", false);
  EXPECT_EQ(later.text(), "Mon");
  later.gameObject().SetActive(true);
  EXPECT_EQ(later.text(), "Lun");

  languages.Switch(false);
  EXPECT_EQ(shown.text(), "PLAY");
  EXPECT_EQ(hidden.text(), "Times");
  EXPECT_EQ(later.text(), "Mon");
}

}  // namespace
}  // namespace quadrille::testing
