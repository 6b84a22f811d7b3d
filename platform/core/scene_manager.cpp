/*
 * Accepts a request for a registered scene by storing its name; a second request before the switch
 * replaces the first.
 */
#include "platform/core/scene_manager.h"

#include "platform/log/log.h"

namespace platform {

bool SceneManager::LoadSceneAsync(const std::string& name) {
  if (!Has(name)) {
    Log::Error("scenes: no scene named '", name, "' is registered");
    return false;
  }
  pending_ = name;
  return true;
}

}  // namespace platform
