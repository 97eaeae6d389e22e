/*
 * Show prepares the list at once but leaves the own row and the transition to ShowNow, which a
 * timer runs showDelay seconds later. Between the two showPending_ is true, which tells Hide that
 * the base class's Show has not run yet, so it stops the timer and skips the base class's Hide.
 */
#include "screens/LeaderBoardScreen.h"

#include "engine/RectTransform.h"
#include "engine/Timer.h"
#include "gameflow/GameManager.h"
#include "gameflow/Leaderboard.h"
#include "screens/UserRankingItem.h"
#include "ui/PopupManager.h"
#include "ui/ScreenIds.h"
#include "ui/ScreenManager.h"
#include "ui/UIAnimation.h"

namespace quadrille {

void LeaderBoardScreen::Initialize() {
  myInfor.name = std::string(Leaderboard::kNamePrefix) + GameManager::DeviceID();
}

void LeaderBoardScreen::Show(bool back, bool immediate) {
  showPending_ = true;
  Timer::Schedule(*this, showDelay, [this, back, immediate] { ShowNow(back, immediate); });
  GameManager* game = GameManager::InstanceIfExists();
  if (game != nullptr) game->ShowHeader({GameManager::kHeaderSettings, GameManager::kHeaderBack});
  // Later shows keep the same list and only send it back to its first item; ShowNow refreshes the
  // rows.
  if (expandableListHandler) {
    expandableListHandler->ExpandListItem(0, 0, false);
    return;
  }
  // With a part missing no list is made, but the timer is already set, so the screen still
  // appears, without its ranking.
  if (game == nullptr || container == nullptr || scrollRect == nullptr || !rowTemplate) return;
  expandableListHandler = std::make_unique<ListHandler>(
      game->GetUserInfors(), rowTemplate, *container, *scrollRect, expandAnimDuration);
  expandableListHandler->Setup();
}

void LeaderBoardScreen::ShowNow(bool back, bool immediate) {
  showPending_ = false;
  if (myRankingAnimation != nullptr) {
    // Two animations with equal scales and duration keep the row's proportions: by default both
    // axes go from 0.9 to 1 in 0.35 seconds.
    for (UIAnimation* pulse :
         {&UIAnimation::ScaleX(*myRankingAnimation, pulseScale, 1, pulseDuration),
          &UIAnimation::ScaleY(*myRankingAnimation, pulseScale, 1, pulseDuration)}) {
      pulse->style = UIAnimation::Style::EaseOut;
      pulse->startOnFirstFrame = true;
      pulse->Play();
    }
  }
  // A rank of -1 means no place. The score is read anew on each show, as it may have changed since
  // the last one.
  myInfor.rank = -1;
  if (GameManager* game = GameManager::InstanceIfExists()) {
    myInfor.score = game->GetDataInGame().bestScoreChallenge;
  }
  if (myRank != nullptr) myRank->Setup(myInfor, false);
  if (expandableListHandler) expandableListHandler->Refresh();
  ui::Screen::Show(back, immediate);
}

void LeaderBoardScreen::Hide(bool back, bool immediate) {
  if (showPending_) {
    showPending_ = false;
    Timer::StopSchedule(*this);
    SetVisibility(false);
    return;
  }
  ui::Screen::Hide(back, immediate);
}

void LeaderBoardScreen::Back() {
  if (PopupManager::IsPopupOpen()) {
    PopupManager::Instance()->Hide(false);
  } else if (ScreenManager* screens = ScreenManager::Instance()) {
    screens->Show(ScreenIds::MENU);
  }
  // showPending_ stays: the hide that the switch brings (at the frame's settle point) must know
  // that the screen never appeared.
  Timer::StopSchedule(*this);
}

}  // namespace quadrille
