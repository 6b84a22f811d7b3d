/*
 * Checks a component's state before passing its requests to the current engine's schedulers, with
 * Id() as the key under which its routines and timed calls are later found and stopped. A change
 * of the enabled flag reaches Lifecycle at once, or waits in the engine while a construction scope
 * is open. State queries work without an owner, but GetTransform needs one.
 */
#include "platform/core/component.h"

#include "platform/core/engine.h"
#include "platform/core/lifecycle.h"
#include "platform/log/log.h"

namespace platform {

// The engine lists components by raw pointer, so the slot must be blanked before the memory goes.
// CurrentOrNull lets a component die with no engine running, where Current would abort.
Component::~Component() {
  if (Engine* engine = Engine::CurrentOrNull()) engine->UnregisterComponent(*this);
}

Transform& Component::GetTransform() const { return owner_->GetTransform(); }

void Component::Enabled(bool value) {
  if (enabled_ == value) return;
  enabled_ = value;
  if (!owner_) return;
  // Inside a construction scope the callbacks wait for the scope to close,
  // even for an object that was built before the scope opened.
  Engine& engine = Engine::Current();
  if (engine.Constructing())
    engine.NoteConstructed(*owner_);
  else
    Lifecycle::Sync(*this);
}

bool Component::IsActiveAndEnabled() const {
  return owner_ && enabled_ && !destroyed_ && !destroyPending_ && owner_->ActiveInHierarchy() &&
         !owner_->IsDestroyPending();
}

bool Component::IsDestroyPending() const {
  return destroyPending_ || destroyed_ || (owner_ && owner_->IsDestroyPending());
}

RoutineId Component::StartRoutine(Routine routine) {
  // enabled_ is not tested, so a disabled component on an active object may still start routines.
  // A refusal returns id 0.
  if (!owner_ || !owner_->ActiveInHierarchy() || IsDestroyPending()) {
    Log::Warn("routine not started: ", owner_ ? owner_->Name() : std::string("detached component"), " is not active");
    return 0;
  }
  return Engine::Current().Routines().Start(Id(), std::move(routine));
}

void Component::StopRoutine(RoutineId id) { Engine::Current().Routines().Stop(id); }
void Component::StopAllRoutines() { Engine::Current().Routines().StopAll(Id()); }

void Component::Invoke(const std::string& name, float delay, std::function<void()> fn) {
  if (IsDestroyPending()) return;  // its calls were cancelled with the destroy request
  Engine::Current().Invokes().Add(Id(), name, delay, std::move(fn));
}
void Component::CancelInvoke(const std::string& name) { Engine::Current().Invokes().Cancel(Id(), name); }
void Component::CancelInvoke() { Engine::Current().Invokes().CancelAll(Id()); }
bool Component::IsInvoking(const std::string& name) const { return Engine::Current().Invokes().IsPending(Id(), name); }

}  // namespace platform
