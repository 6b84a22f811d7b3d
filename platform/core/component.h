#pragma once
// Component: behaviour attached to a GameObject, driven by the engine.
//
// Callback order (docs/LIFECYCLE.md has the full rules and examples):
// - Awake: once, the first time the owner is active in the hierarchy (at once
//   when added to an active object outside construction; at the end of the
//   construction scope for templates and scenes; at first activation for an
//   object that starts inactive). Runs even when the component is disabled.
// - OnEnable: right after Awake, and every time the component becomes active
//   and enabled again. OnDisable is its mirror.
// - Start: once, in the start phase at the beginning of the next frame after
//   the first OnEnable (a component made during frame N starts in frame N+1,
//   before any FixedUpdate or Update of that frame).
// - FixedUpdate every fixed step, Update and LateUpdate every frame, only for
//   started, active and enabled components.
// - OnDestroy: once, when the owner is really destroyed (end of frame), only
//   for components that were awoken. A destroy request stops every other
//   callback at once.
// Routines started by a component stop when its object becomes inactive, when
// a destroy is asked for, or when it is destroyed. Timed calls (Invoke) go on
// while the object is inactive and stop when a destroy is asked for.
#include <functional>
#include <string>

#include "platform/core/object.h"
#include "platform/core/routine.h"

namespace platform {

class GameObject;
class Transform;
class Collider2D;
struct Collision2D;
struct PointerEvent;

class Component : public Object {
 public:
  Component() = default;
  ~Component() override;

  // The owner, or nullptr for a detached component (see Singleton::Instance).
  GameObject* Owner() const { return owner_; }
  Transform& GetTransform() const;

  bool Enabled() const { return enabled_; }
  void Enabled(bool value);
  bool IsActiveAndEnabled() const;
  bool IsAwake() const { return awoken_; }
  bool IsStarted() const { return started_; }
  // Destroy() was asked for this component or its object: no more callbacks
  // except OnDisable / OnDestroy at the end of the frame.
  bool IsDestroyPending() const;

  template <class T>
  T* GetComponent() const;

  // Lifecycle; override what you need.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  // Contacts, delivered after each physics step on the main thread.
  virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
  virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
  virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
  // Pointer presses that hit this object (UI or a collider).
  virtual void OnPointerDown(const PointerEvent& /*event*/) {}
  virtual void OnPointerUp(const PointerEvent& /*event*/) {}

  // Starts a routine: it runs at once up to its first wait. Refused (logged)
  // when the owner is not active.
  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId id);
  void StopAllRoutines();

  // Calls fn after `delay` seconds of scaled time, identified by `name` so it
  // can be cancelled; several calls of one name may be pending.
  void Invoke(const std::string& name, float delay, std::function<void()> fn);
  void CancelInvoke(const std::string& name);
  void CancelInvoke();
  bool IsInvoking(const std::string& name) const;

 private:
  friend class GameObject;
  friend class Engine;
  friend class Lifecycle;

  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool enableCalled_ = false;  // between OnEnable and OnDisable
  bool started_ = false;
  bool startQueued_ = false;
  bool destroyPending_ = false;  // Destroy(component) was asked for
  bool destroyed_ = false;       // OnDestroy has run
  size_t engineIndex_ = static_cast<size_t>(-1);
};

}  // namespace platform

#include "platform/core/game_object.h"

namespace platform {
template <class T>
T* Component::GetComponent() const {
  return owner_ ? owner_->GetComponent<T>() : nullptr;
}
}  // namespace platform
