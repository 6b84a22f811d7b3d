/*
 * Finds the bridge among the current engine's systems, or gives nullptr when there is no engine.
 */
#include "platform/device/android_bridge.h"

#include "platform/core/engine.h"

namespace platform {

AndroidBridge* AndroidBridge::Find() {
  Engine* engine = Engine::CurrentOrNull();
  return engine ? engine->GetSystem<AndroidBridge>() : nullptr;
}

}  // namespace platform
