#include "scene/GameStarter.h"

#include <chrono>
#include <string_view>

#include "daily/CalendarState.h"
#include "engine/Log.h"
#include "gameflow/GameManager.h"
#include "levels/DataGameContainer.h"
#include "ui/ScreenIds.h"
#include "ui/ScreenManager.h"

namespace quadrille {
namespace {

constexpr std::string_view kLevelPrefix = "level:";
constexpr std::string_view kDailyPrefix = "daily:";
constexpr std::string_view kCalendar = "calendar";

// The whole of text as a number of digits; absent when it is anything else.
std::optional<int> Digits(std::string_view text) {
  if (text.empty() || text.size() > 9) return std::nullopt;
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

}  // namespace

std::optional<int> GameStarter::LevelNumber(const std::string& request) {
  const std::string_view r = request;
  if (!r.starts_with(kLevelPrefix)) return std::nullopt;
  const std::optional<int> number = Digits(r.substr(kLevelPrefix.size()));
  if (!number || *number < 1) return std::nullopt;
  return number;
}

std::optional<GameStarter::Date> GameStarter::DailyDate(const std::string& request) {
  const std::string_view r = request;
  if (!r.starts_with(kDailyPrefix)) return std::nullopt;
  const std::string_view d = r.substr(kDailyPrefix.size());
  if (d.size() != 10 || d[4] != '-' || d[7] != '-') return std::nullopt;
  const auto year = Digits(d.substr(0, 4));
  const auto month = Digits(d.substr(5, 2));
  const auto day = Digits(d.substr(8, 2));
  if (!year || !month || !day) return std::nullopt;
  const std::chrono::year_month_day date{std::chrono::year(*year),
                                         std::chrono::month(static_cast<unsigned>(*month)),
                                         std::chrono::day(static_cast<unsigned>(*day))};
  if (!date.ok()) return std::nullopt;
  return Date{*year, *month, *day};
}

int GameStarter::DailyLevelIndex(const Date& date, int dailyCount) {
  if (dailyCount <= 0) return -1;
  using namespace std::chrono;
  const year_month_day thisDay{year(date.year), month(static_cast<unsigned>(date.month)),
                               std::chrono::day(static_cast<unsigned>(date.day))};
  const year_month_day newYear{year(date.year), January, std::chrono::day(1)};
  const int dayOfYear = static_cast<int>((sys_days(thisDay) - sys_days(newYear)).count()) + 1;
  return (dayOfYear - 1) % dailyCount;
}

std::string GameStarter::DayKey(const Date& date) {
  return GameManager::ConvertNumber(date.day) + "-" + GameManager::ConvertNumber(date.month) + "-" +
         std::to_string(date.year);
}

void GameStarter::Start() {
  GameManager* game = GameManager::Instance();
  if (game == nullptr) return;
  if (const std::optional<int> number = LevelNumber(start)) {
    StartLevel(*number);
    return;
  }
  if (const std::optional<Date> date = DailyDate(start)) {
    StartDaily(*date);
    return;
  }
  if (start == kCalendar && ScreenManager::Exists()) {
    ScreenManager::Instance()->Show(ScreenIds::CALENDAR);
    return;
  }
  if (start.empty() && ScreenManager::Exists()) {
    // The home screen is up, under the header's gold, settings and gift box.
    game->ShowHeader(
        {GameManager::kHeaderGold, GameManager::kHeaderSettings, GameManager::kHeaderGift});
    return;
  }
  // The endless challenge always plays on the 10 x 10 board.
  game->SetGameMode(GameMode::CHALLENGE);
  game->SetBoardType(BoardType::Classic_10x10);
  game->SetupGame(0);
  ShowGameScreen();
}

void GameStarter::StartLevel(int number) {
  GameManager& game = *GameManager::Instance();
  game.SetGameMode(GameMode::LEVEL);
  game.SetupGame(number - 1);
  ShowGameScreen();
}

void GameStarter::StartDaily(const Date& date) {
  GameManager& game = *GameManager::Instance();
  const DataGameContainer* lists = DataGameContainer::Instance();
  const int count = lists != nullptr ? static_cast<int>(lists->GetLevelsDailyData().size()) : 0;
  const int index = DailyLevelIndex(date, count);
  if (index < 0) {
    Log::Error("There are no daily levels to play");
    return;
  }
  // What the calendar does when a day is chosen: the day's key and record, read from the store
  // (a fresh one when it has none), with the day's level.
  if (CalendarState* calendar = CalendarState::Instance()) calendar->SelectDay(DayKey(date), index);
  game.SetGameMode(GameMode::DAILY);
  game.SetupGame(index);
  ShowGameScreen();
}

void GameStarter::ShowGameScreen() {
  if (ScreenManager::Exists()) ScreenManager::Instance()->Show(ScreenIds::GAME);
}

}  // namespace quadrille
