#pragma once
// The object pool: recycles scene objects by name instead of destroying them.
//
// Rules:
// - Every queue is keyed by an object's name at the moment it is returned.
//   CreateNewObject names a new object exactly like its template, so all
//   instances of one template share a queue and GetObject finds them again.
// - The pool never re-parents or moves: the caller places what it gets.
// - Returning an object that is already pooled queues it twice; don't.
// - Pooled objects stay in their scene (inactive) and die with it; the pool
//   only holds handles and passes over the ones that are gone.
// - A detached pool (no pool object in the scene) works the same.
#include <cstddef>
#include <deque>
#include <map>
#include <string>

#include "core/singleton.h"
#include "platform/core/game_object.h"
#include "platform/core/resources.h"

class ObjectPooling : public Scrips::GameManagement::Singleton<ObjectPooling> {
 public:
  // The oldest pooled object of the template's name, made active; or a new one.
  platform::GameObject* GetObject(platform::Template* source);
  // A new instance with no parent, named exactly like the template; its
  // active state is the template's.
  platform::GameObject* CreateNewObject(platform::Template* source);
  // Queues the object under its current name, then makes it inactive. It keeps
  // its parent and position.
  void ReturnGameObject(platform::GameObject* object);
  // Forgets the whole queue of the object's (or template's) name; the objects
  // in it are neither destroyed nor reactivated.
  void ClearObject(const platform::GameObject* object);
  void ClearObject(const platform::Template* source);

  bool HasQueue(const std::string& name) const { return objectsPool.count(name) != 0; }
  size_t QueuedCount(const std::string& name) const;

 private:
  void ClearQueue(const std::string& name);

  std::map<std::string, std::deque<platform::Handle<platform::GameObject>>> objectsPool;
};

// Returns the topping pieces in a cup (the active children of `holder`) to
// the pool.
void ReturnToppingsToPool(platform::GameObject* holder);
