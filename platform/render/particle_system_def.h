#pragma once
// Settings of a particle effect: how particles are emitted, how they move
// and how they look over their life. Plain values, so effects can be built
// in code or read from content files.
#include <cstdint>
#include <vector>

#include "platform/core/math_types.h"
#include "platform/render/color_gradient.h"

namespace platform {

class Texture;

struct ParticleBurst {
  float time = 0;  // seconds into the cycle
  int count = 10;
};

enum class ParticleShape { Circle, Square, Texture };

struct ParticleSystemDef {
  float duration = 1;       // one emission cycle in seconds
  bool loop = false;        // repeat cycles (and their bursts) until stopped
  float ratePerSecond = 0;  // continuous emission during a cycle
  std::vector<ParticleBurst> bursts{};
  int maxParticles = 200;

  float lifetimeMin = 1, lifetimeMax = 1;
  float speedMin = 1, speedMax = 2;  // world units per second
  float sizeMin = 0.1f, sizeMax = 0.2f;
  float sizeAtEnd = 1;                                   // size multiplier at the end of life (1: constant)
  float rotationMin = 0, rotationMax = 0;                // degrees
  float angularVelocityMin = 0, angularVelocityMax = 0;  // degrees per second
  // Emission direction (degrees, 90 = up) and the full cone width around it.
  float directionDegrees = 90;
  float spreadDegrees = 360;
  float spawnRadius = 0;  // particles start anywhere in this circle
  Vec2 gravity{0, 0};     // world units per second squared
  float drag = 0;         // fraction of velocity lost per second

  // A random pick per particle (white if empty), times colour over life.
  std::vector<Color> startColors{};
  ColorGradient colorOverLife = ColorGradient::Fade(Color::White(), {1, 1, 1, 0});

  ParticleShape shape = ParticleShape::Circle;
  const Texture* texture = nullptr;  // for ParticleShape::Texture; must outlive the system
  bool additive = false;
  // World space: live particles stay where they were emitted when the
  // emitter moves (sparkles, smoke). Local: they move with it.
  bool worldSpace = true;
  uint32_t seed = 0;  // 0: a different sequence for every system of a run, the same ones in every run
};

}  // namespace platform
