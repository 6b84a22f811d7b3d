/*
 * Keeps the engine's list of spawners, ticks them at the start of each frame and gathers their
 * live drops for drawing. The list holds plain pointers, so a spawner must be unregistered before
 * it goes away.
 */
#include "platform/liquid/liquid_system.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/liquid/drop_spawner.h"
#include "platform/liquid/liquid_drop.h"
#include "platform/physics/rigidbody2d.h"

namespace platform {

LiquidSystem& LiquidSystem::Install(Engine& engine) {
  // A second install returns the system already there, so its hooks and spawners survive.
  if (auto* system = engine.GetSystem<LiquidSystem>()) return *system;
  return *engine.AddSystem(std::make_unique<LiquidSystem>());
}

LiquidSystem& LiquidSystem::Get() { return Install(Engine::Current()); }

LiquidSystem* LiquidSystem::Find() {
  Engine* engine = Engine::CurrentOrNull();
  return engine ? engine->GetSystem<LiquidSystem>() : nullptr;
}

void LiquidSystem::Register(DropSpawner& spawner) {
  // Registering twice has no effect; a double entry would tick the spawner twice a frame.
  if (std::find(spawners_.begin(), spawners_.end(), &spawner) == spawners_.end()) spawners_.push_back(&spawner);
}

void LiquidSystem::Unregister(DropSpawner& spawner) { std::erase(spawners_, &spawner); }

void LiquidSystem::FrameBegin() {
  Engine* engine = Engine::CurrentOrNull();
  if (!engine) return;
  const float dt = engine->GetTime().DeltaTime();
  // A hook may make or destroy spawners; walk a copy and skip the gone.
  const std::vector<DropSpawner*> spawners = spawners_;
  // Looking the pointer up in the current list comes before any use of it, because an earlier tick
  // may have destroyed that spawner. One added during the loop waits for the next frame.
  for (DropSpawner* s : spawners)
    if (std::find(spawners_.begin(), spawners_.end(), s) != spawners_.end()) s->Tick(dt);
}

float LiquidSystem::CollectDrops(std::vector<MetaballDrop>& out, LayerMask mask) const {
  // Starts at the top so the first spawner with visible drops lowers it: cut-offs 0.6 and 0.4 give
  // 0.4. A spawner whose drops are all gone or masked out has no say.
  float cutoff = 1;
  bool any = false;
  for (const DropSpawner* s : spawners_) {
    bool has = false;
    for (const Handle<LiquidDrop>& h : s->places_) {
      const LiquidDrop* d = h.Get();
      if (!d || !d->IsLive() || !MaskHasLayer(mask, d->Owner()->Layer())) continue;
      const Rigidbody2D* body = d->Body();
      const Vec2 p = body ? body->Position() : d->GetTransform().Position().xy();
      out.push_back({p, d->BlobRadius(), d->FillColor()});
      has = true;
    }
    if (has) {
      cutoff = std::min(cutoff, s->AlphaCutoff());
      any = true;
    }
  }
  return any ? cutoff : 0.6f;
}

}  // namespace platform
