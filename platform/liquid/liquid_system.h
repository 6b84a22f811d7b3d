#pragma once
// The liquid kit's engine service: the game's drop hooks, every spawner of
// the engine, the lifetime clock of their drops, and the list of drops the
// metaball pass draws.
//
// Rules:
// - The app installs the system at start (Install); Get() installs it on
//   first use too, which suits tests but is not safe from inside another
//   system's hook (see PhysicsSystem).
// - At the start of each frame every live drop's lifetime goes down by the
//   frame's scaled time; a drop at zero calls the expiry hook, then goes.
// - Main thread only.
#include <vector>

#include "platform/core/system.h"
#include "platform/liquid/liquid_hooks.h"
#include "platform/liquid/metaball_drop.h"
#include "platform/physics/layer_mask.h"

namespace platform {

class DropSpawner;
class Engine;

class LiquidSystem final : public System {
 public:
  static LiquidSystem& Install(Engine& engine);
  static LiquidSystem& Get();
  static LiquidSystem* Find();

  const LiquidHooks& Hooks() const { return hooks_; }
  void Hooks(LiquidHooks hooks) { hooks_ = std::move(hooks); }

  // Appends the live drops of every spawner whose drops are on a layer of
  // `mask`; returns the alpha cut-off to draw them with (the lowest among
  // the spawners that have drops, or 0.6 when there are none).
  float CollectDrops(std::vector<MetaballDrop>& out, LayerMask mask = kAllLayers) const;
  int SpawnerCount() const { return static_cast<int>(spawners_.size()); }

  void FrameBegin() override;

 private:
  friend class DropSpawner;
  void Register(DropSpawner& spawner);
  void Unregister(DropSpawner& spawner);

  LiquidHooks hooks_;
  std::vector<DropSpawner*> spawners_;
};

}  // namespace platform
