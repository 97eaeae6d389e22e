// One day cell of the calendar's month grid: its day number, the marks for a won day, a day
// that can be pressed and the selected day, and the day's record in the store.
#pragma once

#include <memory>
#include <string>

#include "core/MonoHandler.h"
#include "daily/CalendarItemData.h"
#include "daily/DateTime.h"
#include "engine/Color.h"

namespace quadrille {

class CalendarScreen;
class CanvasGroup;
class GameObject;
class Text;
class Transform;

class CalendarItem : public MonoHandler {
 public:
  // Set with the scene.
  GameObject* completeObj = nullptr;  // the won day's mark
  GameObject* canPressObj = nullptr;  // the look of a day that can be pressed
  GameObject* currentObj = nullptr;   // the selection mark
  Color colorNormal = Color::White();
  Color colorSelected = Color::White();
  Color colorLocked = Color::White();
  Text* dayInMonth = nullptr;
  CanvasGroup* canvasGroup = nullptr;
  Transform* starPoint = nullptr;

  // Lays the cell out for day `day` of dateTime's month at grid position `position`.
  void Setup(int position, int day, const DateTime& dateTime, CalendarScreen& screen);
  // Reads the day's record from the store (a fresh one when it has none).
  void Load();
  // Gives the day its level and stores the record.
  void Play(int levelIndex);
  void Save();
  // Load(), then the record.
  const CalendarItemData& GetData();
  // A record is present and has no level yet.
  bool FirstPlay() const {
    return calendarItemData_ != nullptr && calendarItemData_->levelIndex == -1;
  }
  bool HasData() const { return calendarItemData_ != nullptr; }

  // Shown (alpha 1, takes the pointer) or hidden; drops the record either way.
  void VisibleObj(bool visible);
  // A grid position with no day this month: hidden, and it neither holds a day nor can be
  // pressed, whatever an earlier month put there.
  void Clear();
  // The won mark instead of the day number.
  void VisibleCompleteObj(bool visible);
  // The selection mark and the selected colour.
  void VisibleCurrent(bool visible);
  // A press on the cell.
  void OnEventPlayClicked();

  const std::string& DayData() const { return dayData_; }
  bool CanClick() const { return canClick_; }
  const DateTime& GetDateTime() const { return dateTime_; }
  std::string DayInfor() const;
  int Day() const { return dateTime_.day; }
  Transform* GetStarPoint() const { return starPoint; }
  // The stored record as last loaded; a fresh one when none is held.
  CalendarItemData Data() const {
    return calendarItemData_ ? *calendarItemData_ : CalendarItemData();
  }

 private:
  void SetNumberColor(Color color);

  int position_ = -1;
  CalendarScreen* calendarScreen_ = nullptr;
  std::string dayData_;
  DateTime dateTime_;
  bool canClick_ = false;
  std::unique_ptr<CalendarItemData> calendarItemData_;
};

}  // namespace quadrille
