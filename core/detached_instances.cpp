#include "core/detached_instances.h"

#include "platform/core/engine.h"
#include "platform/core/game_object.h"

namespace Scrips::GameManagement {
namespace {

constexpr const char* kKeeperName = "~DetachedInstances";

}  // namespace

DetachedInstances& DetachedInstances::Current() {
  // Looked up in the current engine every time: tests nest engines, and a
  // keeper of another engine must not be used.
  platform::GameObject& holder = platform::Engine::Current().PrototypeHolder();
  platform::GameObject* object = holder.FindChild(kKeeperName);
  if (!object) object = platform::GameObject::Create(kKeeperName, &holder);
  if (auto* keeper = object->GetComponent<DetachedInstances>()) return *keeper;
  return *object->AddComponent<DetachedInstances>();
}

void DetachedInstances::Keep(std::type_index type, std::unique_ptr<platform::Component> instance) {
  // The old one is freed after the new one is in place.
  std::unique_ptr<platform::Component> previous = std::move(kept_[type]);
  kept_[type] = std::move(instance);
}

}  // namespace Scrips::GameManagement
