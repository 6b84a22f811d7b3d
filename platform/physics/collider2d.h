#pragma once
// Base of the 2-D colliders: the shapes of the nearest Rigidbody2D on the
// object or above it, or, without one, of a static body of their own that
// follows the object's transform.
//
// Rules:
// - The shape is in the owner's local space: the owner's position, rotation
//   and scale (and, for a child of a body, its place under the body) are
//   applied when the shape is built.
// - Shapes are (re)built before the next physics step or query after the
//   collider is enabled, changed, or moved to another body.
// - A trigger reports OnTriggerEnter2D / OnTriggerExit2D and pushes nothing;
//   a solid collider reports OnCollisionEnter2D.
// - The physics layer is the owner's GameObject layer; a changed layer takes
//   effect at the next step.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math_types.h"

class b2Body;
class b2Fixture;

namespace platform {

class PhysicsSystem;
class Rigidbody2D;
struct ColliderGeometry;

class Collider2D : public Component {
 public:
  ~Collider2D() override;

  bool IsTrigger() const { return isTrigger_; }
  void IsTrigger(bool trigger);
  Vec2 Offset() const { return offset_; }
  void Offset(Vec2 offset);
  float Density() const { return density_; }
  void Density(float density);
  float Friction() const { return friction_; }
  void Friction(float friction);
  float Bounciness() const { return bounciness_; }
  void Bounciness(float bounciness);

  // The body this collider is a shape of; nullptr without a Rigidbody2D.
  Rigidbody2D* AttachedRigidbody() const;
  bool CompareTag(const std::string& tag) const;
  // Has live shapes in the world.
  bool IsAttached() const { return !fixtures_.empty(); }
  // World-space bounds of the shapes; empty until attached.
  Rect Bounds() const;
  // Layer the collider last filtered with.
  int PhysicsLayer() const { return layer_; }

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 protected:
  Collider2D() = default;
  // The shape in the owner's local space, before the offset is applied.
  virtual void AppendGeometry(ColliderGeometry& out) const = 0;
  // Subclasses call this when their shape changes.
  void ShapeChanged();

 private:
  friend class PhysicsSystem;

  PhysicsSystem* System() const;

  bool isTrigger_ = false;
  Vec2 offset_;
  float density_ = 1;
  float friction_ = 0.4f;
  float bounciness_ = 0;

  mutable PhysicsSystem* system_ = nullptr;
  std::vector<b2Fixture*> fixtures_;
  b2Body* body_ = nullptr;     // the body the fixtures are on
  b2Body* ownBody_ = nullptr;  // the static body made for a collider without a Rigidbody2D
  Rigidbody2D* attached_ = nullptr;
  int layer_ = 0;
  bool pending_ = false;
  bool shapeDirty_ = true;
  bool warnedShape_ = false;
  size_t registryIndex_ = static_cast<size_t>(-1);
  // What the shape was built from, to notice moves and re-parenting.
  const GameObject* builtParent_ = nullptr;
  Vec3 builtLocalPosition_;
  float builtLocalRotation_ = 0;
  Vec3 builtLocalScale_;
  Vec2 pushedPosition_;
  float pushedRotation_ = 0;
};

}  // namespace platform
