#pragma once
// What a component learns when one of its colliders starts touching another
// (Component::OnCollisionEnter2D), seen from the receiving side.
//
// Pointers are valid for the duration of the callback only; keep a
// Handle<T> if something must be remembered.
#include "platform/core/math_types.h"

namespace platform {

class Collider2D;
class GameObject;
class Rigidbody2D;

struct ContactPoint2D {
  Vec2 point;
  // Points away from the other collider, towards this side.
  Vec2 normal;
};

struct Collision2D {
  Collider2D* collider = nullptr;       // the other collider
  Collider2D* otherCollider = nullptr;  // this side's own collider
  Rigidbody2D* rigidbody = nullptr;     // the other collider's body, or nullptr
  GameObject* gameObject = nullptr;     // the other collider's object
  // The other side's velocity relative to this side, at first contact.
  Vec2 relativeVelocity;
  int contactCount = 0;
  ContactPoint2D contacts[2];
};

}  // namespace platform
