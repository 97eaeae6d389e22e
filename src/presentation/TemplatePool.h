// A pool of scene objects made from one template (a builder function). A request returns the
// first pooled object whose object is inactive, after activating it; when all are in use, a new
// one is built under the pool's parent, activated, added at the end and returned. Nothing is
// destroyed: an object goes back to the pool by being deactivated, and the pool only grows.
#pragma once

#include <functional>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"

namespace quadrille {

class Transform;

template <class T>
class TemplatePool {
 public:
  // Makes a fresh object tree under parent and returns its component of type T.
  using Builder = std::function<T&(Transform* parent)>;

  Builder builder;
  Transform* parent = nullptr;
  std::vector<T*> items;

  // The pooled object, or null (logged) when there is neither a free object nor a builder.
  // made is set when a new object was built, so the caller can prepare it once.
  T* Request(bool* made = nullptr) {
    if (made != nullptr) *made = false;
    for (T* item : items) {
      if (!item->gameObject().activeSelf()) {
        item->gameObject().SetActive(true);
        return item;
      }
    }
    if (!builder) {
      Log::Error("TemplatePool: no template to make a new object from");
      return nullptr;
    }
    T& item = builder(parent);
    if (item.transform().parent() != parent) item.transform().SetParent(parent, false);
    item.gameObject().SetActive(true);
    items.push_back(&item);
    if (made != nullptr) *made = true;
    return &item;
  }

  // Returns every pooled object.
  void ReleaseAll() {
    for (T* item : items)
      item->gameObject().SetActive(false);
  }
};

}  // namespace quadrille
