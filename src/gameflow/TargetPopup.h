// The popup that presents a level's goals as it starts ("targets"): the level's name and, in the
// goal rectangle, the goal displays that the game manager puts there (or, for a score-and-time
// level, the score asked and the time). 0.7 s after it opens the panel fades and the goals rise
// toward the header, which they join when the game manager closes the popup.
#pragma once

#include <string>

#include "ui/Popup.h"

namespace quadrille {

class CanvasGroup;
class GameObject;
class RectTransform;
class Text;

class TargetPopup : public Popup {
 public:
  using Popup::Hide;
  using Popup::OnShowing;

  // The goals are shown still this long before they start to rise.
  static constexpr float kAnimationDelay = 0.7f;
  // The rise and the fade take this long; the goals shrink to this scale on the way.
  static constexpr float kAnimationDuration = 0.5f;
  static constexpr float kRiseScale = 0.85f;

  // Set by the builder.
  Text* titleText = nullptr;
  RectTransform* goalsRect = nullptr;  // the game manager's targetPopupContainer
  CanvasGroup* fadeGroup = nullptr;    // the panel, which fades while the goals rise
  GameObject* scoreTimeObj = nullptr;  // the score asked and the time of a score-and-time level
  Text* scoreRequestText = nullptr;
  Text* timeText = nullptr;
  float riseDistance = 0;  // how far up the goals rise, in canvas units

  // The word for the daily mode in the title (English unless the scene sets another).

  void OnShowing(const PopupData& inData) override;

 private:
  void PlayAnimation();
  void StopAnimation();
};

}  // namespace quadrille
