// Reading the language file: the languages in file order, English defaults for what an entry
// lacks, and English alone, named "ENGLISH", for a file that is missing or cannot be read.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/LogCapture.h"
#include "localization/LanguageFile.h"

namespace quadrille {
namespace {

TEST(LanguageFileTest, ReadsTheLanguagesInFileOrder) {
  const std::string text =
      R"({"private_ad":[{"name":"ENGLISH","languageData":{}},)"
      R"({"name":"ESPAÑOL","languageData":{"play":"JUGAR","times":"Veces","unknown":"x"}}]})";
  const auto languages = LanguageFile::Read(text);
  ASSERT_EQ(languages.size(), 2u);
  EXPECT_EQ(languages[0].name, "ENGLISH");
  EXPECT_EQ(languages[1].name, "ESPAÑOL");
  EXPECT_EQ(languages[1].languageData.play, "JUGAR");
  EXPECT_EQ(languages[1].languageData.times, "Veces");
  // What the entry lacks keeps its English word.
  EXPECT_EQ(languages[1].languageData.sunday, "Sun");
  EXPECT_EQ(languages[1].languageData.in_, "in");
}

TEST(LanguageFileTest, UnusableFileGivesEnglishAloneAndSaysWhy) {
  struct Case {
    std::optional<std::string> text;
    const char* reason;
  };
  const Case cases[] = {
      {std::nullopt, "No language file"},
      {std::string("not json at all"), "cannot be read"},
      {std::string(R"([{"name":"ENGLISH"}])"), "cannot be read"},
      {std::string(R"({"private_ad":{}})"), "cannot be read"},
      {std::string(R"({"private_ad":[]})"), "lists no language"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    LogCapture log;
    const auto languages = LanguageFile::Read(c.text);
    ASSERT_EQ(languages.size(), 1u);
    EXPECT_EQ(languages[0].name, "ENGLISH");
    EXPECT_EQ(languages[0].languageData.play, "PLAY");
    EXPECT_TRUE(log.Has(LogLevel::Error, c.reason));
  }
}

// A field of the wrong type costs that field only.
TEST(LanguageFileTest, WrongTypedFieldKeepsItsEnglishWord) {
  const auto languages = LanguageFile::Read(
      R"({"private_ad":[{"name":"X","languageData":{"play":7,"home":"Casa"}}]})");
  ASSERT_EQ(languages.size(), 1u);
  EXPECT_EQ(languages[0].languageData.play, "PLAY");
  EXPECT_EQ(languages[0].languageData.home, "Casa");
}

}  // namespace
}  // namespace quadrille
