/*
 * Steps a particle effect through time and hands its live particles to the renderer as quads or
 * shapes. Simulate first moves the particles it already has, then walks the emission cycle and
 * spawns new ones already aged for their share of the step, and last drops the expired. Play
 * rewinds the cycle fields that Simulate advances and leaves live particles alone. Random picks
 * come from one generator state seeded in Def, so the order of draws decides what a seed produces.
 */
#include "platform/render/particle_system.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/engine.h"
#include "platform/render/renderer2d.h"

namespace platform {
namespace {

// A system made with no engine about (a bare simulation) and no seed of its
// own: still reproducible, one stream for all of them.
constexpr uint64_t kSeedWithoutEngine = 0x3C6EF372FE94F82Aull;

uint64_t UnchosenSeed() {
  Engine* engine = Engine::CurrentOrNull();
  return engine ? engine->NextSeed() : kSeedWithoutEngine;
}

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.f;

}  // namespace

ParticleSystem::ParticleSystem(ParticleSystemDef def) { Def(std::move(def)); }

void ParticleSystem::Def(ParticleSystemDef def) {
  def_ = std::move(def);
  // Simulate walks the bursts with an index that only moves forward within a cycle, so they must
  // be in time order.
  std::stable_sort(def_.bursts.begin(), def_.bursts.end(),
                   [](const ParticleBurst& a, const ParticleBurst& b) { return a.time < b.time; });
  rng_ = def_.seed ? def_.seed * 0x2545F4914F6CDD1Dull : UnchosenSeed();
  // Zero is a fixed point of the xorshift steps: every later draw would return 0.
  if (rng_ == 0) rng_ = 1;
}

float ParticleSystem::Random01() {
  // xorshift64*: small, fast, and reproducible from a seed in tests.
  rng_ ^= rng_ >> 12;
  rng_ ^= rng_ << 25;
  rng_ ^= rng_ >> 27;
  const uint64_t out = rng_ * 0x2545F4914F6CDD1Dull;
  // The top 24 bits fit a float exactly, so the result stays below 1: at most 16777215 / 16777216.
  return static_cast<float>(out >> 40) / static_cast<float>(1ull << 24);
}

void ParticleSystem::Play() {
  playing_ = true;
  emitting_ = true;
  cycleTime_ = 0;
  rateCarry_ = 0;
  nextBurst_ = 0;
}

void ParticleSystem::Stop(bool clear) {
  playing_ = false;
  emitting_ = false;
  if (clear) particles_.clear();
}

// playing_ stays set when a one-shot cycle runs out, and from then on the live particles decide;
// after Stop this is false even while some remain.
bool ParticleSystem::IsPlaying() const { return playing_ && (emitting_ || !particles_.empty()); }

void ParticleSystem::Emit(int count) { Spawn(count, lastEmitter_, 0); }

void ParticleSystem::Spawn(int count, const Affine2& emitter, float age) {
  const int room = std::max(0, def_.maxParticles - static_cast<int>(particles_.size()));
  count = std::min(count, room);
  const float emitterAngle = std::atan2(emitter.b, emitter.a);
  for (int i = 0; i < count; ++i) {
    Particle p;
    const float angle = (def_.directionDegrees + (Random01() - 0.5f) * def_.spreadDegrees) * kDegToRad;
    const float speed = Range(def_.speedMin, def_.speedMax);
    Vec2 offset;
    if (def_.spawnRadius > 0) {
      // The square root spreads particles evenly over the area: a draw of 0.25 gives half the
      // radius, a circle with a quarter of the area.
      const float r = def_.spawnRadius * std::sqrt(Random01());
      const float a = Random01() * 2 * std::numbers::pi_v<float>;
      offset = {r * std::cos(a), r * std::sin(a)};
    }
    if (def_.worldSpace) {
      p.position = emitter.Apply(offset);
      const float worldAngle = angle + emitterAngle;
      p.velocity = {std::cos(worldAngle) * speed, std::sin(worldAngle) * speed};
    } else {
      p.position = offset;
      p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
    }
    // ColorOf and SizeOf divide by the lifetime, so it must stay above zero.
    p.lifetime = std::max(1e-3f, Range(def_.lifetimeMin, def_.lifetimeMax));
    p.size = Range(def_.sizeMin, def_.sizeMax);
    p.rotation = Range(def_.rotationMin, def_.rotationMax);
    p.angularVelocity = Range(def_.angularVelocityMin, def_.angularVelocityMax);
    if (!def_.startColors.empty()) {
      const size_t pick = std::min(def_.startColors.size() - 1,
                                   static_cast<size_t>(Random01() * static_cast<float>(def_.startColors.size())));
      p.startColor = def_.startColors[pick];
    }
    if (age > 0) {
      p.age = age;
      p.position = p.position + p.velocity * age;
      p.rotation += p.angularVelocity * age;
    }
    particles_.push_back(p);
  }
}

void ParticleSystem::Simulate(float dt, const Affine2& emitter) {
  lastEmitter_ = emitter;
  // Phrased so that NaN becomes 0 too, not just negative steps. A zero step still fires bursts
  // that are due.
  if (!(dt > 0)) dt = 0;

  // Clamped so strong drag stops a particle instead of reversing it: drag 5 over 0.5 s would give
  // -1.5.
  const float damping = std::max(0.f, 1.f - def_.drag * dt);
  for (Particle& p : particles_) {
    p.velocity = (p.velocity + def_.gravity * dt) * damping;
    p.position = p.position + p.velocity * dt;
    p.rotation += p.angularVelocity * dt;
    p.age += dt;
  }

  if (emitting_) {
    const float duration = def_.duration > 0 ? def_.duration : 1e-3f;
    float remaining = dt;
    // Walks the cycle, firing bursts as their time is reached; a long step
    // can cross several looping cycles. Particles born inside the step are
    // aged by the part of the step after their birth.
    for (int guard = 0; guard < 1000; ++guard) {
      // Each pass covers the step up to the cycle's end at most. With duration 1, cycleTime_ 0.9
      // and dt 0.3, a looping effect takes a pass of 0.1, wraps, then one of 0.2.
      const float end = std::min(duration, cycleTime_ + remaining);
      const float span = end - cycleTime_;
      // The fraction carries over, so low rates still emit at short steps. At 10 per second a step
      // of 0.25 gives 2.5: two particles, aged 0.1875 and 0.0625, and 0.5 kept.
      rateCarry_ += def_.ratePerSecond * span;
      const int fromRate = static_cast<int>(rateCarry_);
      rateCarry_ -= static_cast<float>(fromRate);
      for (int i = 0; i < fromRate; ++i)
        Spawn(1, emitter, remaining - span * (static_cast<float>(i) + 0.5f) / static_cast<float>(fromRate));
      while (nextBurst_ < def_.bursts.size() && def_.bursts[nextBurst_].time <= end) {
        const float birth = std::max(def_.bursts[nextBurst_].time, cycleTime_);
        Spawn(def_.bursts[nextBurst_].count, emitter, remaining - (birth - cycleTime_));
        ++nextBurst_;
      }
      remaining -= span;
      cycleTime_ = end;
      if (cycleTime_ < duration) break;
      if (!def_.loop) {
        emitting_ = false;
        break;
      }
      cycleTime_ = 0;
      nextBurst_ = 0;
      if (remaining <= 0) break;
    }
  }
  // Runs after emission because a particle born early in a long step may already have outlived its
  // lifetime.
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

Color ParticleSystem::ColorOf(const Particle& p) const {
  const Color life = def_.colorOverLife.Evaluate(Clamp01(p.age / p.lifetime));
  const Color& s = p.startColor;
  return {s.r * life.r, s.g * life.g, s.b * life.b, s.a * life.a};
}

float ParticleSystem::SizeOf(const Particle& p) const {
  return p.size * Lerp(1.f, def_.sizeAtEnd, Clamp01(p.age / p.lifetime));
}

void ParticleSystem::Draw(Renderer2D& renderer, const Affine2& emitter, int64_t sortKey, Color tint) const {
  const BlendMode blend = def_.additive ? BlendMode::Additive : BlendMode::Alpha;
  for (const Particle& p : particles_) {
    const Vec2 at = def_.worldSpace ? p.position : emitter.Apply(p.position);
    const float size = SizeOf(p);
    Color c = ColorOf(p);
    c = {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a};
    const Affine2 transform = Affine2::TRS(at, p.rotation, {1, 1});
    // The Texture shape without a texture falls through to the branch below and is drawn as a
    // RoundedRect, like Square.
    if (def_.shape == ParticleShape::Texture && def_.texture) {
      QuadDraw quad;
      quad.transform = transform;
      quad.size = {size, size};
      quad.texture = def_.texture;
      quad.color = c;
      quad.sortKey = sortKey;
      quad.blend = blend;
      renderer.Draw(quad);
    } else {
      ShapeDraw shape;
      shape.transform = transform;
      shape.size = {size, size};
      shape.kind = def_.shape == ParticleShape::Circle ? ShapeKind::Ellipse : ShapeKind::RoundedRect;
      shape.color = c;
      shape.sortKey = sortKey;
      shape.blend = blend;
      renderer.Draw(shape);
    }
  }
}

}  // namespace platform
