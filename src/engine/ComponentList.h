// The components one frame callback goes to, kept in creation order. The engine adds a component
// when it becomes active and enabled and drops it when it stops being so, so a frame walks only
// the components that are live. Adding and dropping while the list is being walked is safe: a
// component added behind the one being visited is reached in this walk, one added before it is
// not, exactly as a walk over every component in creation order would behave.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace quadrille {

class Component;

class ComponentList {
 public:
  // No-op when the component is already listed.
  void Add(Component& component);
  // No-op when the component is not listed.
  void Remove(const Component& component);
  bool Contains(const Component& component) const;
  size_t size() const { return items_.size(); }
  bool empty() const { return items_.empty(); }

  // Visits every listed component in creation order. The visit may add and remove components
  // (the one visited included); walks do not nest.
  template <class Visit>
  void ForEach(Visit&& visit) {
    walking_ = true;
    for (next_ = 0; next_ < items_.size();) {
      Component& component = *items_[next_++];
      passed_ = CreationIndexOf(component);
      visit(component);
    }
    walking_ = false;
  }

 private:
  static uint64_t CreationIndexOf(const Component& component);
  // The position of the component, or of the first component made after it.
  size_t LowerBound(const Component& component) const;

  std::vector<Component*> items_;
  // While walking: the position of the next component to visit, and the creation index of the
  // last one visited. Every component before next_ was made no later than that one.
  size_t next_ = 0;
  uint64_t passed_ = 0;
  bool walking_ = false;
};

}  // namespace quadrille
