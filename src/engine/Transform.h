// Where a scene object is: its parent and children, and its placement relative to the parent
// (position, rotation about z in degrees, scale). World placement is derived on demand.
#pragma once

#include <vector>

#include "engine/Vector2.h"
#include "engine/Vector3.h"

namespace quadrille {

class GameObject;

// A 2D affine map: (x, y) -> (a x + c y + tx, b x + d y + ty).
struct Affine2D {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Vector2 ApplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  Affine2D operator*(const Affine2D& o) const;
  Affine2D Inverse() const;
  static Affine2D Make(Vector2 position, float degrees, Vector2 scale);
};

class Transform {
 public:
  explicit Transform(GameObject& owner) : gameObject_(&owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return *gameObject_; }
  Transform* parent() const { return parent_; }
  const std::vector<Transform*>& children() const { return children_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling();

  // Moves this object under parent (nullptr: the scene root). With worldPositionStays the world
  // position, rotation and scale are kept (the local ones change); without, the local ones are
  // kept and the object moves with its new parent.
  void SetParent(Transform* parent, bool worldPositionStays = true);

  Vector3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vector3 position) { localPosition_ = position; }
  Vector3 localEulerAngles() const { return localEulerAngles_; }
  void SetLocalEulerAngles(Vector3 degrees) { localEulerAngles_ = degrees; }
  Vector3 localScale() const { return localScale_; }
  void SetLocalScale(Vector3 scale) { localScale_ = scale; }

  // World placement. z of a position is carried along the parent chain unchanged by rotation.
  Vector3 position() const;
  void SetPosition(Vector3 world);
  float rotationZ() const;  // world rotation about z, degrees
  void SetRotationZ(float degrees);
  Vector3 lossyScale() const;

  // From this object's local space to its parent's (position, rotation about z, x-y scale).
  Affine2D LocalToParent() const;
  // From this object's local space to world space, and back.
  Affine2D LocalToWorld() const;
  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;

  bool IsChildOf(const Transform& ancestor) const;

 private:
  GameObject* gameObject_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vector3 localPosition_;
  Vector3 localEulerAngles_;
  Vector3 localScale_ = Vector3::One();

  float WorldZ() const;
};

}  // namespace quadrille
