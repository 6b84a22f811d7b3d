/*
 * Builds, rearranges and searches the tree of game objects. Each object is owned by one
 * unique_ptr, in its parent's child list or, for a root, in a scene, so moving it means taking
 * that pointer out and storing it elsewhere. activeInHierarchy_ is a cached answer: a change of
 * activeSelf_ or of the parent refreshes it down the subtree first, and only then are callbacks
 * synced through Lifecycle, or left to the engine while a construction scope is open.
 */
#include "platform/core/game_object.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/lifecycle.h"
#include "platform/core/scene.h"
#include "platform/log/log.h"

namespace platform {
namespace {

// Searches depth first, an object before its children and siblings in order. An inactive or dying
// object hides its whole subtree, even if a child's name matches.
GameObject* FindIn(const GameObject& o, const std::string& name) {
  if (!o.ActiveInHierarchy() || o.IsDestroyPending()) return nullptr;
  if (o.Name() == name) return const_cast<GameObject*>(&o);
  for (size_t i = 0; i < o.ChildCount(); ++i)
    if (GameObject* hit = FindIn(*o.Child(i), name)) return hit;
  return nullptr;
}

GameObject* FindTagIn(const GameObject& o, const std::string& tag) {
  if (!o.ActiveInHierarchy() || o.IsDestroyPending()) return nullptr;
  if (o.Tag() == tag) return const_cast<GameObject*>(&o);
  for (size_t i = 0; i < o.ChildCount(); ++i)
    if (GameObject* hit = FindTagIn(*o.Child(i), tag)) return hit;
  return nullptr;
}

GameObject* Root(GameObject* o) {
  while (o->Parent()) o = o->Parent();
  return o;
}

}  // namespace

GameObject::GameObject(std::string name) : name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() {
  // Components go before children so no component outlives the objects it may point at.
  components_.clear();
  children_.clear();
}

GameObject* GameObject::Create(const std::string& name, GameObject* parent) {
  Engine& engine = Engine::Current();
  std::unique_ptr<GameObject> object(new GameObject(name));
  GameObject* raw = object.get();
  if (parent) {
    raw->parent_ = parent;
    parent->children_.push_back(std::move(object));
  } else {
    engine.ActiveScene().AddRoot(std::move(object));
  }
  // Needs parent_ in place: under an inactive parent the new object begins inactive.
  raw->RefreshActiveInHierarchy();
  // Outside construction there is nothing to wake yet, since the object has no components; Attach
  // syncs each one as it is added.
  if (engine.Constructing()) engine.NoteConstructed(*raw);
  return raw;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  Engine& engine = Engine::Current();
  // The reference stays good after the move below, because only the owning pointer changes hands,
  // not the component.
  Component& c = *component;
  c.owner_ = this;
  components_.push_back(std::move(component));
  engine.RegisterComponent(c);
  if (engine.Constructing())
    engine.NoteConstructed(*this);
  else
    Lifecycle::Sync(c);
}

bool GameObject::IsComponentDestroyed(const Component& c) { return c.destroyed_; }

void GameObject::RefreshActiveInHierarchy() {
  // Reads the parent's cached value, so the parent must be right first; hence the walk from the
  // top down.
  activeInHierarchy_ = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
  for (auto& child : children_) child->RefreshActiveInHierarchy();
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  // The whole subtree has its new state before the first callback runs, so callbacks never see it
  // half switched.
  RefreshActiveInHierarchy();
  Engine& engine = Engine::Current();
  if (engine.Constructing())
    engine.NoteConstructed(*this);
  else
    Lifecycle::SyncSubtree(*this);
}

// Hands the owning pointer to the caller, and dropping it deletes this object. The result is null
// for an object with neither parent nor scene.
std::unique_ptr<GameObject> GameObject::DetachFromParent() {
  if (parent_) {
    auto& list = parent_->children_;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == this; });
    std::unique_ptr<GameObject> owned = std::move(*it);
    list.erase(it);
    parent_ = nullptr;
    return owned;
  }
  Scene* scene = scene_;
  scene_ = nullptr;
  return scene ? scene->RemoveRoot(this) : nullptr;
}

