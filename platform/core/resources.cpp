#include "platform/core/resources.h"

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/log/log.h"

namespace platform {

GameObject* Template::Prototype() {
  if (!prototype_) {
    Engine& engine = Engine::Current();
    Engine::ConstructionScope scope(engine);
    GameObject* root = GameObject::Create(name_, &engine.PrototypeHolder());
    recipe_(*root);
    prototype_ = root;
  }
  return prototype_.Get();
}

void Resources::Register(const std::string& path, Recipe recipe) {
  auto t = std::make_unique<Template>();
  t->path_ = path;
  const size_t slash = path.rfind('/');
  t->name_ = slash == std::string::npos ? path : path.substr(slash + 1);
  t->recipe_ = std::move(recipe);
  templates_[path] = std::move(t);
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
  source.recipe_(*root);
  return root;
}

GameObject* Resources::Instantiate(Template& source, GameObject* parent) {
  Engine::ConstructionScope scope(Engine::Current());
  return Build(source, parent);
}

GameObject* Resources::Instantiate(Template& source, Vec3 position, float rotation, GameObject* parent) {
  Engine::ConstructionScope scope(Engine::Current());
  GameObject* root = Build(source, parent);
  root->GetTransform().Position(position);
  root->GetTransform().Rotation(rotation);
  return root;
}

}  // namespace platform
