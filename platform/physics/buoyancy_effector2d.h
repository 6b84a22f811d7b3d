#pragma once
// A body of liquid for floating things: every dynamic body that overlaps the
// trigger collider on the same object and lies (partly) below the surface is
// pushed against gravity in proportion to how deep it is in, slowed by the
// liquid's drag, and carried by the flow.
//
// Rules:
// - The area is the first trigger Collider2D on the effector's object; with
//   none the effector does nothing (logged once).
// - The surface is a horizontal line `SurfaceLevel` above the object's world
//   position, so moving the object moves the surface.
// - Activate and deactivate it with the object or Enabled(); changing a
//   value or moving the object wakes the bodies in it.
// - Only bodies whose collider layers are in `ColliderMask` are affected.
#include "platform/core/component.h"
#include "platform/core/math_types.h"
#include "platform/physics/layer_mask.h"

class b2Body;
struct b2Vec2;

namespace platform {

class PhysicsSystem;
class Collider2D;

class BuoyancyEffector2D final : public Component {
 public:
  float SurfaceLevel() const { return surfaceLevel_; }
  void SurfaceLevel(float level);
  // Mass per unit area of the liquid; a body lighter than this floats.
  float Density() const { return density_; }
  void Density(float density);
  float LinearDrag() const { return linearDrag_; }
  void LinearDrag(float drag);
  float AngularDrag() const { return angularDrag_; }
  void AngularDrag(float drag);
  // Direction of the flow in degrees (0 = +x) and its force.
  float FlowAngle() const { return flowAngle_; }
  void FlowAngle(float degrees);
  float FlowMagnitude() const { return flowMagnitude_; }
  void FlowMagnitude(float magnitude);
  LayerMask ColliderMask() const { return colliderMask_; }
  void ColliderMask(LayerMask mask);

  // World y of the surface.
  float SurfaceY() const;
  // The trigger collider that is the liquid's area, or nullptr.
  Collider2D* Area() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsSystem;
  void Changed() { wakePending_ = true; }
  // One step's push on a body in the area, in Box2D's units (surface y and gravity too).
  void Push(b2Body& body, float surfaceY, const b2Vec2& gravity) const;

  float surfaceLevel_ = 0;
  float density_ = 2;
  float linearDrag_ = 1;
  float angularDrag_ = 1;
  float flowAngle_ = 0;
  float flowMagnitude_ = 0;
  LayerMask colliderMask_ = kAllLayers;

  PhysicsSystem* system_ = nullptr;
  size_t registryIndex_ = static_cast<size_t>(-1);
  bool wakePending_ = true;
  bool warnedNoArea_ = false;
};

}  // namespace platform
