// Sends the pointer to the interface: a click reaches the topmost interactable element under it.
#pragma once

namespace quadrille {

class Engine;
class InputState;

class EventSystem {
 public:
  explicit EventSystem(Engine& engine) : engine_(engine) {}
  // Called once a frame after input is read, before any Update.
  void Process(const InputState& input);

 private:
  Engine& engine_;
};

}  // namespace quadrille
