#pragma once
// Internal to the physics library: conversions between the scene's units and
// Box2D's.
//
// Box2D is tuned for bodies 0.1 to 10 metres across: its contact margins,
// slop and sleep limits are fixed in metres. The cup's drops are 0.1 scene
// units across, so the world runs at kMetresPerUnit metres per scene unit;
// at 1:1 every drop would keep contacts with some forty neighbours. The
// price is Box2D's speed limit of 2 m per step, which becomes 0.4 units per
// step (20 units a second at 50 steps a second): faster than anything in
// the game moves.
//
// Lengths, points, velocities and accelerations scale by k; Box2D masses
// (density x area) by k^2, forces and impulses by k^3, torques by k^4.
// Angles are radians in Box2D and degrees in the scene; directions and
// fractions do not scale.
#include <numbers>

#include <box2d/box2d.h>

#include "platform/core/math_types.h"

namespace platform::b2 {

inline constexpr float kMetresPerUnit = 5.f;
inline constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180.f;

inline b2Vec2 ToB2(Vec2 v) { return {v.x * kMetresPerUnit, v.y * kMetresPerUnit}; }
inline Vec2 FromB2(const b2Vec2& v) { return {v.x / kMetresPerUnit, v.y / kMetresPerUnit}; }
inline float LengthToB2(float units) { return units * kMetresPerUnit; }
inline float LengthFromB2(float metres) { return metres / kMetresPerUnit; }
inline Vec2 DirectionFromB2(const b2Vec2& v) { return {v.x, v.y}; }
inline float MassFromB2(float mass) { return mass / (kMetresPerUnit * kMetresPerUnit); }
inline b2Vec2 ForceToB2(Vec2 f) {
  constexpr float k3 = kMetresPerUnit * kMetresPerUnit * kMetresPerUnit;
  return {f.x * k3, f.y * k3};
}
inline float TorqueToB2(float t) { return t * kMetresPerUnit * kMetresPerUnit * kMetresPerUnit * kMetresPerUnit; }
inline float ToRadians(float degrees) { return degrees * kRadiansPerDegree; }
inline float ToDegrees(float radians) { return radians / kRadiansPerDegree; }

}  // namespace platform::b2
