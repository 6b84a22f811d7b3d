#include "platform/core/lifecycle.h"

#include <vector>

#include "platform/core/component.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"

namespace platform {
namespace {

void CollectComponents(GameObject& o, std::vector<Handle<Component>>& out) {
  for (auto& c : o.Components()) out.emplace_back(c.get());
  for (size_t i = 0; i < o.ChildCount(); ++i) CollectComponents(*o.Child(i), out);
}

void CollectObjects(GameObject& o, std::vector<Handle<GameObject>>& out) {
  out.emplace_back(&o);
  for (size_t i = 0; i < o.ChildCount(); ++i) CollectObjects(*o.Child(i), out);
}

}  // namespace

void Lifecycle::Sync(Component& component) {
  Engine& engine = Engine::Current();
  if (engine.Constructing() || component.destroyed_ || !component.owner_) return;
  Handle<Component> self(&component);
  // A destroy-pending component counts as inactive: toggling its object
  // before the frame ends must not wake or re-enable it.
  auto active = [&] {
    return component.owner_->ActiveInHierarchy() && !component.owner_->IsDestroyPending() && !component.destroyPending_;
  };

  if (active() && !component.awoken_) {
    component.awoken_ = true;
    component.Awake();
    if (!self) return;
  }
  const bool shouldEnable = active() && component.enabled_ && !component.destroyed_;
  if (shouldEnable && !component.enableCalled_) {
    component.enableCalled_ = true;
    component.OnEnable();
    if (!self) return;
    if (!component.started_ && !component.startQueued_) engine.QueueStart(component);
  } else if (!shouldEnable && component.enableCalled_) {
    component.enableCalled_ = false;
    component.OnDisable();
    if (!self) return;
  }
  if (!active()) engine.Routines().StopAll(component.Id());
}

void Lifecycle::SyncSubtree(GameObject& root) {
  if (Engine::Current().Constructing()) return;
  std::vector<Handle<Component>> components;
  CollectComponents(root, components);
  for (auto& c : components)
    if (c) Sync(*c);
}

void Lifecycle::StopScheduled(Component& component) {
  Engine& engine = Engine::Current();
  engine.Routines().StopAll(component.Id());
  engine.Invokes().CancelAll(component.Id());
}

void Lifecycle::DestroyComponentNow(Component& component) {
  Handle<Component> self(&component);
  component.destroyPending_ = true;
  StopScheduled(component);
  if (component.enableCalled_) {
    component.enableCalled_ = false;
    component.OnDisable();
    if (!self) return;
  }
  if (component.awoken_ && !component.destroyed_) {
    component.destroyed_ = true;
    component.OnDestroy();
    if (!self) return;
  }
  component.destroyed_ = true;
  StopScheduled(component);  // OnDisable / OnDestroy may have scheduled more
  if (GameObject* owner = component.owner_) {
    auto& list = owner->components_;
    for (auto it = list.begin(); it != list.end(); ++it) {
      if (it->get() == &component) {
        auto keep = std::move(*it);  // freed after the list is consistent again
        list.erase(it);
        break;
      }
    }
  }
}

void Lifecycle::DestroyNow(GameObject& object) {
  // Taken first: a callback below may free the object (DestroyImmediate of an
  // ancestor), and a reference to freed memory cannot make a handle.
  Handle<GameObject> self(&object);
  std::vector<Handle<GameObject>> objects;
  CollectObjects(object, objects);
  for (auto& o : objects)
    if (o) o->destroyPending_ = true;

  std::vector<Handle<Component>> components;
  CollectComponents(object, components);
  for (auto& c : components)
    if (c) StopScheduled(*c);
  // OnDisable for the whole subtree, then OnDestroy for the whole subtree,
  // parent before children. Not through Sync: that waits while a
  // construction scope is open, and teardown must not.
  for (auto& c : components) {
    if (c && c->enableCalled_) {
      c->enableCalled_ = false;
      c->OnDisable();
    }
  }
  for (auto& c : components) {
    if (c && c->awoken_ && !c->destroyed_) {
      c->destroyed_ = true;
      c->OnDestroy();
    }
  }
  for (auto& c : components) {
    if (!c) continue;
    c->destroyed_ = true;
    StopScheduled(*c);
  }
  if (!self) return;  // an OnDestroy already freed it
  std::unique_ptr<GameObject> owned = self->DetachFromParent();
  owned.reset();
}

}  // namespace platform
