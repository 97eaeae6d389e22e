// The text table of one language: every word the game shows, with the English text as each
// field's default, so a table read from a file that lacks a field keeps the English word. It
// also composes the texts the game builds from several words and numbers.
#pragma once

#include <string>

#include "engine/JsonRecord.h"
#include "localization/LanguageType.h"

namespace quadrille {

struct LanguageData {
  std::string play = "PLAY";
  std::string calendar = "CALENDAR";
  std::string freeWatchVideo = "FREE";
  std::string titleLevel = "Levels";
  std::string settingTitle = "SETTINGS";
  std::string review = "REVIEW";
  std::string continue_ = "CONTINUE";
  std::string x2Reward = "X2 REWARD";
  std::string congratulation = "congratulation!";
  std::string claim = "CLAIM";
  std::string watch = "WATCH";
  std::string freeGoldTitle = "FREE GOLD";
  std::string rate = "RATE";
  std::string rateUsTitle = "Rate Us!";
  std::string freeGoldInfor_1 = "Watch a short video and get free golds!";
  std::string freeGoldInfor_2 = "Watch a short video and get free golds!";
  std::string level = "Level";
  std::string complete = "COMPLETED!";
  std::string monday = "Mon";
  std::string tuesday = "Tue";
  std::string wednesday = "Wed";
  std::string thursday = "Thu";
  std::string friday = "Fri";
  std::string saturday = "Sat";
  std::string sunday = "Sun";
  std::string January = "January";
  std::string February = "February";
  std::string March = "March";
  std::string April = "April";
  std::string May = "May";
  std::string June = "June";
  std::string July = "July";
  std::string August = "August";
  std::string September = "September";
  std::string October = "October";
  std::string November = "November";
  std::string December = "December";
  std::string language = "Language";
  std::string times = "Times";
  std::string earn = "Earn";
  std::string win = "Win";
  std::string games = "Games";
  std::string music = "Music";
  std::string sound = "Sound";
  std::string hint = "Hint";
  std::string welldone = "Magic Wand";
  std::string on = "On";
  std::string off = "Off";
  std::string replay = "Replay";
  std::string home = "Home";
  std::string challenge = "Challenge";
  std::string ranking = "Ranking";
  std::string score = "Score";
  std::string bestScore = "Best Score";
  std::string outOfMove = "Out Of Move";
  std::string playOn = "Play On";
  std::string gameOver = "Game Over";
  std::string dailyChallenge = "Daily Challenge";
  std::string levelList = "Level List";
  std::string goal = "Goal";
  std::string reward = "Reward";
  std::string reach = "Reach";
  std::string in_ = "in";
  // The score word as it reads after a number in the score goal ("500 punti"). The plural of
  // the rule below, the score word lower-cased with an "s", is English: "punktes", "очкиs". A
  // language that fills this field gets its own word; left empty, the rule makes it, so an
  // entry written without it reads as before.
  std::string scores;
  // The tutorial's hints.
  std::string tutorialPlace = "Drag the piece onto the bright cells";
  std::string tutorialRow = "Fill a whole row to clear it";
  std::string tutorialColumn = "A full column clears too";
  std::string tutorialTwoLines = "Clear two lines at once for gold";
  // The pause popup's title and message; its button reads continue_.
  std::string paused = "PAUSED";
  std::string pausedInfo = "The game waits for you.";

  // The field a bound label with this key shows (time shows times), or null for a key whose
  // label keeps its text (freeGoldInfor) and for a number that is no key.
  const std::string* Field(LanguageType type) const;
  // The month's name, month 1 to 12; the empty text outside.
  const std::string& MonthName(int month) const;
  // The day's short name, Monday 0 to Sunday 6; the empty text outside.
  const std::string& DayName(int dayFromMonday) const;

  // "Level 12".
  std::string LevelName(int level) const;
  // "March 2026": the calendar's month.
  std::string MonthTitle(int month, int year) const;
  // "March 7": one calendar day.
  std::string DayTitle(int month, int day) const;
  // "Reach 500 scores in 60s": the score still to make and the seconds left.
  std::string ScoreTimeGoal(int score, int seconds) const;
  // "<first part> 25 <second part>": the free-gold offer for this much gold.
  std::string FreeGold(int gold) const;
  // "Best Score: 1200".
  std::string BestScore(int value) const;
};

QUADRILLE_JSON_RECORD(LanguageData, play, calendar, freeWatchVideo, titleLevel, settingTitle,
                      review, continue_, x2Reward, congratulation, claim, watch, freeGoldTitle,
                      rate, rateUsTitle, freeGoldInfor_1, freeGoldInfor_2, level, complete, monday,
                      tuesday, wednesday, thursday, friday, saturday, sunday, January, February,
                      March, April, May, June, July, August, September, October, November, December,
                      language, times, earn, win, games, music, sound, hint, welldone, on, off,
                      replay, home, challenge, ranking, score, bestScore, outOfMove, playOn,
                      gameOver, dailyChallenge, levelList, goal, reward, reach, in_, scores,
                      tutorialPlace, tutorialRow, tutorialColumn, tutorialTwoLines, paused,
                      pausedInfo);

}  // namespace quadrille
