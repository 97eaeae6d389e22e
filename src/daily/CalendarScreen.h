// The calendar screen: one month of the daily challenge as a grid of 42 day cells in six rows
// from Sunday, with the month's title, the selected day's title and its play control, paging
// back through the calendar's window and forward without end, and the month's progress bar with
// its trophies. Right after a daily win it plays the daily-complete sequence: the bar fills to
// the new count, and a trophy the count reaches gets its check mark and pays its gold.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "daily/DateTime.h"
#include "ui/Screen.h"

namespace quadrille {

class CalendarItem;
class CalendarReward;
class CalendarState;
class EffectObj;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;

class CalendarScreen : public ui::Screen {
 public:
  static constexpr int totalDate = 42;  // cells in the grid: six weeks
  static constexpr int kDaysInWeek = 7;

  // Set with the scene.
  std::function<CalendarItem&(Transform& row)> calendarItemTemplate;
  std::vector<Transform*> calendarContainers;  // the six rows
  GameObject* buttonPrevMonth = nullptr;
  GameObject* buttonPlay = nullptr;
  Text* monthText = nullptr;
  Text* dayInforText = nullptr;
  Image* processFill = nullptr;
  RectTransform* processRectT = nullptr;
  Text* processText = nullptr;
  RectTransform* pointProgress = nullptr;
  EffectObj* effectEarnReward = nullptr;
  GameObject* dailyCompleteAnimation = nullptr;
  std::vector<CalendarReward*> rewards;
  std::vector<float> rangeRewardProgress;

  // The timings of the daily-complete sequence, in seconds.
  float dailyCompleteDuration = 0.8f;  // the animation before the bar moves
  float barDelay = 0.7f;               // then the bar waits this long
  float barSteps = 30.0f;              // the bar's step: the gap over this many frames
  float rewardPayDelay = 1.2f;         // a reached trophy pays after this long
  float playControlDelay = 0.3f;       // without a trophy the play control returns after this
  float completeTextDelay = 0.7f;      // a full month: the play control returns after these two
  float completePlayDelay = 0.5f;
  // The pulses: the count text, the bar's end point.
  float textPulseScale = 1.4f;
  float pointPulseScale = 1.2f;
  float pulseDuration = 0.3f;

  // Grid and month state.
  std::vector<CalendarItem*> calendarItems;
  DateTime currentDateTime;
  int prevCellSelected = -99;
  int currentSelect = -1;
  int currentPlay = -1;
  int currentDayComplete = 0;
  int prevDayComplete = 0;
  int64_t tsFuture = 0;  // seconds from the shown moment to now; negative for a later month
  CalendarReward* calendarReward = nullptr;

  void Initialize() override;
  void Show(bool back, bool immediate) override;
  void Hide(bool back, bool immediate) override;
  void Back() override;

  // Selects the cell at a grid position (-1: none), with the day's title and record.
  void CellSelected(int selected);
  void OnEventPrevMonth();
  void OnEventNextMonth();
  void OnEventPlayDailyGame() { PlayGame(); }
  // Starts the selected day's level, giving it one on its first play.
  void PlayGame();
  // Plays a day as a press on its cell would, without the grid: the day's month becomes the
  // one shown (its count is what a win then raises), the day gets its level on its first play
  // and keeps it after. False, with the reason logged, when there is no daily level to give.
  // Immediate: the game screen replaces the one shown at once, without its transition (a game
  // started from the command line, over which the menu would otherwise fade).
  bool PlayDay(const DateTime& date, bool immediate = false);

  // Lays out the month of currentDateTime.
  void CreateCalendar();
  int DayInMonth() const { return currentDateTime.DaysInMonth(); }
  std::string MonthName() const;
  std::string MonthYearName() const;
  // Reads cell index's record again; whether its day is won.
  bool DayComplete(int index);
  static int GetDayofWeek(int day) { return day >= 0 && day <= 6 ? day : 0; }

  // The progress bar and the trophies.
  void TrophyEarnCurrentMonth(const DateTime& date);
  void RefreshRewardPosition();
  void CreateDayEarnReward();
  void EarnReward(const DateTime& date);
  void AnimationDailyComplete();

  // The moment taken at the last layout, which the cells compare their days with.
  const DateTime& Now() const { return now_; }
  // The count of won days with the text the bar shows, and whether the play control is up.
  bool PlayControlVisible() const;
  bool PrevMonthVisible() const;
  // The cell selected, or -1.
  int SelectedCell() const { return prevCellSelected >= 0 ? prevCellSelected : -1; }
  // The daily-complete sequence has run its course (or never started).
  bool SequenceRunning() const { return sequenceRunning_; }

 protected:
  // Subscribes the month's and the day's titles to changes of language.
  void Start() override;

 private:
  void CreateDatePoolObj();
  // The month's and the selected day's titles in the current language.
  void RefreshTitles();
  // The day's stored level, or a new one given to it; -1 without daily levels.
  static int LevelOfDay(const std::string& dayData);
  void StartDay(const std::string& dayData, int level, bool immediate = false);
  void SetPlayControl(bool visible);
  void RewardStep();
  // Pays a trophy's gold that a leave cut short; it is already in the record.
  void SettleRewards();
  CalendarState* State() const;
  std::vector<int>* DayCounts() const;

  DateTime now_;
  bool sequenceRunning_ = false;
  // Trophies reached by the win being shown whose gold is kept but whose coins have not flown.
  std::vector<CalendarReward*> unpaid_;
};

}  // namespace quadrille
