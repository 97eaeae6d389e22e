/*
 * Holds the object tree and converts between local and world placement. A Transform stores its
 * values relative to its parent, and world values are worked out on request by walking up the
 * parents, so moving a parent needs no update of its children. The x and y axes go through
 * Affine2D, while z is summed separately. SetParent keeps the parent link, the child lists and the
 * engine's list of roots in agreement.
 */
#include "engine/Transform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneRenderer.h"

namespace quadrille {

// The right-hand operand acts first, which is why world matrices are built as parent * local.
// Scaling by 2 times a move of 1 along x gives a move of 2.
Affine2D Affine2D::operator*(const Affine2D& o) const {
  return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
          b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

Affine2D Affine2D::Inverse() const {
  const float det = a * d - b * c;
  if (std::fabs(det) < 1e-12f) return {};  // a zero scale has no inverse; stay put
  const float inv = 1.0f / det;
  Affine2D r{d * inv, -b * inv, -c * inv, a * inv, 0, 0};
  // The translation is undone through the inverted linear part: scale 2 with offset 10 inverts to
  // scale 0.5 with offset -5, taking 20 back to 5.
  r.tx = -(r.a * tx + r.c * ty);
  r.ty = -(r.b * tx + r.d * ty);
  return r;
}

Affine2D Affine2D::Make(Vector2 position, float degrees, Vector2 scale) {
  // Most objects are not turned; they need no sine and cosine (a frame asks for thousands).
  if (degrees == 0.0f) return {scale.x, 0.0f, 0.0f, scale.y, position.x, position.y};
  const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
  const float cs = std::cos(radians);
  const float sn = std::sin(radians);
  // The scale acts before the turn: at 90 degrees with scale (2, 1), the point (1, 0) lands on (0,
  // 2).
  return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, position.x, position.y};
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[static_cast<size_t>(index)];
}

int Transform::GetSiblingIndex() const {
  if (parent_ != nullptr) {
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
  }
  const auto& roots = gameObject_->engine().roots_;
  return static_cast<int>(std::find(roots.begin(), roots.end(), gameObject_) - roots.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (parent_ == nullptr) return;  // root order is creation order
  auto& siblings = parent_->children_;
  // The index counts places in the list without this child, so it is taken out before clamping. In
  // A, B, C, moving A to 1 gives B, A, C.
  siblings.erase(std::find(siblings.begin(), siblings.end(), this));
  index = std::clamp(index, 0, static_cast<int>(siblings.size()));
  siblings.insert(siblings.begin() + index, this);
}

void Transform::SetAsLastSibling() {
  // Relies on the clamp in SetSiblingIndex to turn a huge index into the end of the list.
  SetSiblingIndex(1 << 30);
}
void Transform::SetAsFirstSibling() {
  SetSiblingIndex(0);
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  // The walk starts at this transform, so it counts as its own child; SetParent needs that to
  // refuse an object as its own parent.
  for (const Transform* t = this; t != nullptr; t = t->parent_) {
    if (t == &ancestor) return true;
  }
  return false;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  // A loop in the tree would make the recursive walks up the parents endless.
  if (parent != nullptr && parent->IsChildOf(*this)) {
    Log::Error("Cannot parent " + gameObject_->name + " under its own child " +
               parent->gameObject().name);
    return;
  }
  // These are computed through the current parent, so they must be read before parent_ changes.
  const Vector3 worldPosition = position();
  const float worldRotation = rotationZ();
  const Vector3 worldScale = lossyScale();

  Engine& engine = gameObject_->engine();
  if (parent_ != nullptr) {
    auto& siblings = parent_->children_;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
  } else {
    auto& roots = engine.roots_;
    roots.erase(std::find(roots.begin(), roots.end(), gameObject_));
  }
  parent_ = parent;
  // Under a new parent a rectangle takes that parent's size.
  engine.sceneRenderer().MarkLayoutDirty();
  if (parent_ != nullptr) {
    parent_->children_.push_back(this);
  } else {
    engine.roots_.push_back(gameObject_);
  }

  // Without this step the local values stay and the object shifts with its new parent. With it
  // they are recomputed against the new parent: a world scale of 2 under a parent scaled by 4
  // becomes 0.5. A parent scale of zero cannot be divided out, so the world scale is then kept as
  // the local one.
  if (worldPositionStays) {
    SetPosition(worldPosition);
    const float parentRotation = parent_ ? parent_->rotationZ() : 0.0f;
    localEulerAngles_.z = worldRotation - parentRotation;
    const Vector3 parentScale = parent_ ? parent_->lossyScale() : Vector3::One();
    auto divide = [](float v, float by) { return std::fabs(by) < 1e-12f ? v : v / by; };
    localScale_ = {divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y),
                   divide(worldScale.z, parentScale.z)};
  }
  // Whether the object is active depends on its ancestors too, so this waits until the links are
  // in place.
  gameObject_->RefreshActiveInHierarchy();
}

Affine2D Transform::LocalToParent() const {
  return Affine2D::Make(localPosition_.XY(), localEulerAngles_.z, {localScale_.x, localScale_.y});
}

Affine2D Transform::LocalToWorld() const {
  const Affine2D local = LocalToParent();
  return parent_ ? parent_->LocalToWorld() * local : local;
}

float Transform::WorldZ() const {
  // Depths simply add up; the parents' scale and rotation do not affect them.
  return localPosition_.z + (parent_ ? parent_->WorldZ() : 0.0f);
}

Vector3 Transform::position() const {
  const Vector2 xy =
      parent_ ? parent_->LocalToWorld().Apply(localPosition_.XY()) : localPosition_.XY();
  return {xy.x, xy.y, WorldZ()};
}

void Transform::SetPosition(Vector3 world) {
  if (parent_ == nullptr) {
    localPosition_ = world;
    return;
  }
  const Vector2 xy = parent_->LocalToWorld().Inverse().Apply(world.XY());
  localPosition_ = {xy.x, xy.y, world.z - parent_->WorldZ()};
}

float Transform::rotationZ() const {
  // Angles are summed without wrapping, so 350 under a parent at 20 reads 370.
  return localEulerAngles_.z + (parent_ ? parent_->rotationZ() : 0.0f);
}

void Transform::SetRotationZ(float degrees) {
  localEulerAngles_.z = degrees - (parent_ ? parent_->rotationZ() : 0.0f);
}

Vector3 Transform::lossyScale() const {
  const Vector3 parentScale = parent_ ? parent_->lossyScale() : Vector3::One();
  // Multiplies axis by axis and ignores rotation, so a turned child of an unevenly scaled parent
  // is not described exactly.
  return Vector3::Scale(localScale_, parentScale);
}

Vector3 Transform::TransformPoint(Vector3 local) const {
  const Vector2 xy = LocalToWorld().Apply(local.XY());
  return {xy.x, xy.y, WorldZ() + local.z};
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  const Vector2 xy = LocalToWorld().Inverse().Apply(world.XY());
  return {xy.x, xy.y, world.z - WorldZ()};
}

}  // namespace quadrille
