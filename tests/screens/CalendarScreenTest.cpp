// The calendar in the game's own scene: where a month's days fall in the grid, which days can
// be played and which is selected, paging through the window, a day's level fixed on its first
// play (also after a restart), the trophies' day counts, and the sequence after a daily win.
#include "daily/CalendarScreen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/LogCapture.h"
#include "daily/CalendarItem.h"
#include "daily/CalendarReward.h"
#include "daily/CalendarState.h"
#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "gameflow/GameSceneFixture.h"
#include "levels/CollectTarget.h"
#include "levels/LevelData.h"
#include "levels/ScoreTimeTarget.h"
#include "ui/ScreenIds.h"
#include "ui/ScreenManager.h"

namespace quadrille::testing {
namespace {

std::string Won(int level) {
  return R"({"complete":true,"levelIndex":)" + std::to_string(level) + "}";
}

class CalendarScreenTest : public ::testing::Test, public GameScene {
 protected:
  // A returning player on the calendar, on the given day.
  void Open(const std::string& today) {
    StoreReturningPlayer();
    Start("calendar", today);
    StepFrames(30);
    calendar = dynamic_cast<CalendarScreen*>(
        ScreenManager::Instance()->GetScreenById(ScreenIds::CALENDAR));
    ASSERT_NE(calendar, nullptr);
    ASSERT_EQ(calendar->calendarItems.size(), 42u);
  }
  CalendarItem& Cell(int p) { return *calendar->calendarItems[static_cast<size_t>(p)]; }
  bool Shown(int p) { return Cell(p).canvasGroup->alpha > 0.5f; }
  int FirstShown() {
    for (int p = 0; p < 42; ++p)
      if (Shown(p)) return p;
    return -1;
  }
  int LastShown() {
    for (int p = 41; p >= 0; --p)
      if (Shown(p)) return p;
    return -1;
  }
  // The grid position of day n of the month shown.
  int CellOf(int n) { return FirstShown() + n - 1; }
  Button& PlayButton() { return *calendar->buttonPlay->GetComponent<Button>(); }
  Button& PrevButton() { return *calendar->buttonPrevMonth->GetComponent<Button>(); }
  std::string Text(const quadrille::Text* text) { return text != nullptr ? text->text() : ""; }
  // The dark copy under the count that keeps it readable over the gold fill.
  quadrille::Text* Shadow() {
    for (Transform* sibling : calendar->processText->transform().parent()->children()) {
      if (sibling->gameObject().name == "Count Shadow") {
        return sibling->gameObject().GetComponent<quadrille::Text>();
      }
    }
    return nullptr;
  }
  // The goals of the level in play are met, and the game sees it as its own checks would.
  void WinTheLevel() {
    for (auto& target : game().GetCurrentLevelData()->targets) {
      if (auto* collect = dynamic_cast<CollectTarget*>(target.get())) collect->numComplete = 0;
      if (auto* score = dynamic_cast<ScoreTimeTarget*>(target.get())) {
        score->currentScore = score->scoreRequest;
      }
    }
    game().WinGame();
    ASSERT_TRUE(game().IsWinGame());
  }
  // Plays the selected day through the play button and wins it; the calendar comes back.
  void PlayAndWinSelectedDay() {
    Tap(PlayButton());
    ASSERT_TRUE(RunUntil([&] { return game().Playing(); }, 300));
    WinTheLevel();
    ASSERT_TRUE(
        RunUntil([&] { return ScreenManager::Instance()->currentScreen == calendar; }, 200));
  }

