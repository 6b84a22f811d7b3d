/*
 * Converts between local and world placement by recursing up the parent chain. Going outward, each
 * level applies scale, then rotation, then position; going inward, the outermost parent is undone
 * first and the steps run in reverse. World setters store the local value that yields the
 * requested world value under the present parent.
 */
#include "platform/core/transform.h"

#include <cmath>
#include <numbers>

#include "platform/core/game_object.h"

namespace platform {
namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.f;

Vec3 Rotate(Vec3 p, float degrees) {
  const float c = std::cos(degrees * kDegToRad), s = std::sin(degrees * kDegToRad);
  return {p.x * c - p.y * s, p.x * s + p.y * c, p.z};
}

const Transform* ParentTransform(const Transform& t) {
  const GameObject* parent = t.Owner().Parent();
  return parent ? &parent->GetTransform() : nullptr;
}

}  // namespace

Vec3 Transform::TransformPoint(Vec3 local) const {
  // Scale must come before rotation: with scale 2, rotation 90 and position (10, 0), local (1, 0)
  // becomes (2, 0), then (0, 2), then (10, 2).
  Vec3 scaled{local.x * localScale_.x, local.y * localScale_.y, local.z * localScale_.z};
  Vec3 p = Rotate(scaled, localRotation_) + localPosition_;
  const Transform* parent = ParentTransform(*this);
  return parent ? parent->TransformPoint(p) : p;
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
  const Transform* parent = ParentTransform(*this);
  Vec3 p = parent ? parent->InverseTransformPoint(world) : world;
  p = Rotate(p - localPosition_, -localRotation_);
  // An axis scaled to zero cannot be inverted, so it yields 0 instead of infinity or NaN.
  auto safeDiv = [](float a, float b) { return b == 0 ? 0.f : a / b; };
  return {safeDiv(p.x, localScale_.x), safeDiv(p.y, localScale_.y), safeDiv(p.z, localScale_.z)};
}

Vec3 Transform::Position() const {
  const Transform* parent = ParentTransform(*this);
  return parent ? parent->TransformPoint(localPosition_) : localPosition_;
}

void Transform::Position(Vec3 world) {
  const Transform* parent = ParentTransform(*this);
  localPosition_ = parent ? parent->InverseTransformPoint(world) : world;
}

float Transform::Rotation() const {
  const Transform* parent = ParentTransform(*this);
  return localRotation_ + (parent ? parent->Rotation() : 0.f);
}

void Transform::Rotation(float worldDegrees) {
  const Transform* parent = ParentTransform(*this);
  // Under a parent at 30 degrees, a world rotation of 90 is stored as 60.
  localRotation_ = worldDegrees - (parent ? parent->Rotation() : 0.f);
}

Vec3 Transform::LossyScale() const {
  const Transform* parent = ParentTransform(*this);
  if (!parent) return localScale_;
  Vec3 ps = parent->LossyScale();
  return {localScale_.x * ps.x, localScale_.y * ps.y, localScale_.z * ps.z};
}

}  // namespace platform
