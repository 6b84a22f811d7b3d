/*
 * Keeps building recipes by path and runs them to make object trees. Instantiate runs the recipe
 * afresh for each call, while Prototype runs it once and keeps the result under the engine's
 * prototype holder. Both build inside a construction scope, during which Lifecycle::Sync returns
 * early, so component callbacks don't meet a half-built tree.
 */
#include "platform/core/resources.h"

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/log/log.h"

namespace platform {

GameObject* Template::Prototype() {
  // The handle also reads as empty after the prototype was destroyed, so the next call rebuilds
  // it.
  if (!prototype_) {
    Engine& engine = Engine::Current();
    Engine::ConstructionScope scope(engine);
    GameObject* root = GameObject::Create(name_, &engine.PrototypeHolder());
    if (recipe_) recipe_(*root);
    prototype_ = root;
  }
  return prototype_.Get();
}

void Resources::Register(const std::string& path, Recipe recipe) {
  auto& slot = templates_[path];
  if (slot) {
    // Registered again: callers may hold the Template*, so it stays; only the
    // recipe changes, and the prototype is rebuilt on next use.
    if (GameObject* old = slot->prototype_.Get()) GameObject::DestroyImmediate(old);
    slot->prototype_.Reset();
    slot->recipe_ = std::move(recipe);
    return;
  }
  slot = std::make_unique<Template>();
  slot->path_ = path;
  const size_t slash = path.rfind('/');
  // "ui/Button" names its objects "Button"; a path without a slash is used whole.
  slot->name_ = slash == std::string::npos ? path : path.substr(slash + 1);
  slot->recipe_ = std::move(recipe);
}

Template* Resources::Load(const std::string& path) {
  auto it = templates_.find(path);
  if (it == templates_.end()) {
    Log::Error("resources: no template at '", path, "'");
    return nullptr;
  }
  return it->second.get();
}

GameObject* Resources::Build(Template& source, GameObject* parent) {
  GameObject* root = GameObject::Create(source.name_, parent);
  if (source.recipe_) source.recipe_(*root);
  return root;
}

GameObject* Resources::Instantiate(Template& source, GameObject* parent) {
  Engine::ConstructionScope scope(Engine::Current());
  return Build(source, parent);
}

GameObject* Resources::Instantiate(Template& source, Vec3 position, float rotation, GameObject* parent) {
  // The scope stays open until the transform is set, so Sync cannot run Awake at the default
  // position.
  Engine::ConstructionScope scope(Engine::Current());
  GameObject* root = Build(source, parent);
  root->GetTransform().Position(position);
  root->GetTransform().Rotation(rotation);
  return root;
}

}  // namespace platform
