// The ranking screen: the thirty made-up players in a scrolled list, and under it the player's
// own row with the best challenge score and no place. Shown, it waits a moment (showDelay)
// before it fills the own row, pulses it and fades in; the back key in that moment (or any
// switch away) calls the show off, so the screen never appears.
#pragma once

#include <memory>

#include "gameflow/UserInfor.h"
#include "ui/ExpandableListHandler.h"
#include "ui/Screen.h"

namespace quadrille {

class RectTransform;
class UserRankingItem;

class LeaderBoardScreen : public ui::Screen {
 public:
  using ListHandler = ui::ExpandableListHandler<UserInfor>;

  // Set with the scene.
  RectTransform* container = nullptr;           // the list's column, under scrollRect
  ui::ScrollView* scrollRect = nullptr;         // the list's window
  RectTransform* myRankingAnimation = nullptr;  // what pulses when the own row is filled
  UserRankingItem* myRank = nullptr;            // the own row
  ListHandler::RowTemplate rowTemplate;         // a ranking row, made under the column
  float expandAnimDuration = 0.5f;              // seconds the list takes to glide to the top
  float showDelay = 0.2f;                       // seconds between Show and the screen appearing
  float pulseScale = 0.9f;                      // the own row grows from this to full size
  float pulseDuration = 0.35f;

  UserInfor myInfor;
  std::unique_ptr<ListHandler> expandableListHandler;  // made on the first show

  // The own row's name: "player_" and the device's five characters.
  void Initialize() override;
  void Show(bool back, bool immediate) override;
  // Hiding while the delayed show waits calls it off and leaves the screen unseen.
  void Hide(bool back, bool immediate) override;
  // Closes the top popup if one is open, else shows the menu; the delayed show is called off.
  void Back() override;

  bool IsShowPending() const { return showPending_; }

 private:
  void ShowNow(bool back, bool immediate);

  bool showPending_ = false;
};

}  // namespace quadrille
