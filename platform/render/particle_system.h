#pragma once
// CPU particle simulation and drawing.
//
// Rules:
// - Play() starts a cycle from its beginning (bursts fire again); Stop()
//   stops emitting and lets live particles finish, Stop(true) also clears.
// - IsPlaying(): between Play() and Stop(), and for a cycle that does not
//   loop, until its time is over and its last particle is gone.
// - Time only moves in Simulate(); nothing reads the clock.
// - Emission is capped at maxParticles; a burst that does not fit is cut.
#include <cstdint>
#include <vector>

#include "platform/render/affine2.h"
#include "platform/render/particle_system_def.h"

namespace platform {

class Renderer2D;

struct Particle {
  Vec2 position{};  // world or emitter space, see ParticleSystemDef::worldSpace
  Vec2 velocity{};
  float age = 0;
  float lifetime = 1;
  float size = 0.1f;
  float rotation = 0;
  float angularVelocity = 0;
  Color startColor{};
};

class ParticleSystem {
 public:
  explicit ParticleSystem(ParticleSystemDef def = {});

  void Play();
  void Stop(bool clear = false);
  void Clear() { particles_.clear(); }
  // Emits at once, playing or not (capped like everything else).
  void Emit(int count);
  // Advances by dt seconds; `emitter` places emitter space in the world.
  void Simulate(float dt, const Affine2& emitter = {});

  bool IsPlaying() const;
  bool IsEmitting() const { return emitting_; }
  bool IsAlive() const { return emitting_ || !particles_.empty(); }
  float CycleTime() const { return cycleTime_; }
  const std::vector<Particle>& Particles() const { return particles_; }
  int ParticleCount() const { return static_cast<int>(particles_.size()); }

  const ParticleSystemDef& Def() const { return def_; }
  void Def(ParticleSystemDef def);

  Color ColorOf(const Particle& p) const;
  float SizeOf(const Particle& p) const;

  // `emitter` as passed to Simulate (used for local-space particles), tinted.
  void Draw(Renderer2D& renderer, const Affine2& emitter, int64_t sortKey, Color tint = Color::White()) const;

 private:
  float Random01();
  float Range(float low, float high) { return low + (high - low) * Random01(); }
  void Spawn(int count, const Affine2& emitter, float age);

  ParticleSystemDef def_;
  std::vector<Particle> particles_;
  uint64_t rng_ = 0;
  bool playing_ = false;
  bool emitting_ = false;
  float cycleTime_ = 0;
  float rateCarry_ = 0;
  size_t nextBurst_ = 0;
  Affine2 lastEmitter_;
};

}  // namespace platform
