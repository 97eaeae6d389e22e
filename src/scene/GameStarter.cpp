#include "scene/GameStarter.h"

#include <string_view>

#include "daily/CalendarScreen.h"
#include "daily/DateTime.h"
#include "engine/Log.h"
#include "gameflow/GameManager.h"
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
  if (!DateTime::IsDate(*year, *month, *day)) return std::nullopt;
  return Date{*year, *month, *day};
}

std::string GameStarter::DayKey(const Date& date) {
  return DateTime::DayKey(date.year, date.month, date.day);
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
    ScreenManager::Instance()->Show(ScreenIds::CALENDAR, false, true);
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
  // Played as a press on the day in the calendar plays it: through the day's record, which
  // gives the day its level on its first play and keeps it after.
  ScreenManager* screens = ScreenManager::InstanceIfExists();
  auto* calendar = screens != nullptr
                       ? dynamic_cast<CalendarScreen*>(screens->GetScreenById(ScreenIds::CALENDAR))
                       : nullptr;
  if (calendar == nullptr) {
    Log::Error("There is no calendar to play the day from");
    return;
  }
  calendar->PlayDay(DateTime::Date(date.year, date.month, date.day), true);
}

// A game asked for on the command line takes the screen at once: the menu, which the window
// opens on, would otherwise fade out over it through the first frames.
void GameStarter::ShowGameScreen() {
  if (ScreenManager::Exists()) ScreenManager::Instance()->Show(ScreenIds::GAME, false, true);
}

}  // namespace quadrille