  CalendarScreen* calendar = nullptr;
};

// Day 1 falls under its weekday, the days fill the month's own length, today can be played and
// selected and tomorrow cannot.
TEST_F(CalendarScreenTest, DaysFallUnderTheirWeekdaysAndOnlyPastDaysCanBePlayed) {
  struct Case {
    const char* today;
    int firstCell, days;
    const char* month;
    const char* dayTitle;
  };
  const Case cases[] = {
      {"2024-09-10", 0, 30, "September 2024", "September 10"},  // starts on a Sunday
      {"2024-06-15", 6, 30, "June 2024", "June 15"},            // on a Saturday
      {"2024-03-30", 5, 31, "March 2024", "March 30"},          // 31 days from Friday
      {"2024-02-20", 4, 29, "February 2024", "February 20"},    // a leap February
      {"2023-02-20", 3, 28, "February 2023", "February 20"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.today);
    Open(c.today);
    EXPECT_EQ(FirstShown(), c.firstCell);
    EXPECT_EQ(LastShown(), c.firstCell + c.days - 1);
    EXPECT_EQ(Text(calendar->monthText), c.month);
    EXPECT_EQ(Text(calendar->dayInforText), c.dayTitle);
    const int day = std::stoi(std::string(c.today).substr(8));
    const int today = CellOf(day);
    EXPECT_EQ(calendar->SelectedCell(), today) << "the last day that can be played";
    EXPECT_TRUE(Cell(today).CanClick());
    EXPECT_TRUE(Cell(today).currentObj->activeSelf());
    EXPECT_FALSE(Cell(today + 1).CanClick());
    EXPECT_EQ(Cell(today + 1).dayInMonth->color(), Cell(today + 1).colorLocked);
    EXPECT_EQ(Text(calendar->processText), "0/" + std::to_string(c.days));
    EXPECT_TRUE(calendar->PlayControlVisible());

    // A press on tomorrow changes nothing; a press on an earlier day selects it.
    Tap(*Cell(today + 1).GetComponent<Button>());
    EXPECT_EQ(calendar->SelectedCell(), today);
    if (day > 1) {
      Tap(*Cell(today - 1).GetComponent<Button>());
      EXPECT_EQ(calendar->SelectedCell(), today - 1);
      EXPECT_FALSE(Cell(today).currentObj->activeSelf());
    }
  }
}

// From 15 March with the window's oldest month January: back to February and January and no
// further; forward to April, where nothing can be played; reopened, the calendar is on March.
TEST_F(CalendarScreenTest, PagingStopsAtTheOldestMonthAndAFutureMonthIsNotKept) {
  Open("2024-03-15");
  EXPECT_TRUE(calendar->PrevMonthVisible());
  Tap(PrevButton());
  EXPECT_EQ(Text(calendar->monthText), "February 2024");
  EXPECT_TRUE(calendar->PrevMonthVisible());
  EXPECT_EQ(Text(calendar->dayInforText), "February 29") << "the last day not yet won";
  Tap(PrevButton());
  EXPECT_EQ(Text(calendar->monthText), "January 2024");
  EXPECT_FALSE(calendar->PrevMonthVisible());
  calendar->OnEventPrevMonth();
  EXPECT_EQ(Text(calendar->monthText), "January 2024") << "no month before the oldest";

  for (int i = 0; i < 3; ++i)
    calendar->OnEventNextMonth();
  EXPECT_EQ(Text(calendar->monthText), "April 2024");
  EXPECT_FALSE(calendar->PlayControlVisible());
  EXPECT_EQ(calendar->SelectedCell(), -1) << "no day of April can be played";
  EXPECT_EQ(Text(calendar->dayInforText), "");
  for (int p = 0; p < 42; ++p)
    EXPECT_FALSE(Cell(p).CanClick()) << p;
  // Paged back, the present month is as it was opened.
  Tap(PrevButton());
  EXPECT_EQ(Text(calendar->monthText), "March 2024");
  EXPECT_EQ(Text(calendar->dayInforText), "March 15");
  EXPECT_TRUE(calendar->PlayControlVisible());
  calendar->OnEventNextMonth();

  calendar->Back();
  StepFrames(30);
  ScreenManager::Instance()->Show(ScreenIds::CALENDAR);
  StepFrames(30);
  EXPECT_EQ(Text(calendar->monthText), "March 2024");
  EXPECT_TRUE(calendar->PlayControlVisible());
}

// With every playable day of the month won, today stays selected (or, on a past month, its
// last day) and can be replayed; it is never a cell without a day.
TEST_F(CalendarScreenTest, AMonthWithEveryDayWonSelectsTodayOrItsLastDay) {
  for (int n = 1; n <= 15; ++n)
    store.SetString(DateTime::DayKey(2024, 3, n), Won(n));
  for (int n = 1; n <= 29; ++n)
    store.SetString(DateTime::DayKey(2024, 2, n), Won(n + 20));
  Open("2024-03-15");
  EXPECT_EQ(calendar->SelectedCell(), CellOf(15));
  EXPECT_TRUE(calendar->PlayControlVisible());
  Tap(PrevButton());
  EXPECT_EQ(calendar->SelectedCell(), CellOf(29));
  EXPECT_EQ(Text(calendar->dayInforText), "February 29");
  EXPECT_EQ(Text(calendar->processText), "29/29");
}

// A day's first play draws its level and stores it in the day's record and the used pool; the
// same day plays the same level on every later play, also after the game is started again.
TEST_F(CalendarScreenTest, ADayKeepsTheLevelOfItsFirstPlayAcrossARestart) {
  Open("2024-03-15");
  Tap(PlayButton());
  ASSERT_TRUE(RunUntil([&] { return game().Playing(); }, 300));
  CalendarItemData day;
  ASSERT_TRUE(JsonRecord::FromJson(store.GetString("15-03-2024", ""), day));
  ASSERT_GE(day.levelIndex, 0);
  EXPECT_FALSE(day.complete);
  EXPECT_EQ(game().GetCurrentLevelData()->id, day.levelIndex);
  EXPECT_EQ(game().GetDataInGame().levelIndexDaily, std::vector<int>{day.levelIndex});
  EXPECT_EQ(ScreenManager::Instance()->currentScreen->id, ScreenIds::GAME);

  for (int restart = 0; restart < 2; ++restart) {
    Start("calendar", "2024-03-15");
    StepFrames(30);
    calendar = dynamic_cast<CalendarScreen*>(
        ScreenManager::Instance()->GetScreenById(ScreenIds::CALENDAR));
    Tap(PlayButton());
    ASSERT_TRUE(RunUntil([&] { return game().Playing(); }, 300));
    EXPECT_EQ(game().GetCurrentLevelData()->id, day.levelIndex);
    EXPECT_EQ(game().GetDataInGame().levelIndexDaily.size(), 1u) << "given once";
  }
}

// The trophies stand at the two set day counts and the month's own length, however often the
// months are laid out.
TEST_F(CalendarScreenTest, TrophiesStandAtTheirDayCountsAndTheMonthsEndAfterManyLayouts) {
  Open("2024-03-15");
  struct Step {
    int page;  // -1 back, 1 on, 0 as opened
    int days;  // of the month then shown
  };
  const Step steps[] = {{0, 31}, {-1, 29}, {-1, 31}, {1, 29}, {1, 31}, {1, 30}, {1, 31}, {1, 30}};
  for (const Step& step : steps) {
    if (step.page < 0) calendar->OnEventPrevMonth();
    if (step.page > 0) calendar->OnEventNextMonth();
    SCOPED_TRACE(Text(calendar->monthText));
    EXPECT_EQ(game().DAY_COMPLETED_EARN_REWARD_CALENDAR, (std::vector<int>{7, 15, step.days}));
    EXPECT_EQ(calendar->rewards[2]->DayComplete, step.days);
    EXPECT_EQ(Text(calendar->rewards[2]->progressDayText), std::to_string(step.days));
    EXPECT_EQ(Text(calendar->rewards[0]->goldRewardText), "25");
  }
}

// After a daily win the calendar opens with the play control hidden, fills the bar from the
// old count to the new after the animation, and then either pays the trophy reached (its gold
// 1.2 s after the bar) or, without one, shows the play control again 0.3 s after the bar.
TEST_F(CalendarScreenTest, AWinFillsTheBarAndPaysTheTrophyItReaches) {
  struct Case {
    const char* name;
    const char* today;
    int wonBefore;  // days 1..n won already
    int trophy;     // the trophy reached, -1 for none
    int gold;
    bool completeText;
  };
  const Case cases[] = {
      {"noTrophy", "2024-03-15", 3, -1, 0, false},
      {"firstTrophy", "2024-03-15", 6, 0, 25, false},
      {"theMonthsLastDay", "2024-04-30", 29, 2, 150, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int year = 2024;
    const int month = std::stoi(std::string(c.today).substr(5, 2));
    const int days = DateTime::DaysInMonth(year, month);
    for (int n = 1; n <= c.wonBefore; ++n)
      store.SetString(DateTime::DayKey(year, month, n), Won(n));
    Open(c.today);
    const int goldBefore = game().GetDataInGame().gold;
    PlayAndWinSelectedDay();
    EXPECT_FALSE(calendar->PlayControlVisible()) << "hidden while the sequence runs";
    EXPECT_TRUE(calendar->dailyCompleteAnimation->activeSelf());
    const float f = 1.0f / static_cast<float>(days);
    EXPECT_NEAR(calendar->processFill->fillAmount, f * static_cast<float>(c.wonBefore), 1e-4f);
    if (c.trophy >= 0) {
      EXPECT_FALSE(calendar->rewards[static_cast<size_t>(c.trophy)]->IsComplete())
          << "the reached trophy waits for its check mark";
    }

    // The animation, then the bar's delay: the bar has not moved yet.
    StepSeconds(0.85f);
    EXPECT_FALSE(calendar->dailyCompleteAnimation->activeSelf());
    EXPECT_NEAR(calendar->processFill->fillAmount, f * static_cast<float>(c.wonBefore), 1e-4f);
    // The bar fills over 0.6 s, and its end follows.
    StepSeconds(1.25f);
    EXPECT_NEAR(calendar->processFill->fillAmount, f * static_cast<float>(c.wonBefore + 1), 1e-4f);
    StepSeconds(0.1f);
    const std::string count = std::to_string(c.wonBefore + 1) + "/" + std::to_string(days);
    EXPECT_EQ(Text(calendar->processText), c.completeText ? "COMPLETED!" : count);
    StepFrames(1);
    EXPECT_EQ(Text(Shadow()), Text(calendar->processText)) << "its dark copy follows it";
    EXPECT_FALSE(calendar->PlayControlVisible());
    if (c.trophy < 0) {
      // The bar's routine ends 0.6 s after it starts (0.02 s later its end step runs).
      StepSeconds(0.15f);
      EXPECT_FALSE(calendar->PlayControlVisible()) << "not before 0.3 s after the bar";
      StepSeconds(0.15f);
      EXPECT_TRUE(calendar->PlayControlVisible()) << "0.3 s after the bar";
      EXPECT_EQ(game().GetDataInGame().gold, goldBefore);
    } else {
      EXPECT_TRUE(calendar->rewards[static_cast<size_t>(c.trophy)]->IsComplete());
      EXPECT_TRUE(calendar->SequenceRunning());
      StepSeconds(1.0f);
      EXPECT_FALSE(calendar->PlayControlVisible()) << "the gold is paid first";
      StepSeconds(0.25f);
      EXPECT_TRUE(calendar->PlayControlVisible());
      EXPECT_EQ(StoredRecord().gold, goldBefore + c.gold);
    }
    ASSERT_TRUE(RunUntil([&] { return !calendar->SequenceRunning(); }, 200));

    // Replaying the won day pays nothing more and leaves the count.
    const int goldAfter = game().GetDataInGame().gold;
    const int today = CellOf(std::stoi(std::string(c.today).substr(8)));
    Tap(*Cell(today).GetComponent<Button>());
    ASSERT_EQ(calendar->SelectedCell(), today);
    PlayAndWinSelectedDay();
    StepSeconds(3.0f);
    EXPECT_EQ(game().GetDataInGame().gold, goldAfter);
    EXPECT_EQ(calendar->currentDayComplete, c.wonBefore + 1);
    EXPECT_TRUE(calendar->PlayControlVisible());
    store = MemoryPreferencesStore();
  }
}

// A day of an earlier month started from the command line plays as a press on it would: after
// the win the calendar shows that month, its count raised by the win, and the trophy the win
// reaches (on a calendar never laid out before) waits for the sequence to get its check mark.
TEST_F(CalendarScreenTest, ADayStartedDirectlyCountsForItsOwnMonth) {
  for (int n = 1; n <= 6; ++n)
    store.SetString(DateTime::DayKey(2024, 2, n), Won(40 + n));
  StoreReturningPlayer();
  Start("daily:2024-02-10", "2024-03-15");
  calendar =
      dynamic_cast<CalendarScreen*>(ScreenManager::Instance()->GetScreenById(ScreenIds::CALENDAR));
  ASSERT_TRUE(RunUntil([&] { return game().Playing(); }, 300));
  CalendarItemData day;
  ASSERT_TRUE(JsonRecord::FromJson(store.GetString("10-02-2024", ""), day));
  EXPECT_EQ(game().GetCurrentLevelData()->id, day.levelIndex) << "the level it was given";
  WinTheLevel();
  ASSERT_TRUE(RunUntil([&] { return ScreenManager::Instance()->currentScreen == calendar; }, 200));
  EXPECT_EQ(Text(calendar->monthText), "February 2024");
  EXPECT_FALSE(calendar->rewards[0]->IsComplete()) << "revealed by the sequence, not before";
  ASSERT_TRUE(RunUntil([&] { return !calendar->SequenceRunning(); }, 400));
  EXPECT_EQ(Text(calendar->processText), "7/29");
  EXPECT_NEAR(calendar->processFill->fillAmount, 7.0f / 29.0f, 1e-4f);
  EXPECT_TRUE(calendar->rewards[0]->IsComplete());
}

// With every daily level handed out already, a day's first play still gets one: the search
// goes round the list once and takes the id it started from, and says so in the log.
TEST_F(CalendarScreenTest, ADayGetsALevelWhenEveryDailyLevelIsTaken) {
  DataInGame record;
  record.tutorial = false;
  record.rewardIndex = -1;
  record.startMonthCalendar = 3;
  record.startYearCalendar = 2024;
  record.limitMonthCalendar = 1;
  record.limitYearCalendar = 2024;
  Start("calendar", "2024-03-15");  // only to read the size of the daily list
  const int count = CalendarState::DailyLevelCount();
  ASSERT_GT(count, 0);
  for (int id = 0; id < count; ++id)
    record.levelIndexDaily.push_back(id);
  record.SaveLevelIndexDaily();
  store.SetString("DataInGame", JsonRecord::ToJson(record));
  Start("calendar", "2024-03-15");
  StepFrames(30);
  calendar =
      dynamic_cast<CalendarScreen*>(ScreenManager::Instance()->GetScreenById(ScreenIds::CALENDAR));
  ASSERT_NE(calendar, nullptr);
  LogCapture log;  // after the start-up, which switches the log off
  Tap(PlayButton());
  ASSERT_TRUE(RunUntil([&] { return game().Playing(); }, 300));
  CalendarItemData day;
  ASSERT_TRUE(JsonRecord::FromJson(store.GetString("15-03-2024", ""), day));
  EXPECT_GE(day.levelIndex, 0);
  EXPECT_LT(day.levelIndex, count);
  EXPECT_EQ(game().GetCurrentLevelData()->id, day.levelIndex);
  EXPECT_TRUE(log.Has(LogLevel::Warning, "given again"));
  EXPECT_EQ(game().GetDataInGame().levelIndexDaily.size(), static_cast<size_t>(count) + 1);
}

// Leaving the calendar before the reached trophy's coins fly loses none of its gold.
TEST_F(CalendarScreenTest, LeavingDuringTheSequenceKeepsTheTrophysGold) {
  for (int n = 1; n <= 6; ++n)
    store.SetString(DateTime::DayKey(2024, 3, n), Won(n));
  Open("2024-03-15");
  const int goldBefore = game().GetDataInGame().gold;
  PlayAndWinSelectedDay();
  StepSeconds(0.2f);
  calendar->Back();
  StepSeconds(3.0f);
  EXPECT_EQ(StoredRecord().gold, goldBefore + 25);
  EXPECT_FALSE(CalendarState::Instance()->IsWinDaily);
}

}  // namespace
}  // namespace quadrille::testing
