/*
 * Turns one language's table into the texts on screen. Field maps a key to a member, and MonthName
 * and DayName do the same for calendar numbers; they return the table's own strings, not copies,
 * so the table must outlive the result. The composing methods join such words with numbers.
 * ScoreTimeGoal may also need a plural: with none in the table, it passes the score word through
 * LowerCase, which decodes UTF-8, maps each code point with LowerLetter and encodes it again with
 * AppendUtf8.
 */
#include "localization/LanguageData.h"

#include <array>
#include <cstdint>

namespace quadrille {
namespace {

// MonthName and DayName return this by reference for a number out of range, so it has to outlive
// the call.
const std::string kNoWord;

// The lower-case letter of a capital of the alphabets the game's font covers (Latin with its
// accented letters, Greek, Cyrillic); any other code point is its own lower case. Locale-free,
// so every platform composes the same text.
char32_t LowerLetter(char32_t c) {
  if (c >= U'A' && c <= U'Z') return c + 0x20;
  if (c < 0x80) return c;
  // 0xD7 is the multiplication sign amid the capitals; adding 0x20 would turn it into the division
  // sign 0xF7.
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;
  // Must come before the even/odd rule below, which would turn 0x130 into 0x131, the dotless i.
  if (c == 0x130) return U'i';  // capital I with dot
  if (c == 0x178) return 0xFF;  // capital Y with diaeresis
  // Capital and small letters alternate here with the capital on the even code: 0x100 becomes
  // 0x101, and 0x101 stays.
  if ((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) return (c % 2 == 0) ? c + 1 : c;
  // In these ranges the pairs are shifted by one, so the capital is odd: 0x139 becomes 0x13A.
  if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return (c % 2 == 1) ? c + 1 : c;
  if (c == 0x386) return 0x3AC;
  if (c >= 0x388 && c <= 0x38A) return c + 0x25;
  if (c == 0x38C) return 0x3CC;
  if (c == 0x38E || c == 0x38F) return c + 0x3F;
  // 0x3A2 is an unassigned gap; shifted, it would land on 0x3C2, the final sigma.
  if (c >= 0x391 && c <= 0x3AB && c != 0x3A2) return c + 0x20;
  if (c >= 0x400 && c <= 0x40F) return c + 0x50;
  if (c >= 0x410 && c <= 0x42F) return c + 0x20;
  // The gap between the two ranges, 0x482 to 0x489, holds a sign and combining marks, which have
  // no case.
  if ((c >= 0x460 && c <= 0x481) || (c >= 0x48A && c <= 0x4BF)) return (c % 2 == 0) ? c + 1 : c;
  if (c >= 0x1E00 && c <= 0x1EFF && c != 0x1E9E) return (c % 2 == 0) ? c + 1 : c;
  return c;
}

// The lead byte carries the length mark and the top bits, and each following byte carries six
// more. For example 0x436 gives 0xC0 | 0x10 = 0xD0, then 0x80 | 0x36 = 0xB6.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// The text in lower case. A byte that does not start a well-formed UTF-8 sequence is kept as it
// is, so a broken text comes out no more broken than it went in.
std::string LowerCase(const std::string& text) {
  std::string out;
  // Only a size hint: a letter can change its length, as 0x130 takes two bytes and its lower case
  // one.
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<uint8_t>(text[i]);
    // The leading one bits of the first byte tell the length; 0 marks a byte that cannot start a
    // sequence, such as a stray continuation byte.
    int length = lead < 0x80           ? 1
                 : (lead >> 5) == 0x6  ? 2
                 : (lead >> 4) == 0xE  ? 3
                 : (lead >> 3) == 0x1E ? 4
                                       : 0;
    // A sequence cut off by the end of the text is refused here, before the loop below could read
    // past it.
    bool valid = length > 0 && i + length <= text.size();
    char32_t c = length == 1   ? lead
                 : length == 2 ? (lead & 0x1F)
                 : length == 3 ? (lead & 0x0F)
                               : (lead & 0x07);
    for (int k = 1; valid && k < length; ++k) {
      const auto next = static_cast<uint8_t>(text[i + k]);
      // A continuation byte has 10 as its top two bits. After a mismatch the value in c is never
      // used.
      if ((next & 0xC0) != 0x80) valid = false;
      c = (c << 6) | (next & 0x3F);
    }
    if (!valid) {
      out += text[i];
      // Steps over one byte, not the length the lead promised, so a good letter right after a
      // broken lead is still found.
      ++i;
      continue;
    }
    AppendUtf8(out, LowerLetter(c));
    i += length;
  }
  return out;
}

}  // namespace

const std::string* LanguageData::Field(LanguageType type) const {
  switch (type) {
    case LanguageType::play:
      return &play;
    case LanguageType::calendar:
      return &calendar;
    case LanguageType::freeWatchVideo:
      return &freeWatchVideo;
    case LanguageType::titleLevel:
      return &titleLevel;
    case LanguageType::settingTitle:
      return &settingTitle;
    case LanguageType::review:
      return &review;
    case LanguageType::continue_:
      return &continue_;
    case LanguageType::x2Reward:
      return &x2Reward;
    case LanguageType::congratulation:
      return &congratulation;
    case LanguageType::claim:
      return &claim;
    case LanguageType::watch:
      return &watch;
    case LanguageType::freeGoldTitle:
      return &freeGoldTitle;
    case LanguageType::rate:
      return &rate;
    case LanguageType::rateUsTitle:
      return &rateUsTitle;
    case LanguageType::freeGoldInfor:
      // This text is stored in two parts around the amount, which FreeGold joins, so no single
      // field can be shown.
      return nullptr;
    case LanguageType::level:
      return &level;
    case LanguageType::complete:
      return &complete;
    case LanguageType::monday:
      return &monday;
    case LanguageType::tuesday:
      return &tuesday;
    case LanguageType::wednesday:
      return &wednesday;
    case LanguageType::thursday:
      return &thursday;
    case LanguageType::friday:
      return &friday;
    case LanguageType::saturday:
      return &saturday;
    case LanguageType::sunday:
      return &sunday;
    case LanguageType::language:
      return &language;
    case LanguageType::music:
      return &music;
    case LanguageType::sound:
      return &sound;
    case LanguageType::welldone:
      return &welldone;
    case LanguageType::on:
      return &on;
    case LanguageType::off:
      return &off;
    case LanguageType::replay:
      return &replay;
    case LanguageType::home:
      return &home;
    case LanguageType::challenge:
      return &challenge;
    case LanguageType::ranking:
      return &ranking;
    case LanguageType::score:
      return &score;
    case LanguageType::bestScore:
      return &bestScore;
    case LanguageType::outOfMove:
      return &outOfMove;
    case LanguageType::playOn:
      return &playOn;
    case LanguageType::gameOver:
      return &gameOver;
    case LanguageType::dailyChallenge:
      return &dailyChallenge;
    case LanguageType::levelList:
      return &levelList;
    case LanguageType::goal:
      return &goal;
    case LanguageType::reward:
      return &reward;
    case LanguageType::time:
      return &times;
    case LanguageType::tutorialPlace:
      return &tutorialPlace;
    case LanguageType::tutorialRow:
      return &tutorialRow;
    case LanguageType::tutorialColumn:
      return &tutorialColumn;
    case LanguageType::tutorialTwoLines:
      return &tutorialTwoLines;
  }
  // Reached by a number that is no enumerator, such as 48 cast to the type.
  return nullptr;
}

const std::string& LanguageData::MonthName(int month) const {
  const std::array<const std::string*, 12> months = {&January,   &February, &March,    &April,
                                                     &May,       &June,     &July,     &August,
                                                     &September, &October,  &November, &December};
  // Months count from 1, so month 3 reads months[2], March; the range test comes first and guards
  // the index.
  return month >= 1 && month <= 12 ? *months[month - 1] : kNoWord;
}

const std::string& LanguageData::DayName(int dayFromMonday) const {
  const std::array<const std::string*, 7> days = {&monday, &tuesday,  &wednesday, &thursday,
                                                  &friday, &saturday, &sunday};
  return dayFromMonday >= 0 && dayFromMonday < 7 ? *days[dayFromMonday] : kNoWord;
}

std::string LanguageData::LevelName(int number) const {
  return level + " " + std::to_string(number);
}

std::string LanguageData::MonthTitle(int month, int year) const {
  return MonthName(month) + " " + std::to_string(year);
}

std::string LanguageData::DayTitle(int month, int day) const {
  return MonthName(month) + " " + std::to_string(day);
}

std::string LanguageData::ScoreTimeGoal(int scoreLeft, int seconds) const {
  // With scores empty, "Score" becomes "score" and then "scores"; with "punti" filled in, that
  // word is used unchanged.
  const std::string word = scores.empty() ? LowerCase(score) + "s" : scores;
  return reach + " " + std::to_string(scoreLeft) + " " + word + " " + in_ + " " +
         std::to_string(seconds) + "s";
}

std::string LanguageData::FreeGold(int gold) const {
  return freeGoldInfor_1 + " " + std::to_string(gold) + " " + freeGoldInfor_2;
}

std::string LanguageData::BestScore(int value) const {
  return bestScore + ": " + std::to_string(value);
}

}  // namespace quadrille
