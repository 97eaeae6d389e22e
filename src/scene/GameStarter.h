// Starts the game the command line asked for once the whole scene is awake: the challenge, a
// numbered level ("level:N", N from 1) or the daily level of a day ("daily:YYYY-MM-DD"), or
// opens the calendar ("calendar"). Without a request the game opens on its home screen, the
// menu (the challenge when there are no screens).
#pragma once

#include <optional>
#include <string>

#include "core/MonoHandler.h"

namespace quadrille {

class GameStarter : public MonoHandler {
 public:
  std::string start;

  // The 1-based number of "level:N"; absent for anything else.
  static std::optional<int> LevelNumber(const std::string& request);
  // The date of "daily:YYYY-MM-DD" as year, month and day; absent for anything else.
  struct Date {
    int year = 0;
    int month = 0;
    int day = 0;
  };
  static std::optional<Date> DailyDate(const std::string& request);
  // The day's store key, "DD-MM-YYYY".
  static std::string DayKey(const Date& date);

 protected:
  void Start() override;

 private:
  void StartLevel(int number);
  void StartDaily(const Date& date);
  void ShowGameScreen();
};

}  // namespace quadrille
