/*
 * Enters a collider in the physics queries when it is enabled and takes it out when disabled or
 * destroyed; registered_ makes a repeated call do nothing.
 */
#include "engine/Collider2D.h"

#include "engine/Engine.h"
#include "engine/Physics2D.h"

namespace quadrille {
namespace {

uint64_t nextCreationOrder = 1;

}  // namespace

Collider2D::Collider2D() : creationOrder_(nextCreationOrder++) {}

void Collider2D::OnEnable() {
  if (registered_) return;
  registered_ = true;
  engine().physics().Register(*this);
}

void Collider2D::OnDisable() {
  if (!registered_) return;
  registered_ = false;
  engine().physics().Unregister(*this);
}

void Collider2D::OnDestroy() {
  OnDisable();
}

}  // namespace quadrille
