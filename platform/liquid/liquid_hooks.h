#pragma once
// The two hooks through which the game hears of drops, and the gate of the
// completion callback. The game installs them once (LiquidSystem::Hooks);
// every spawner of the engine reports through them.
#include <functional>

namespace platform {

class LiquidDrop;

struct LiquidHooks {
  // Every emitted drop, right after it is placed (the gameplay counts drops in the cup).
  std::function<void(LiquidDrop&)> dropEmitted;
  // Every drop whose lifetime runs out, once, just before it is deactivated.
  // Drops deactivated any other way (restore, Deactivate) are not reported.
  std::function<void(LiquidDrop&)> dropExpired;
  // Whether a completion callback may run now; unset means always. The game
  // lets it run only while it replays a drink.
  std::function<bool()> callbackAllowed;
};

}  // namespace platform
