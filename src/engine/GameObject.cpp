/*
 * Keeps each object's cached active state in step with its ancestors, passes component start-up
 * and removal to the engine, and looks up descendants by name. An activation change runs from
 * parent to child, because a child reads its parent's cached flag.
 */
#include "engine/GameObject.h"

#include <algorithm>

#include "engine/CanvasGroup.h"
#include "engine/Component.h"
#include "engine/Engine.h"

namespace quadrille {

GameObject::GameObject(Engine& engine, std::string objectName)
    : name(std::move(objectName)), engine_(&engine), transform_(*this) {}

GameObject::~GameObject() = default;

GameObject& GameObject::Create(std::string objectName, Transform* parent) {
  return Engine::Current().CreateGameObject(std::move(objectName), parent);
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  RefreshActiveInHierarchy();
}

void GameObject::RefreshActiveInHierarchy() {
  const Transform* parent = transform_.parent();
  const bool now = activeSelf_ && (parent == nullptr || parent->gameObject().activeInHierarchy_);
  // A child's state rests on its own flag and this one, so an unchanged result leaves the subtree
  // as it was.
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  if (now) {
    engine_->OnHierarchyActivated(*this);
  } else {
    engine_->OnHierarchyDeactivated(*this);
  }
  // A hook may re-parent or reorder children; walk a copy.
  const std::vector<Transform*> children = transform_.children();
  for (Transform* child : children)
    child->gameObject().RefreshActiveInHierarchy();
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  component->gameObject_ = this;
  // Taken before the move below, which leaves component null.
  Component& ref = *component;
  if (dynamic_cast<CanvasGroup*>(&ref) != nullptr) mayHaveCanvasGroup_ = true;
  components_.push_back(std::move(component));
  engine_->AttachComponent(ref);
}

void GameObject::RemoveComponent(Component& component) {
  engine_->RemoveComponent(component);
}

Transform* GameObject::Find(const std::string& path) {
  const size_t slash = path.find('/');
  const std::string head = path.substr(0, slash);
  for (Transform* child : transform_.children()) {
    if (child->gameObject().name != head) continue;
    if (slash == std::string::npos) return child;
    // Siblings may share a name: when this one lacks the rest of the path, the next is tried.
    if (Transform* found = child->gameObject().Find(path.substr(slash + 1))) return found;
  }
  // Only a plain name searches deeper, and after the direct children: a direct child "b" wins over
  // a "b" inside an earlier sibling.
  if (slash == std::string::npos) {
    for (Transform* child : transform_.children()) {
      if (Transform* found = child->gameObject().Find(path)) return found;
    }
  }
  return nullptr;
}

}  // namespace quadrille
