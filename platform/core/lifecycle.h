#pragma once
// Internal to the core: brings components' callbacks in line with the state
// of their objects, and tears objects down. Not for game code.
namespace platform {

class Component;
class GameObject;

class Lifecycle {
 public:
  // Runs whatever of Awake / OnEnable / OnDisable is due for one component.
  static void Sync(Component& component);
  // The same for every component of an object and its descendants, parent first.
  static void SyncSubtree(GameObject& root);
  // Runs OnDisable and OnDestroy for the subtree, then frees it.
  static void DestroyNow(GameObject& object);
  static void DestroyComponentNow(Component& component);
  // Stops the component's routines and cancels its timed calls.
  static void StopScheduled(Component& component);
};

}  // namespace platform
