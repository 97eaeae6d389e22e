// An on/off switch (music, sound): two looks, one shown for each state, and an event that tells
// the new state after a click. Setting it up from saved state shows the look without telling.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "core/MonoHandler.h"

namespace quadrille {

class GameObject;

class Switch : public MonoHandler {
 public:
  using Handler = std::function<void(bool switchOn)>;
  // What AddUpdateSwitch hands back, to remove the same handler later.
  using HandlerId = int;

  GameObject* onObj = nullptr;   // the look while on
  GameObject* offObj = nullptr;  // the look while off
  bool isSwitchOn = false;
  bool canClick = false;

  // Stores both values and shows the matching look; raises nothing.
  void Setup(bool switchOn, bool clickable);
  // Shows onObj when on, offObj when off.
  void VisibleSwitch(bool switchOn);
  // The switch's own press: inverts the state, shows it and raises UpdateSwitch; nothing while
  // canClick is false.
  void OnEventClicked();

  // UpdateSwitch: handlers run in the order they were added, with the new state.
  HandlerId AddUpdateSwitch(Handler handler);
  void RemoveUpdateSwitch(HandlerId id);

 private:
  std::vector<std::pair<HandlerId, Handler>> updateSwitch_;
  HandlerId nextId_ = 0;
};

}  // namespace quadrille
