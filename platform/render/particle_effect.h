#pragma once
// A particle effect on a scene object: sparkles, fireworks, bubbles.
// Simulated in Update on the engine's scaled clock (or real time), emitted
// from the object's world position and rotation, drawn by the cameras.
//
// Rules:
// - With playOnAwake the effect starts when its object first becomes active.
// - Deactivating the object pauses the effect; Stop() ends emission and
//   lets live particles finish, Stop(true) also clears them.
#include "platform/render/drawable.h"
#include "platform/render/particle_system.h"

namespace platform {

class ParticleEffect : public Drawable {
 public:
  explicit ParticleEffect(ParticleSystemDef def = {}, bool playOnAwake = true)
      : system_(std::move(def)), playOnAwake_(playOnAwake) {}

  void Play() { system_.Play(); }
  void Stop(bool clear = false) { system_.Stop(clear); }
  void Clear() { system_.Clear(); }
  void Emit(int count) { system_.Emit(count); }
  bool IsPlaying() const { return system_.IsPlaying(); }
  bool IsAlive() const { return system_.IsAlive(); }
  int ParticleCount() const { return system_.ParticleCount(); }

  ParticleSystem& Particles() { return system_; }
  const ParticleSystem& Particles() const { return system_; }
  bool UseUnscaledTime() const { return unscaledTime_; }
  void UseUnscaledTime(bool unscaled) { unscaledTime_ = unscaled; }
  Color Tint() const { return tint_; }
  void Tint(Color tint) { tint_ = tint; }

  void Awake() override;
  void Update() override;
  void Draw(Renderer2D& renderer, const DrawContext& context) override;
  void ApplyAlpha(float alpha) override { tint_.a = alpha; }

 private:
  ParticleSystem system_;
  bool playOnAwake_ = true;
  bool unscaledTime_ = false;
  Color tint_ = Color::White();
};

}  // namespace platform
