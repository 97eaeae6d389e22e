#include "engine/ComponentList.h"

#include <algorithm>

#include "engine/Component.h"

namespace quadrille {

uint64_t ComponentList::CreationIndexOf(const Component& component) {
  return component.creationIndex();
}

size_t ComponentList::LowerBound(const Component& component) const {
  // Components mostly become active in creation order, so look at the end first.
  const uint64_t index = component.creationIndex();
  if (items_.empty() || items_.back()->creationIndex() < index) return items_.size();
  const auto at = std::lower_bound(
      items_.begin(), items_.end(), index,
      [](const Component* listed, uint64_t wanted) { return listed->creationIndex() < wanted; });
  return static_cast<size_t>(at - items_.begin());
}

void ComponentList::Add(Component& component) {
  const size_t at = LowerBound(component);
  if (at < items_.size() && items_[at] == &component) return;
  items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(at), &component);
  // Made no later than the one just visited: it lands before the next to visit, which moves up.
  if (walking_ && component.creationIndex() <= passed_) ++next_;
}

void ComponentList::Remove(const Component& component) {
  const size_t at = LowerBound(component);
  if (at >= items_.size() || items_[at] != &component) return;
  items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(at));
  // One already passed (the one being visited included): the next to visit moves down.
  if (walking_ && at < next_) --next_;
}

bool ComponentList::Contains(const Component& component) const {
  const size_t at = LowerBound(component);
  return at < items_.size() && items_[at] == &component;
}

}  // namespace quadrille
