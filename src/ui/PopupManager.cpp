/*
 * Opens and closes registered popups by id and keeps two lists: PopupOpen, whose ids answer
 * whether a popup is open, and activePopups, the popups asked for and not yet hiding. Show enters
 * the popup at once and defers the popup's own Show through the engine. When a popup closes it
 * calls back into RemovePopupOpen and OnPopupHiding, which take its entries out again.
 */
#include "ui/PopupManager.h"

#include <algorithm>

#include "engine/Log.h"

namespace quadrille {

void PopupManager::Awake() {
  PopupOpen.clear();
  activePopups.clear();
  for (const PopupInfo& info : popupInfos) {
    if (info.popup != nullptr) info.popup->Initialize();
  }
}

bool PopupManager::IsPopupOpen() {
  return Exists() && !Instance()->PopupOpen.empty();
}

void PopupManager::ClearPopup() {
  if (Exists()) Instance()->PopupOpen.clear();
}

std::string PopupManager::LastPopupOpen() const {
  if (PopupOpen.empty()) {
    Log::Error("[PopupController] LastPopupOpen asked while no popup is open");
    return {};
  }
  return PopupOpen.back();
}

void PopupManager::LogMissing(const std::string& id) {
  Log::Error("[PopupController] Popup with id " + id + " does not exist");
}

void PopupManager::Show(const std::string& id) {
  Show(id, PopupData{}, nullptr);
}

void PopupManager::Show(const std::string& id, const PopupData& inData) {
  Show(id, inData, nullptr);
}

void PopupManager::Show(const std::string& id, const PopupData& inData, PopupClosed popupClosed) {
  Popup* popup = GetPopupById(id);
  if (popup == nullptr) {
    LogMissing(id);
    return;
  }
  // Entered on every call, even for a popup already showing: one back-key close then takes
  // every entry of it away, while the popup's own close takes one.
  if (!popup->skipAddPopup) PopupOpen.push_back(id);
  activePopups.push_back(popup);
  engine().Defer([popup, inData, closed = std::move(popupClosed)]() mutable {
    popup->Show(inData, std::move(closed), nullptr);
  });
}

void PopupManager::Show(const std::string& id, PopupAction callBack) {
  Popup* popup = GetPopupById(id);
  if (popup == nullptr) {
    LogMissing(id);
    return;
  }
  // The id is not put in PopupOpen here, so a popup opened with an action neither counts for
  // IsPopupOpen nor is found by Hide.
  activePopups.push_back(popup);
  engine().Defer([popup, action = std::move(callBack)]() mutable {
    popup->Show(PopupData{}, nullptr, std::move(action));
  });
}

void PopupManager::Hide(bool skipCanBack) {
  if (PopupOpen.empty()) return;
  const std::string id = PopupOpen.back();
  Popup* popup = GetPopupById(id);
  // An id without a popup passes this check, so its entry is still removed below.
  if (popup != nullptr && !popup->canBackClosePopup && !skipCanBack) return;
  PopupOpen.erase(std::find(PopupOpen.begin(), PopupOpen.end(), id));
  if (popup == nullptr) {
    LogMissing(id);
    return;
  }
  engine().Defer([popup] { popup->Hide(false); });
}

void PopupManager::RemovePopupOpen(const Popup& popup) {
  const std::string id = FindNamePopup(popup);
  if (id.empty()) return;
  auto it = std::find(PopupOpen.begin(), PopupOpen.end(), id);
  // No entry may be left when the manager's Hide has already removed it.
  if (it != PopupOpen.end()) PopupOpen.erase(it);
}

void PopupManager::OnPopupHiding(const Popup& popup) {
  auto it = std::find(activePopups.rbegin(), activePopups.rend(), &popup);
  // Searched from the back, so the latest entry goes; base() of a reverse iterator points one past
  // its element, hence the std::next.
  if (it != activePopups.rend()) activePopups.erase(std::next(it).base());
}

bool PopupManager::IsShowing(const Popup& popup) const {
  // The list covers the time before the deferred Show runs, and isShowing the fade-out, when
  // OnPopupHiding has already dropped the entry.
  return popup.isShowing ||
         std::find(activePopups.begin(), activePopups.end(), &popup) != activePopups.end();
}

Popup* PopupManager::GetPopupById(const std::string& id) const {
  for (const PopupInfo& info : popupInfos) {
    if (info.popupId == id) return info.popup;
  }
  return nullptr;
}

std::string PopupManager::FindNamePopup(const Popup& popup) const {
  for (const PopupInfo& info : popupInfos) {
    if (info.popup == &popup) return info.popupId;
  }
  return {};
}

}  // namespace quadrille
