/*
 * Lays out one month of daily levels, starts the chosen day and plays the sequence that follows a
 * win. currentDateTime picks the month, and CreateCalendar refills the grid, the selection and the
 * trophies from it and the store. Starting a day saves the month's win count in prevDayComplete;
 * on return, a different currentDayComplete means a newly won day. While CalendarState's
 * IsWinDaily is set, the sequence runs as timed steps: AnimationDailyComplete, EarnReward,
 * RewardStep. Trophies whose coins have not flown wait in unpaid_, which leaving the screen
 * settles.
 */
#include "daily/CalendarScreen.h"

#include <algorithm>

#include "core/GameMode.h"
#include "daily/CalendarItem.h"
#include "daily/CalendarReward.h"
#include "daily/CalendarState.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/LayoutRebuilder.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/Timer.h"
#include "engine/Transform.h"
#include "gameflow/DataInGame.h"
#include "gameflow/GameManager.h"
#include "presentation/EffectObj.h"
#include "presentation/SoundManager.h"
#include "ui/PopupManager.h"
#include "ui/ScreenIds.h"
#include "ui/ScreenManager.h"

namespace quadrille {
namespace {

std::string CountText(int count, int days) {
  return std::to_string(count) + "/" + std::to_string(days);
}

}  // namespace

CalendarState* CalendarScreen::State() const {
  return CalendarState::InstanceIfExists();
}

// This points at the game manager's own list, not a copy: RefreshRewardPosition changes it in
// place.
std::vector<int>* CalendarScreen::DayCounts() const {
  GameManager* game = GameManager::InstanceIfExists();
  return game != nullptr ? &game->DAY_COMPLETED_EARN_REWARD_CALENDAR : nullptr;
}

void CalendarScreen::Initialize() {
  now_ = DateTime::Now();
  currentDateTime = now_;
}

void CalendarScreen::Start() {
  if (GameManager* game = GameManager::InstanceIfExists()) {
    game->ChangeLanguage += [this] { RefreshTitles(); };
  }
}

void CalendarScreen::RefreshTitles() {
  if (monthText != nullptr) monthText->SetText(MonthYearName());
  const int count = static_cast<int>(calendarItems.size());
  // Both -99 (just shown) and -1 (nothing to play) stand for no selected cell, hence the range
  // check.
  if (dayInforText != nullptr && prevCellSelected >= 0 && prevCellSelected < count) {
    dayInforText->SetText(MonthName() + " " +
                          calendarItems[static_cast<size_t>(prevCellSelected)]->DayInfor());
  }
}

void CalendarScreen::Show(bool back, bool immediate) {
  now_ = DateTime::Now();
  CalendarState* state = State();
  calendarReward = nullptr;
  unpaid_.clear();
  if (GameManager* game = GameManager::InstanceIfExists()) {
    game->ShowHeader({GameManager::kHeaderSettings, GameManager::kHeaderBack});
  }
  const bool winShown = state != nullptr && state->IsWinDaily;
  // The play button stays away during the win sequence, whose last steps bring it back.
  SetPlayControl(!winShown);
  if (dailyCompleteAnimation != nullptr) dailyCompleteAnimation->SetActive(false);
  if (effectEarnReward != nullptr) effectEarnReward->gameObject().SetActive(false);
  // tsFuture is now minus the shown date, so a negative number of days means the screen was left
  // on a month still to come; it reopens on the present one.
  if (tsFuture / DateTime::kSecondsPerDay < 0) currentDateTime = now_;
  if (calendarItems.empty()) CreateDatePoolObj();
  // No cell has this index, so CellSelected cannot take its cell for the one already selected, and
  // it sets the mark, the label and the day afresh.
  prevCellSelected = -99;
  CreateCalendar();
  ui::Screen::Show(back, immediate);
}

void CalendarScreen::Hide(bool back, bool immediate) {
  if (CalendarState* state = State()) state->IsWinDaily = false;
  // The pending steps go first, so none of them runs on a hidden screen; then the trophies they
  // had not reached are settled.
  Timer::StopSchedule(*this);
  SettleRewards();
  sequenceRunning_ = false;
  ui::Screen::Hide(back, immediate);
}

void CalendarScreen::Back() {
  if (CalendarState* state = State()) state->IsWinDaily = false;
  // An open popup takes the press and the calendar stays; otherwise the menu opens. The win
  // sequence ends in both cases.
  if (PopupManager::IsPopupOpen()) {
    PopupManager::Instance()->Hide(false);
  } else if (ScreenManager* screens = ScreenManager::Instance()) {
    screens->Show(ScreenIds::MENU);
  }
  Timer::StopSchedule(*this);
  // Harmless if Hide has already run: settling empties unpaid_, so a second call finds nothing to
  // pay.
  SettleRewards();
  sequenceRunning_ = false;
}

void CalendarScreen::CreateDatePoolObj() {
  if (!calendarItemTemplate) return;
  calendarItems.clear();
  for (int j = 0; j < totalDate; ++j) {
    const size_t row = static_cast<size_t>(j / kDaysInWeek);
    // A row without a container of its own puts its cells directly under the screen.
    Transform* parent = row < calendarContainers.size() ? calendarContainers[row] : &transform();
    CalendarItem& item = calendarItemTemplate(*parent);
    item.transform().SetLocalScale(Vector3(1, 1, 1));
    calendarItems.push_back(&item);
  }
  // Making the cells resets the shown month, so a caller that wants another month must set it
  // afterwards, as PlayDay does.
  currentDateTime = now_;
}

// Rebuilds the whole view for currentDateTime: counts the wins, fills the cells, chooses the
// selected day, then starts the win sequence or shows the resting state, and last places the
// trophies.
void CalendarScreen::CreateCalendar() {
  now_ = DateTime::Now();
  CalendarState* state = State();
  const DateTime first = currentDateTime.FirstOfMonth();
  // The number of empty cells before day 1. With 3, cells 0 to 2 are cleared, day 1 sits in cell 3
  // and day 10 in cell 12.
  const int offset = first.DayOfWeek();
  // Must come first: the win sequence, the progress bar and the trophies below all use the count
  // it stores.
  TrophyEarnCurrentMonth(currentDateTime);

  const int days = DayInMonth();
  // Drops by one for each day that can be pressed and is not won, so it still equals days when
  // none is left to play.
  int b = days;
  int selected = -1;  // the last clickable day not yet won
  int lastClickable = -1;
  int todayCell = -1;
  int day = 0;
  for (int p = 0; p < static_cast<int>(calendarItems.size()); ++p) {
    CalendarItem& item = *calendarItems[static_cast<size_t>(p)];
    item.VisibleObj(false);
    if (p < offset || day >= days) {
      item.Clear();
      continue;
    }
    // Before Setup, not after: showing the cell would drop the record Setup loads and give the
    // pointer back to a day that Setup has locked.
    item.VisibleObj(true);
    ++day;
    item.Setup(p, day, currentDateTime, *this);
    const bool complete = item.GetData().complete;
    if (item.CanClick()) lastClickable = p;
    if (item.GetDateTime().year == now_.year && item.GetDateTime().month == now_.month &&
        day == now_.day) {
      todayCell = p;
    }
    if (!complete && item.CanClick()) {
      // Later days overwrite earlier ones. On the 10th, with days 9 and 10 won and day 8 not, day
      // 8 is selected.
      selected = p;
      --b;
    }
  }
  // Every day of the month is won or still to come: today when it is shown, else the last day
  // that can be played, else nothing.
  if (selected < 0) selected = todayCell >= 0 ? todayCell : lastClickable;

  // -1 means that no day has been chosen for this month, as after a change of month; only then is
  // the distance from now measured again.
  if (currentSelect == -1) {
    tsFuture = now_.Seconds() - currentDateTime.Seconds();
    if (b >= days && tsFuture / DateTime::kSecondsPerDay >= 1) currentSelect = b - 1;
  }
  if (state != nullptr && state->IsWinDaily) {
    // EarnReward is not called here: the animation calls it when it ends, and IsWinDaily stays set
    // until then so that it takes the win branch.
    AnimationDailyComplete();
    CellSelected(selected);
  } else {
    // The day chosen before is kept while it can be pressed and is not won; otherwise the default
    // found above replaces it.
    const bool keep = currentSelect >= 0 &&
                      currentSelect < static_cast<int>(calendarItems.size()) &&
                      calendarItems[static_cast<size_t>(currentSelect)]->CanClick() &&
                      !DayComplete(currentSelect);
    if (keep) {
      selected = currentSelect;
    } else {
      currentSelect = selected;
    }
    // Before EarnReward, because SetPlayControl shows the button only when a cell is selected.
    CellSelected(selected);
    EarnReward(currentDateTime);
  }

  // The oldest month of the window has no month before it.
  if (buttonPrevMonth != nullptr) {
    bool visible = false;
    if (GameManager* game = GameManager::InstanceIfExists()) {
      const DataInGame& record = game->GetDataInGame();
      const DateTime limit = DateTime::Date(record.limitYearCalendar, record.limitMonthCalendar, 1);
      // Example for a month reached by the arrows from today, the 15th: in the limit month the
      // shown date is 14 days after its first, less than 15, so the button hides. One month later
      // the distance is at least 42 days and it shows.
      visible = DateTime::WholeDays(limit, currentDateTime) >= now_.day;
    }
    buttonPrevMonth->SetActive(visible);
  }
  // Before CreateDayEarnReward, because it writes this month's length into the shared day counts,
  // which the trophies then show as their numbers.
  RefreshRewardPosition();
  CreateDayEarnReward();
  if (monthText != nullptr) monthText->SetText(MonthYearName());
}

// Moves the selection to a cell. An index outside the grid, such as the -1 of a month with nothing
// to play, clears the selection, the label and the play button instead.
void CalendarScreen::CellSelected(int selected) {
  currentSelect = selected;
  const int count = static_cast<int>(calendarItems.size());
  if (selected < 0 || selected >= count) {
    // Nothing to play in this month.
    if (prevCellSelected >= 0 && prevCellSelected < count) {
      calendarItems[static_cast<size_t>(prevCellSelected)]->VisibleCurrent(false);
    }
    prevCellSelected = -1;
    currentSelect = -1;
    if (dayInforText != nullptr) dayInforText->SetText("");
    SetPlayControl(false);
    return;
  }
  CalendarItem& item = *calendarItems[static_cast<size_t>(selected)];
  item.Load();
  if (selected == prevCellSelected) return;
  if (prevCellSelected >= 0 && prevCellSelected < count) {
    calendarItems[static_cast<size_t>(prevCellSelected)]->VisibleCurrent(false);
  }
  prevCellSelected = selected;
  if (CalendarState* state = State()) state->SelectDay(item.DayData());
  if (dayInforText != nullptr) dayInforText->SetText(MonthName() + " " + item.DayInfor());
  item.VisibleCurrent(true);
}

void CalendarScreen::OnEventPrevMonth() {
  currentSelect = -1;
  // The button's visibility is also the limit: when it is hidden, a call from elsewhere cannot go
  // past the oldest month either.
  if (buttonPrevMonth == nullptr || !buttonPrevMonth->activeSelf()) return;
  currentDateTime = currentDateTime.AddMonths(-1);
  CreateCalendar();
}

void CalendarScreen::OnEventNextMonth() {
  // Forgetting the choice makes CreateCalendar measure the new month's distance from now and pick
  // a day in it.
  currentSelect = -1;
  currentDateTime = currentDateTime.AddMonths(1);
  CreateCalendar();
}

void CalendarScreen::PlayGame() {
  GameManager* game = GameManager::InstanceIfExists();
  if (game == nullptr || State() == nullptr) return;
  if (game->PrevDoubleClick()) return;
  const int count = static_cast<int>(calendarItems.size());
  if (currentSelect < 0 || currentSelect >= count) return;
  CalendarItem& item = *calendarItems[static_cast<size_t>(currentSelect)];
  if (!item.CanClick()) return;
  game->SetGameMode(GameMode::DAILY);
  // The count before the game. If it is 6 here and 7 on return, the difference tells the calendar
  // that a new day was won and which trophy count was reached.
  prevDayComplete = currentDayComplete;
  currentPlay = currentSelect;
  const int level = LevelOfDay(item.DayData());
  // LevelOfDay has already logged the lack of levels.
  if (level < 0) return;
  StartDay(item.DayData(), level);
}

// Starts a day directly, without a press on the grid, and leaves the month, the distance from now
// and the win count as the calendar will need them on return. False when there is no manager, no
// calendar state or no level.
bool CalendarScreen::PlayDay(const DateTime& date, bool immediate) {
  GameManager* game = GameManager::InstanceIfExists();
  if (game == nullptr || State() == nullptr) return false;
  now_ = DateTime::Now();
  // The grid, made now, would otherwise take the present month when it is first shown.
  if (calendarItems.empty()) CreateDatePoolObj();
  currentDateTime = date;
  // With the same time of day on both sides the difference is whole days: yesterday gives exactly
  // one, not a day and some hours.
  currentDateTime.secondOfDay = now_.secondOfDay;
  tsFuture = now_.Seconds() - currentDateTime.Seconds();
  currentSelect = -1;
  // The grid may never have been laid out for this month, so the wins are counted here before
  // prevDayComplete copies them.
  TrophyEarnCurrentMonth(currentDateTime);
  game->SetGameMode(GameMode::DAILY);
  prevDayComplete = currentDayComplete;
  const int level = LevelOfDay(date.DayKey());
  if (level < 0) return false;
  StartDay(date.DayKey(), level, immediate);
  return true;
}

// A day that already has a level returns it, so playing it again gives the same one. Otherwise one
// is drawn and stored at once, before the game starts; -1 means there was none to draw.
int CalendarScreen::LevelOfDay(const std::string& dayData) {
  CalendarItemData day =
      CalendarState::LoadCalendarItemData(dayData, CalendarState::DailyLevelCount());
  if (day.levelIndex >= 0) return day.levelIndex;
  const CalendarState* state = CalendarState::InstanceIfExists();
  const int level = state != nullptr ? state->GetRandomLevelDaily() : -1;
  if (level < 0) {
    Log::Error("There are no daily levels to play");
    return -1;
  }
  // The day keeps this level from now on, also after a restart.
  CalendarState::GiveLevel(dayData, day, level);
  return level;
}

void CalendarScreen::StartDay(const std::string& dayData, int level, bool immediate) {
  if (CalendarState* state = State()) state->SelectDay(dayData);
  if (GameManager* game = GameManager::InstanceIfExists()) game->PlayGameSelectLevel(level);
  ScreenManager* screens = ScreenManager::InstanceIfExists();
  // When the game screen is already up, changing the level is enough and it is not shown again.
  if (screens == nullptr || screens->CurrentScreenId() == ScreenIds::GAME) return;
  screens->Show(ScreenIds::GAME, false, immediate);
}

std::string CalendarScreen::MonthName() const {
  const GameManager* game = GameManager::InstanceIfExists();
  if (game == nullptr) return {};
  return game->CurrentLanguageData().MonthName(currentDateTime.month);
}

std::string CalendarScreen::MonthYearName() const {
  return MonthName() + " " + std::to_string(currentDateTime.year);
}

// Reads the day's record from the store again; an index outside the grid counts as not won.
bool CalendarScreen::DayComplete(int index) {
  if (index < 0 || index >= static_cast<int>(calendarItems.size())) return false;
  return calendarItems[static_cast<size_t>(index)]->GetData().complete;
}

// ---- the progress bar and the trophies -------------------------------------------------------

void CalendarScreen::TrophyEarnCurrentMonth(const DateTime& date) {
  const int days = date.DaysInMonth();
  const int count = CalendarState::DailyLevelCount();
  int won = 0;
  // The days are read from the store, not from the cells, so the count is right even when the grid
  // shows another month or does not exist yet.
  for (int n = 1; n <= days; ++n) {
    if (CalendarState::LoadCalendarItemData(DateTime::DayKey(date.year, date.month, n), count)
            .complete) {
      ++won;
    }
  }
  currentDayComplete = won;
  if (CalendarState* state = State()) state->DayComplete = won;
}

void CalendarScreen::RefreshRewardPosition() {
  // The width read below is only up to date once the pending layout has been carried out.
  if (processRectT != nullptr) LayoutRebuilder::ForceRebuildLayoutImmediate(*processRectT);
  std::vector<int>* counts = DayCounts();
  if (counts == nullptr) return;
  const int days = DayInMonth();
  // The third count is the length of the month and is replaced at each layout: {10, 20, 31} in
  // March becomes {10, 20, 30} in April.
  if (counts->size() > 2) counts->pop_back();
  if (counts->size() == 2) counts->push_back(days);
  const float w = processRectT != nullptr ? processRectT->rect().width : 0.0f;
  const CalendarState* state = State();
  const int dayComplete = state != nullptr ? state->DayComplete : currentDayComplete;
  for (size_t i = 0; i < rewards.size() && i < counts->size(); ++i) {
    CalendarReward* reward = rewards[i];
    if (reward == nullptr) continue;
    reward->RewardComplete(dayComplete >= (*counts)[i]);
    // The trophy a win has just reached waits for the sequence to give it its check mark. Its
    // day count is the one it stands at in this month: the one it was given at the last layout
    // belongs to another month (a day started directly) or to none (a grid never laid out).
    if (currentDayComplete != prevDayComplete && currentDayComplete == (*counts)[i]) {
      reward->RewardComplete(false);
    }
    if (RectTransform* rect = reward->GetRectT()) {
      const float extra = i < rangeRewardProgress.size() ? rangeRewardProgress[i] : 0.0f;
      // The bar is divided evenly among the days. With a width of 620 and 31 days, count 10 stands
      // at 200, to which the marker's own offset and width are added.
      const float x = w / static_cast<float>(days) * static_cast<float>((*counts)[i]) + extra +
                      rect->rect().width;
      rect->SetAnchoredPosition({x, rect->anchoredPosition().y});
    }
  }
}

void CalendarScreen::CreateDayEarnReward() {
  GameManager* game = GameManager::InstanceIfExists();
  if (game == nullptr) return;
  const std::vector<int>& counts = game->DAY_COMPLETED_EARN_REWARD_CALENDAR;
  const std::vector<int>& gold = game->GOLD_REWARD_DAILY;
  for (size_t i = 0; i < rewards.size() && i < counts.size(); ++i) {
    if (rewards[i] == nullptr) continue;
    // A trophy without an amount keeps what it showed before; the others are still set.
    if (i >= gold.size()) {
      Log::Error("Calendar trophy " + std::to_string(i) + " has no gold set");
      continue;
    }
    rewards[i]->Setup(gold[i], counts[i], false);
  }
}

// Brings the progress bar up to the month's count. After a new win it moves there and RewardStep
// follows; otherwise, also when an already won day was won again, it goes straight to the resting
// state.
void CalendarScreen::EarnReward(const DateTime& date) {
  const float f = 1.0f / static_cast<float>(date.DaysInMonth());
  CalendarState* state = State();
  const bool winShown = state != nullptr && state->IsWinDaily;
  if (winShown && currentDayComplete != prevDayComplete) {
    if (processFill != nullptr) {
      // In a 30-day month going from 6 wins to 7, the bar starts at 0.2 and runs to about 0.233 in
      // steps of the difference divided by barSteps.
      processFill->fillAmount = f * static_cast<float>(prevDayComplete);
      const float target = f * static_cast<float>(currentDayComplete);
      const float step = (target - processFill->fillAmount) / barSteps;
      StartRoutine(GameManager::AnimationProgressSlider(
          processFill, target, step, [this] { RewardStep(); }, barDelay));
    } else {
      // Without a bar the sequence still goes on, after the same delay.
      Timer::Schedule(*this, barDelay, [this] { RewardStep(); });
    }
    // Cleared once the bar is on its way, so a rebuild of the calendar does not start the win
    // sequence again.
    state->IsWinDaily = false;
    return;
  }
  // At rest the two counts are made equal, so no trophy is taken for one just reached.
  if (!winShown) prevDayComplete = currentDayComplete;
  if (processText != nullptr) processText->SetText(CountText(currentDayComplete, DayInMonth()));
  // A month still to come gives a negative distance, and its days cannot be played.
  SetPlayControl(tsFuture / DateTime::kSecondsPerDay >= 0);
  if (processFill != nullptr) processFill->fillAmount = f * static_cast<float>(currentDayComplete);
  if (state != nullptr) state->IsWinDaily = false;
  sequenceRunning_ = false;
}

void CalendarScreen::RewardStep() {
  if (processText != nullptr) {
    if (auto* rect = processText->gameObject().GetComponent<RectTransform>()) {
      StartRoutine(GameManager::ScaleAnimation(rect, textPulseScale, 1.0f, pulseDuration));
    }
    processText->SetText(CountText(currentDayComplete, DayInMonth()));
  }
  calendarReward = nullptr;
  GameManager* game = GameManager::InstanceIfExists();
  const std::vector<int>* counts = DayCounts();
  bool matched = false;
  for (size_t i = 0; counts != nullptr && i < counts->size() && i < rewards.size(); ++i) {
    // Only an exact match earns a trophy: with counts of 10 and 20, the 11th win gives none.
    if ((*counts)[i] != currentDayComplete || rewards[i] == nullptr) continue;
    matched = true;
    CalendarReward* reward = rewards[i];
    calendarReward = reward;
    Log::Info("calendarReward 1 " + reward->ToString());
    reward->AnimationEarnReward(effectEarnReward);
    Timer::Schedule(*this, rewardPayDelay, [this, reward, game] {
      SetPlayControl(true);
      Log::Info("calendarReward  2 " + reward->ToString());
      auto waiting = std::find(unpaid_.begin(), unpaid_.end(), reward);
      // Coins fly only for a trophy still waiting. One that was settled, or that has no gold set,
      // is not in the list, and a trophy found there is removed first so that it pays once.
      if (waiting != unpaid_.end()) {
        unpaid_.erase(waiting);
        Transform* point = reward->GetGoldPoint();
        if (game != nullptr) {
          game->EarnRewardGold(reward->GoldReward, point != nullptr ? point->position() : Vector3(),
                               3, true);
        }
      }
      sequenceRunning_ = false;
    });
  }
  // The month is full: the count gives way to the language's own text for it, and two delays in a
  // row pass before play is offered again.
  if (currentDayComplete == DayInMonth()) {
    if (processText != nullptr && game != nullptr) {
      processText->SetText(game->CurrentLanguageData().complete);
    }
    Timer::Schedule(*this, completeTextDelay, [this] {
      Timer::Schedule(*this, completePlayDelay, [this] {
        SetPlayControl(true);
        sequenceRunning_ = false;
      });
    });
  }
  if (!matched) {
    Timer::Schedule(*this, playControlDelay, [this] {
      SetPlayControl(true);
      // In a full month the longer chain above ends the sequence, so it is not marked as over
      // here.
      if (currentDayComplete != DayInMonth()) sequenceRunning_ = false;
    });
  }
}

void CalendarScreen::AnimationDailyComplete() {
  PlaySound("star");
  // Steps left from an earlier run would mix with the ones scheduled below.
  Timer::StopSchedule(*this);
  sequenceRunning_ = true;
  // The gold of the trophies this win reaches is the player's now, so leaving or closing the
  // game during the sequence loses none of it; the coins fly when the sequence gets there.
  unpaid_.clear();
  GameManager* game = GameManager::InstanceIfExists();
  if (const std::vector<int>* counts = DayCounts();
      counts != nullptr && game != nullptr && currentDayComplete != prevDayComplete) {
    // The day counts as they will stand once the markers are placed for this month.
    std::vector<int> placed = *counts;
    if (placed.size() > 2) placed.pop_back();
    if (placed.size() == 2) placed.push_back(DayInMonth());
    for (size_t i = 0; i < placed.size() && i < rewards.size(); ++i) {
      if (placed[i] != currentDayComplete || rewards[i] == nullptr) continue;
      if (i >= game->GOLD_REWARD_DAILY.size()) continue;
      game->KeepRewardGold(game->GOLD_REWARD_DAILY[i]);
      // The trophy may not have been set up for this month yet, and the later steps pay out by
      // this field.
      rewards[i]->GoldReward = game->GOLD_REWARD_DAILY[i];
      unpaid_.push_back(rewards[i]);
    }
  }
  if (dailyCompleteAnimation != nullptr) {
    dailyCompleteAnimation->SetActive(true);
    if (auto* rect = dailyCompleteAnimation->GetComponent<RectTransform>()) {
      rect->transform().SetLocalScale(Vector3(0.6f, 0.6f, 1));
      StartRoutine(GameManager::ScaleAnimation(rect, 1.1f, 1.0f, dailyCompleteDuration / 2));
    }
  }
  Timer::Schedule(*this, dailyCompleteDuration, [this] {
    if (dailyCompleteAnimation != nullptr) dailyCompleteAnimation->SetActive(false);
    if (pointProgress != nullptr) {
      StartRoutine(
          GameManager::ScaleAnimation(pointProgress, pointPulseScale, 1.0f, pulseDuration));
    }
    // Waits for the animation to end, so the bar starts moving only after the win picture is gone.
    EarnReward(currentDateTime);
  });
}

// Makes the EarnRewardGold call for the trophies whose step was cut off, with a default position
// instead of the trophy's gold point, and then empties the list so that none is paid twice.
void CalendarScreen::SettleRewards() {
  GameManager* game = GameManager::InstanceIfExists();
  for (CalendarReward* reward : unpaid_) {
    if (game != nullptr) game->EarnRewardGold(reward->GoldReward, Vector3(), 3, true);
  }
  unpaid_.clear();
}

void CalendarScreen::SetPlayControl(bool visible) {
  if (buttonPlay == nullptr) return;
  // With no day selected there is nothing to play.
  buttonPlay->SetActive(visible && prevCellSelected >= 0);
}

// Reads the button's own active flag; a scene without the button counts as hidden.
bool CalendarScreen::PlayControlVisible() const {
  return buttonPlay != nullptr && buttonPlay->activeSelf();
}

bool CalendarScreen::PrevMonthVisible() const {
  return buttonPrevMonth != nullptr && buttonPrevMonth->activeSelf();
}

}  // namespace quadrille
