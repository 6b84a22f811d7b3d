/*
 * Recycles scene objects through per-name queues of handles: a return appends at the back, a
 * request takes from the front and falls back to instantiating once the queue runs dry. The name
 * is the only link between the two directions, so an object renamed while in use goes back to a
 * different queue from the one it came from.
 */
#include "core/object_pooling.h"

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/log/log.h"

platform::GameObject* ObjectPooling::GetObject(platform::Template* source) {
  if (!source) {
    platform::Log::Error("pool: asked for an object of a missing template");
    return nullptr;
  }
  auto it = objectsPool.find(source->Name());
  if (it != objectsPool.end()) {
    auto& queue = it->second;
    while (!queue.empty()) {
      platform::Handle<platform::GameObject> pooled = queue.front();
      // Taken out before the check, so a stale entry is dropped for good and a live object is no
      // longer queued once the caller has it.
      queue.pop_front();
      // Pooled objects die with their scene (or are destroyed by their
      // owners); such an entry is only a stale handle.
      platform::GameObject* object = pooled.Get();
      if (!object || object->IsDestroyPending()) continue;
      object->SetActive(true);
      return object;
    }
  }
  return CreateNewObject(source);
}

platform::GameObject* ObjectPooling::CreateNewObject(platform::Template* source) {
  if (!source) {
    platform::Log::Error("pool: cannot instantiate a missing template");
    return nullptr;
  }
  platform::GameObject* made = platform::Engine::Current().GetResources().Instantiate(*source);
  if (made) made->Name(source->Name());
  return made;
}

void ObjectPooling::ReturnGameObject(platform::GameObject* object) {
  if (!object) return;
  objectsPool[object->Name()].emplace_back(object);
  object->SetActive(false);
}

void ObjectPooling::ClearObject(const platform::GameObject* object) {
  if (object) ClearQueue(object->Name());
}

void ObjectPooling::ClearObject(const platform::Template* source) {
  if (source) ClearQueue(source->Name());
}

// Erasing the entry makes HasQueue false again; a queue merely drained by GetObject stays in the
// map and counts as present with size 0.
void ObjectPooling::ClearQueue(const std::string& name) { objectsPool.erase(name); }

size_t ObjectPooling::QueuedCount(const std::string& name) const {
  auto it = objectsPool.find(name);
  return it == objectsPool.end() ? 0 : it->second.size();
}

void ReturnToppingsToPool(platform::GameObject* holder) {
  if (!holder) return;
  // Pieces already in the pool stay where they were returned; queuing them
  // again would hand one piece out twice.
  std::vector<platform::GameObject*> active;
  // ReturnGameObject clears the very flag tested here, so a second call finds nothing to return.
  for (size_t i = 0; i < holder->ChildCount(); ++i)
    if (platform::GameObject* child = holder->Child(i); child->ActiveSelf()) active.push_back(child);
  for (platform::GameObject* piece : active) ObjectPooling::Instance().ReturnGameObject(piece);
}
