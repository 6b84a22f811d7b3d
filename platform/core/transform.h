#pragma once
// Placement of a scene object: local position, rotation about z (degrees) and
// scale, relative to the parent object. World values are derived on demand by
// walking the parent chain, so there is no cache to keep in step.
#include "platform/core/math_types.h"

namespace platform {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}

  Vec3 LocalPosition() const { return localPosition_; }
  void LocalPosition(Vec3 p) { localPosition_ = p; }
  float LocalRotation() const { return localRotation_; }
  void LocalRotation(float degrees) { localRotation_ = degrees; }
  Vec3 LocalScale() const { return localScale_; }
  void LocalScale(Vec3 s) { localScale_ = s; }

  Vec3 Position() const;
  void Position(Vec3 world);
  float Rotation() const;
  void Rotation(float worldDegrees);
  Vec3 LossyScale() const;

  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;

  GameObject& Owner() const { return owner_; }

 private:
  GameObject& owner_;
  Vec3 localPosition_{};
  float localRotation_ = 0;
  Vec3 localScale_{1, 1, 1};
};

}  // namespace platform
