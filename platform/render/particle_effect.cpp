/*
 * Ties a particle system to a scene object's callbacks: Awake may start it, Update advances it and
 * Draw submits it.
 */
#include "platform/render/particle_effect.h"

#include "platform/core/engine.h"
#include "platform/render/world_matrix.h"

namespace platform {

// The zero-length step stores the emitter matrix for later Emit calls and fires bursts due at time
// 0.
void ParticleEffect::Awake() {
  if (playOnAwake_) system_.Play();
  // Emission starts where the object is, even before the first Update.
  system_.Simulate(0, WorldMatrix(GetTransform()));
}

void ParticleEffect::Update() {
  const Time& time = Engine::Current().GetTime();
  system_.Simulate(unscaledTime_ ? time.UnscaledDeltaTime() : time.DeltaTime(), WorldMatrix(GetTransform()));
}

void ParticleEffect::Draw(Renderer2D& renderer, const DrawContext& context) {
  if (system_.ParticleCount() == 0) return;
  system_.Draw(renderer, context.world, context.sortKey, tint_);
}

}  // namespace platform
