/*
 * Registers a scene whose builder creates one bare object and nothing else.
 */
#include "content/empty_scene.h"

#include "platform/core/game_object.h"

namespace content {

void RegisterEmptyScene(platform::Engine& engine) {
  engine.Scenes().Register("Empty", [](platform::Scene&) { platform::GameObject::Create("Root"); });
}

}  // namespace content
