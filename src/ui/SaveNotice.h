// The line at the top of the screen that tells the player their progress cannot be saved, with
// the store's reason ("Progress cannot be saved: the disk is full"). It watches the store every
// frame: shown while the last commit failed, gone after the next one that succeeds.
#pragma once

#include <string>

#include "engine/Component.h"

namespace quadrille {

class GameObject;
class Text;

class SaveNotice : public Component {
 public:
  static constexpr const char* kPrefix = "Progress cannot be saved: ";

  // The notice itself, shown and hidden; the component sits on an object that stays active.
  GameObject* panel = nullptr;
  Text* text = nullptr;

 protected:
  // Compares the store's problem with the one shown; touches the notice only when it changed.
  void Update() override;

 private:
  std::string shown_;
};

}  // namespace quadrille
