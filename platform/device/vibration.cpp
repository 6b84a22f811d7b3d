/*
 * Filters requests in Vibrate so that Buzz gets only positive durations while the switch is on.
 * The switch is read on each call, so a change counts immediately.
 */
#include "platform/device/vibration.h"

#include "platform/core/engine.h"

namespace platform {

Vibration* Vibration::Find() {
  Engine* engine = Engine::CurrentOrNull();
  return engine ? engine->GetSystem<Vibration>() : nullptr;
}

bool Vibration::EnabledByPlayer(const KeyValueStore& store) {
  return !store.HasKey(kPreferenceKey) || store.GetInt(kPreferenceKey, 0) == 0;
}

void Vibration::Vibrate(int milliseconds) {
  if (milliseconds <= 0 || !EnabledByPlayer(engine_.Store())) return;
  Buzz(milliseconds);
}

}  // namespace platform
