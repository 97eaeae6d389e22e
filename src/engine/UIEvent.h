// A list of callbacks run together: a button's click and press.
#pragma once

#include <functional>
#include <vector>

namespace quadrille {

class UIEvent {
 public:
  void AddListener(std::function<void()> listener) {
    if (listener) listeners_.push_back(std::move(listener));
  }
  void RemoveAllListeners() { listeners_.clear(); }
  size_t listenerCount() const { return listeners_.size(); }

  // Runs the listeners present when it starts, in the order they were added. A listener may
  // add or remove listeners: added ones run from the next call, and after RemoveAllListeners
  // the rest of this call is skipped.
  void Invoke() {
    const size_t count = listeners_.size();
    for (size_t i = 0; i < count && i < listeners_.size(); ++i) {
      std::function<void()> call = listeners_[i];  // the list may change under the call
      call();
    }
  }

 private:
  std::vector<std::function<void()>> listeners_;
};

}  // namespace quadrille
