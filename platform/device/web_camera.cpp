/*
 * Finds the camera system of the current engine, if there is one.
 */
#include "platform/device/web_camera.h"

#include "platform/core/engine.h"

namespace platform {

WebCamera* WebCamera::Find() {
  Engine* engine = Engine::CurrentOrNull();
  return engine ? engine->GetSystem<WebCamera>() : nullptr;
}

}  // namespace platform
