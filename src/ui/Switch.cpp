/*
 * A click flips the state, updates the look and then calls the handlers, which are kept as pairs
 * of id and callback.
 */
#include "ui/Switch.h"

#include <algorithm>

#include "engine/GameObject.h"

namespace quadrille {

void Switch::Setup(bool switchOn, bool clickable) {
  isSwitchOn = switchOn;
  canClick = clickable;
  VisibleSwitch(switchOn);
}

void Switch::VisibleSwitch(bool switchOn) {
  if (onObj != nullptr) onObj->SetActive(switchOn);
  if (offObj != nullptr) offObj->SetActive(!switchOn);
}

void Switch::OnEventClicked() {
  if (!canClick) return;
  isSwitchOn = !isSwitchOn;
  VisibleSwitch(isSwitchOn);
  // A copy: a handler may add or remove handlers while the event runs.
  const auto handlers = updateSwitch_;
  for (const auto& entry : handlers) {
    // isSwitchOn is read anew for each call, so a handler that calls Setup changes what the later
    // ones receive.
    if (entry.second) entry.second(isSwitchOn);
  }
}

Switch::HandlerId Switch::AddUpdateSwitch(Handler handler) {
  // Removing a handler does not free its id: with 0 and 1 added and 0 removed, the next gets 2.
  const HandlerId id = nextId_++;
  updateSwitch_.emplace_back(id, std::move(handler));
  return id;
}

void Switch::RemoveUpdateSwitch(HandlerId id) {
  std::erase_if(updateSwitch_, [id](const auto& entry) { return entry.first == id; });
}

}  // namespace quadrille
