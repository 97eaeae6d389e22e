// An event without arguments: a list of callbacks, called in the order they were added. A
// callback added twice is called twice; one added while the event runs is called next time.
#pragma once

#include <functional>
#include <vector>

namespace quadrille {

class GameEvent {
 public:
  using Callback = std::function<void()>;

  void Add(Callback callback) { callbacks_.push_back(std::move(callback)); }
  GameEvent& operator+=(Callback callback) {
    Add(std::move(callback));
    return *this;
  }
  void Invoke() {
    const size_t count = callbacks_.size();
    for (size_t i = 0; i < count; ++i) {
      Callback callback = callbacks_[i];  // a callback may add others
      if (callback) callback();
    }
  }
  void Clear() { callbacks_.clear(); }
  size_t size() const { return callbacks_.size(); }

 private:
  std::vector<Callback> callbacks_;
};

}  // namespace quadrille
