// A scene object: a name, a tag, a layer, an active flag, a transform and its components.
// Objects are never destroyed during play; pools deactivate them instead.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Transform.h"

namespace quadrille {

class Component;
class Engine;

class GameObject {
 public:
  GameObject(Engine& engine, std::string name);
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();

  // A new object in the current engine's scene, under parent when given.
  static GameObject& Create(std::string name, Transform* parent = nullptr);

  Engine& engine() const { return *engine_; }
  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  std::string name;
  std::string tag = "Untagged";
  int layer = 0;

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);
  bool CompareTag(const std::string& other) const { return tag == other; }

  // Adds a component. Outside a construction scope its Awake and OnEnable run at once (when the
  // object is active); inside one they wait for the scope to end, so a builder can wire fields.
  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    Attach(std::move(component));
    return ref;
  }
  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    return out;
  }
  // Depth first, this object first; inactive objects only with includeInactive.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (Transform* child : transform_.children()) {
      if (T* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
  }
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) {
    if (!includeInactive && !activeInHierarchy_) return;
    for (const auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    for (Transform* child : transform_.children()) {
      child->gameObject().GetComponentsInChildren<T>(out, includeInactive);
    }
  }
  template <class T>
  T* GetComponentInParent() {
    for (Transform* t = &transform_; t != nullptr; t = t->parent()) {
      if (T* c = t->gameObject().GetComponent<T>()) return c;
    }
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  // Whether a CanvasGroup was ever added: the groups above every button and picture are looked
  // up each frame, and most objects have none, which GetComponent would only find out by
  // trying every component. Not cleared when a group is removed (then GetComponent decides).
  bool MayHaveCanvasGroup() const { return mayHaveCanvasGroup_; }

  // Removes the component: OnDisable and OnDestroy run, its routines stop, and it is freed at the
  // end of the frame.
  void RemoveComponent(Component& component);

  // Finds a descendant by name, depth first ("a/b" walks a path of children).
  Transform* Find(const std::string& path);

 private:
  friend class Engine;
  friend class Transform;

  void Attach(std::unique_ptr<Component> component);
  // Recomputes activeInHierarchy below this object after an activation change or a re-parenting.
  void RefreshActiveInHierarchy();

  Engine* engine_;
  Transform transform_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool mayHaveCanvasGroup_ = false;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace quadrille
