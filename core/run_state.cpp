#include "core/run_state.h"

#include <atomic>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"

namespace Scrips::GameManagement {
namespace {

constexpr const char* kKeeperName = "~RunState";

}  // namespace

size_t RunState::NextIndex() {
  static std::atomic<size_t> next{0};
  return next++;
}

RunState* RunState::Current(bool make) {
  platform::Engine* engine = platform::Engine::CurrentOrNull();
  if (!engine) return nullptr;
  // Looked up once per engine: Instance() calls come here every frame. A
  // keeper of an engine that is gone reads as empty, whatever the address
  // of the engine that follows.
  static platform::Engine* lastEngine = nullptr;
  static platform::Handle<RunState> lastKeeper;
  if (engine == lastEngine)
    if (RunState* keeper = lastKeeper.Get()) return keeper;
  platform::GameObject& holder = engine->PrototypeHolder();
  platform::GameObject* object = holder.FindChild(kKeeperName);
  if (!object && !make) return nullptr;
  if (!object) object = platform::GameObject::Create(kKeeperName, &holder);
  RunState* keeper = object->GetComponent<RunState>();
  if (!keeper && !make) return nullptr;
  if (!keeper) keeper = object->AddComponent<RunState>();
  lastEngine = engine;
  lastKeeper = keeper;
  return keeper;
}

RunState::~RunState() {
  // One at a time, from the last made, while the list stays whole: a value
  // may still reach the run's state as it goes (a detached instance's
  // teardown, say).
  for (size_t i = values_.size(); i-- > 0;) {
    std::shared_ptr<void> going = std::move(values_[i]);
    going.reset();
  }
}

std::shared_ptr<void>& RunState::Value(size_t index) {
  if (index >= values_.size()) values_.resize(index + 1);
  return values_[index];
}

}  // namespace Scrips::GameManagement
