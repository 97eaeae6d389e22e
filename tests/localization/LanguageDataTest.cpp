// The text table of a language: its stored form, the word each key shows, and the texts composed
// from its words.
#include <gtest/gtest.h>

#include <string>

#include "engine/JsonRecord.h"
#include "localization/LanguageData.h"
#include "localization/LanguageType.h"

namespace quadrille {
namespace {

// The stored form holds every field under its own name, in declaration order, so the shipped
// file and the code cannot drift apart unseen.
TEST(LanguageDataTest, StoredFormNamesEveryFieldInOrder) {
  const JsonRecord::Json json = JsonRecord::Json::parse(JsonRecord::ToJson(LanguageData{}));
  // The 63 words of the table, the score goal's own score word, the tutorial's four hints and
  // the pause popup's two texts.
  ASSERT_EQ(json.size(), 70u);
  std::vector<std::string> keys;
  for (const auto& item : json.items())
    keys.push_back(item.key());
  EXPECT_EQ(keys.front(), "play");
  EXPECT_EQ(keys[14], "freeGoldInfor_1");
  EXPECT_EQ(keys[25], "January");
  EXPECT_EQ(keys[38], "times");
  EXPECT_EQ(keys[62], "in_");
  EXPECT_EQ(keys[63], "scores");
  EXPECT_EQ(keys.back(), "pausedInfo");
  EXPECT_EQ(json["congratulation"], "congratulation!");
  EXPECT_EQ(json["welldone"], "Magic Wand");
}

TEST(LanguageDataTest, EachKeyShowsItsField) {
  LanguageData data;
  data.play = "JUGAR";
  data.times = "Veces";
  data.sunday = "Dom";
  data.reward = "Premio";
  struct Case {
    LanguageType key;
    const char* word;
  };
  const Case cases[] = {
      {LanguageType::play, "JUGAR"},  {LanguageType::sunday, "Dom"},
      {LanguageType::time, "Veces"},  {LanguageType::reward, "Premio"},
      {LanguageType::level, "Level"}, {LanguageType::continue_, "CONTINUE"},
      {LanguageType::monday, "Mon"},  {LanguageType::dailyChallenge, "Daily Challenge"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.key));
    const std::string* word = data.Field(c.key);
    ASSERT_NE(word, nullptr);
    EXPECT_EQ(*word, c.word);
  }
  EXPECT_EQ(data.Field(LanguageType::freeGoldInfor), nullptr);
  EXPECT_EQ(data.Field(static_cast<LanguageType>(kLanguageTypeCount)), nullptr);
  // Every other key has a word.
  for (int key = 0; key < kLanguageTypeCount; ++key) {
    if (key != static_cast<int>(LanguageType::freeGoldInfor)) {
      EXPECT_NE(data.Field(static_cast<LanguageType>(key)), nullptr) << key;
    }
  }
}

TEST(LanguageDataTest, ComposedTextsInEnglish) {
  const LanguageData english;
  EXPECT_EQ(english.LevelName(12), "Level 12");
  EXPECT_EQ(english.MonthTitle(3, 2026), "March 2026");
  EXPECT_EQ(english.DayTitle(12, 7), "December 7");
  EXPECT_EQ(english.ScoreTimeGoal(500, 60), "Reach 500 scores in 60s");
  EXPECT_EQ(english.FreeGold(25),
            "Watch a short video and get free golds! 25 Watch a short video and get free golds!");
  EXPECT_EQ(english.BestScore(1200), "Best Score: 1200");
  EXPECT_EQ(english.MonthTitle(0, 2026), " 2026");
  EXPECT_EQ(english.MonthName(13), "");
  EXPECT_EQ(english.DayName(6), "Sun");
  EXPECT_EQ(english.DayName(7), "");
}

// The score word is lower-cased letter by letter in every alphabet the font covers; what is no
// capital letter, or not well-formed text, passes through as it is.
TEST(LanguageDataTest, ScoreTimeGoalLowerCasesTheScoreWordInAnyAlphabet) {
  struct Case {
    const char* score;
    const char* expected;
  };
  const Case cases[] = {
      {"SCORE", "Reach 9 scores in 5s"}, {"ÉCHELLE", "Reach 9 échelles in 5s"},
      {"ŻÓŁW", "Reach 9 żółws in 5s"},   {"ОЧКИ", "Reach 9 очкиs in 5s"},
      {"ЁЖ", "Reach 9 ёжs in 5s"},       {"ΣΚΟΡ", "Reach 9 σκορs in 5s"},
      {"İP", "Reach 9 ips in 5s"},       {"1-2 ✓", "Reach 9 1-2 ✓s in 5s"},
      {"A\xC3", "Reach 9 a\xC3s in 5s"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.score);
    LanguageData data;
    data.score = c.score;
    EXPECT_EQ(data.ScoreTimeGoal(9, 5), c.expected);
  }
}

// A language whose plural is not the score word with an "s" names its own word for the goal.
TEST(LanguageDataTest, ScoreTimeGoalTakesTheLanguagesOwnScoreWord) {
  LanguageData data;
  data.reach = "Fai";
  data.score = "Punti";
  data.in_ = "in";
  data.scores = "punti";
  EXPECT_EQ(data.ScoreTimeGoal(500, 60), "Fai 500 punti in 60s");
}

}  // namespace
}  // namespace quadrille
