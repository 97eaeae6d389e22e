/*
 * Binds one cell of the month grid to a date and to that date's stored record. Setup works out the
 * date, its key and whether it can be pressed, then loads the record under that key. Presses go
 * back to the screen as a grid position. The held record is short-lived: VisibleObj drops it
 * whether showing or hiding, so a cell is made visible first and set up afterwards.
 */
#include "daily/CalendarItem.h"

#include "daily/CalendarScreen.h"
#include "daily/CalendarState.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/JsonRecord.h"
#include "engine/PlayerPrefs.h"
#include "engine/Text.h"

namespace quadrille {

void CalendarItem::Setup(int position, int day, const DateTime& dateTime, CalendarScreen& screen) {
  position_ = position;
  calendarScreen_ = &screen;
  if (dayInMonth != nullptr) dayInMonth->SetText(std::to_string(day));
  dateTime_ = DateTime::Date(dateTime.year, dateTime.month, day);
  canClick_ = true;
  if (canPressObj != nullptr) canPressObj->SetActive(true);
  if (dateTime_.Seconds() > screen.Now().Seconds()) {
    // A day still to come: shown, but neither pressed nor selected.
    canClick_ = false;
    // Hiding takes away the pointer as well as the alpha; the alpha is then put back, which leaves
    // a number that shows but takes no press.
    VisibleObj(false);
    if (canvasGroup != nullptr) canvasGroup->alpha = 1.0f;
    SetNumberColor(colorNormal);
    if (canPressObj != nullptr) canPressObj->SetActive(false);
  }
  dayData_ = dateTime_.DayKey();
  // VisibleObj above may have dropped the record, so loading comes after it; the next line reads
  // the record unchecked.
  Load();
  VisibleCompleteObj(calendarItemData_->complete);
  if (completeObj != nullptr) SetNumberColor(colorNormal);
  // Comes last so that it wins over the normal colour set above.
  if (!canClick_) SetNumberColor(colorLocked);
  if (currentObj != nullptr) currentObj->SetActive(false);
}

void CalendarItem::Load() {
  calendarItemData_ = std::make_unique<CalendarItemData>(
      CalendarState::LoadCalendarItemData(dayData_, CalendarState::DailyLevelCount()));
}

void CalendarItem::Play(int levelIndex) {
  if (!calendarItemData_) Load();
  CalendarState::GiveLevel(dayData_, *calendarItemData_, levelIndex);
}

void CalendarItem::Save() {
  // With no record held nothing is written, so a stored day is not replaced by a blank one.
  if (!calendarItemData_) return;
  PlayerPrefs::SetString(dayData_, JsonRecord::ToJson(*calendarItemData_));
}

// Reads the store again on each call and replaces the held record, so the returned reference is
// good only until the next Load or VisibleObj.
const CalendarItemData& CalendarItem::GetData() {
  Load();
  return *calendarItemData_;
}

void CalendarItem::VisibleObj(bool visible) {
  calendarItemData_.reset();
  if (canvasGroup == nullptr) return;
  canvasGroup->alpha = visible ? 1.0f : 0.0f;
  canvasGroup->blocksRaycasts = visible;
  canvasGroup->interactable = visible;
}

void CalendarItem::Clear() {
  VisibleObj(false);
  canClick_ = false;
  dayData_.clear();
  if (currentObj != nullptr) currentObj->SetActive(false);
}

void CalendarItem::VisibleCompleteObj(bool visible) {
  if (completeObj != nullptr) completeObj->SetActive(visible);
  if (dayInMonth != nullptr) dayInMonth->gameObject().SetActive(!visible);
}

void CalendarItem::VisibleCurrent(bool visible) {
  if (currentObj != nullptr) currentObj->SetActive(visible);
  SetNumberColor(visible ? colorSelected : colorNormal);
}

void CalendarItem::OnEventPlayClicked() {
  if (canClick_ && calendarScreen_ != nullptr) calendarScreen_->CellSelected(position_);
}

std::string CalendarItem::DayInfor() const {
  return dayInMonth != nullptr ? dayInMonth->text() : std::to_string(dateTime_.day);
}

void CalendarItem::SetNumberColor(Color color) {
  if (dayInMonth != nullptr) dayInMonth->SetColor(color);
}

}  // namespace quadrille
