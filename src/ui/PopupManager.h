// Opens and closes the game's popups by id and keeps the ids of the open ones in the order they
// were opened; the last is the top popup. While any is open the game is paused: the play field
// takes no input, goals do not count down and no out-of-moves offer is made (IsPopupOpen).
//
// A Show or Hide asked for while a frame runs (from a button, a delayed task, a routine or a
// tween's end) is split in two. The lists (PopupOpen, activePopups) change at once, so
// IsPopupOpen and LastPopupOpen tell at once what the frame will settle in: code that opens a
// popup and then asks whether one is open is answered yes, and the game pauses from that moment.
// The popup's own Show or Hide (its animation, OnShowing, its close callback) waits for the
// frame's settle point (Engine::Defer), where the requests run in the order they were made, with
// those that they make in turn. Outside a frame both halves happen at once.
#pragma once

#include <string>
#include <vector>

#include "core/SingletonComponent.h"
#include "ui/Popup.h"
#include "ui/PopupInfo.h"

namespace quadrille {

class PopupManager : public SingletonComponent<PopupManager> {
 public:
  std::vector<PopupInfo> popupInfos;   // set with the scene: which popups exist, by id
  std::vector<std::string> PopupOpen;  // open ids, in opening order; the last is the top one
  std::vector<Popup*> activePopups;    // popups in the order they were shown

  // The pause test: some id is open. False when the scene has no manager (asked without a scene
  // search, as the play field asks it every frame).
  static bool IsPopupOpen();
  // Forgets every open id without hiding anything (a new game starts unpaused).
  static void ClearPopup();
  // The top popup's id; empty (and an error logged) when none is open.
  std::string LastPopupOpen() const;

  void Show(const std::string& id);
  void Show(const std::string& id, const PopupData& inData);
  void Show(const std::string& id, const PopupData& inData, PopupClosed popupClosed);
  // Opens the popup with an action for OnShowing; its id is not entered in PopupOpen.
  void Show(const std::string& id, PopupAction callBack);
  // The back-key close of the top popup: refused when that popup may not be closed by the back
  // key, unless skipCanBack.
  void Hide(bool skipCanBack);
  // Whether some popup is on the active list (it closes nothing).
  bool CloseActivePopup() const { return !activePopups.empty(); }
  // The popup is showing, fading out, or asked to show in this frame and about to: what a caller
  // that must not open it twice asks.
  bool IsShowing(const Popup& popup) const;

  // Bookkeeping of a hiding popup: its id leaves PopupOpen (first entry), and the popup leaves
  // activePopups (last entry).
  void RemovePopupOpen(const Popup& popup);
  void OnPopupHiding(const Popup& popup);

  Popup* GetPopupById(const std::string& id) const;
  // The id the popup is registered under, or empty.
  std::string FindNamePopup(const Popup& popup) const;

 protected:
  // Calls Initialize on every registered popup, in list order.
  void Awake() override;

 private:
  static void LogMissing(const std::string& id);
};

}  // namespace quadrille