void GameObject::SetParent(GameObject* parent, bool keepWorld) {
  if (parent == parent_) return;
  // Climbs from the new parent to its root. With A over B over C, A.SetParent(C) climbs C, B, A,
  // meets itself and is refused before anything has changed.
  for (GameObject* p = parent; p; p = p->parent_) {
    if (p == this) {
      Log::Error("SetParent: ", name_, " cannot become a child of its own descendant");
      return;
    }
  }
  // World values are read while the old parent still applies; they are put back after the move.
  const Vec3 worldPos = transform_.Position();
  const float worldRot = transform_.Rotation();
  const Vec3 worldScale = transform_.LossyScale();
  // Looked up before detaching, when the root can still be reached. A child of a persistent object
  // that loses its parent therefore becomes a persistent root.
  Scene* homeScene = Root(this)->scene_;

  std::unique_ptr<GameObject> owned = DetachFromParent();
  if (parent) {
    parent_ = parent;
    parent->children_.push_back(std::move(owned));
  } else {
    (homeScene ? homeScene : &Engine::Current().ActiveScene())->AddRoot(std::move(owned));
  }
  if (keepWorld) {
    transform_.Position(worldPos);
    transform_.Rotation(worldRot);
    const Vec3 ps = parent ? parent->GetTransform().LossyScale() : Vec3{1, 1, 1};
    // A world scale of 6 under a parent scale of 2 gives a local 3. A parent scale of 0 cannot be
    // undone, so the world value is used as it is.
    auto div = [](float a, float b) { return b == 0 ? a : a / b; };
    transform_.LocalScale({div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)});
  }
  // Still the answer from under the old parent. A move between two active parents leaves it equal,
  // and no callbacks are synced.
  const bool wasActive = activeInHierarchy_;
  RefreshActiveInHierarchy();
  if (wasActive != activeInHierarchy_) {
    Engine& engine = Engine::Current();
    if (engine.Constructing())
      engine.NoteConstructed(*this);
    else
      Lifecycle::SyncSubtree(*this);
  }
}

size_t GameObject::SiblingIndex() const {
  const auto& list = parent_ ? parent_->children_ : (scene_ ? scene_->Roots() : children_);
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == this) return i;
  return 0;
}

void GameObject::SetSiblingIndex(size_t index) {
  auto* list = parent_ ? &parent_->children_ : (scene_ ? &scene_->roots_ : nullptr);
  if (!list) return;
  auto it = std::find_if(list->begin(), list->end(), [&](const auto& p) { return p.get() == this; });
  std::unique_ptr<GameObject> owned = std::move(*it);
  list->erase(it);
  // The index counts positions with this object already taken out: in [A, B, C], moving A to 1
  // gives [B, A, C], and 2 or more puts it last. SetAsLastSibling relies on this clamp.
  index = std::min(index, list->size());
  list->insert(list->begin() + static_cast<std::ptrdiff_t>(index), std::move(owned));
}

void GameObject::SetAsLastSibling() { SetSiblingIndex(static_cast<size_t>(-1)); }

GameObject* GameObject::FindChild(const std::string& path) const {
  const size_t slash = path.find('/');
  const std::string head = path.substr(0, slash);
  // Siblings may share a name, so when the rest of the path fails under one, the next is tried.
  // Unlike Find, this also returns inactive children.
  for (auto& child : children_) {
    if (child->name_ != head || child->destroyPending_) continue;
    if (slash == std::string::npos) return child.get();
    if (GameObject* hit = child->FindChild(path.substr(slash + 1))) return hit;
  }
  return nullptr;
}

std::string GameObject::Path() const { return parent_ ? parent_->Path() + "/" + name_ : name_; }

void GameObject::DontDestroyOnLoad() {
  // The whole tree around this object moves, since a child is owned by its parent and cannot
  // change scene alone.
  GameObject* root = Root(this);
  Engine& engine = Engine::Current();
  Scene& persistent = engine.PersistentScene();
  if (root->scene_ == &persistent || !root->scene_) return;
  std::unique_ptr<GameObject> owned = root->scene_->RemoveRoot(root);
  persistent.AddRoot(std::move(owned));
}

bool GameObject::SurvivesSceneLoads() const {
  const GameObject* root = this;
  while (root->parent_) root = root->parent_;
  return root->scene_ == &Engine::Current().PersistentScene();
}

void GameObject::Destroy(GameObject* object) {
  // QueueDestroy marks the whole subtree, so a child whose ancestor was already asked for is
  // skipped here too.
  if (!object || object->destroyPending_) return;
  Engine::Current().QueueDestroy(*object);
}

void GameObject::Destroy(Component* component) {
  if (!component || component->destroyed_ || component->destroyPending_) return;
  Engine::Current().QueueDestroy(*component);
}

void GameObject::DestroyImmediate(GameObject* object) {
  // A pending request does not prevent this; the handle left in the engine's queue then reads
  // empty and is skipped.
  if (object) Lifecycle::DestroyNow(*object);
}

void GameObject::DestroyImmediate(Component* component) {
  if (component && !component->destroyed_) Lifecycle::DestroyComponentNow(*component);
}

GameObject* GameObject::Find(const std::string& name) {
  GameObject* hit = nullptr;
  Engine::Current().ForEachRoot([&](const GameObject& root) {
    // ForEachRoot cannot stop early, so the test makes the first hit stand: persistent objects win
    // over the active scene.
    if (!hit) hit = FindIn(root, name);
  });
  return hit;
}

GameObject* GameObject::FindWithTag(const std::string& tag) {
  GameObject* hit = nullptr;
  Engine::Current().ForEachRoot([&](const GameObject& root) {
    if (!hit) hit = FindTagIn(root, tag);
  });
  return hit;
}

}  // namespace platform
