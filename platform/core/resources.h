#pragma once
// The resources folder: resource paths ("UIPrefabs/GroupButton/ButtonCup")
// name recipes registered by content/ that build a fresh object tree.
//
// Load returns the Template (or nullptr, logged, for an unknown path).
// Instantiate runs the recipe into a new root named like the template; the
// new tree's Awake/OnEnable run once the whole tree is built. A template's
// prototype, built on first use and never active, lets callers read the
// components of the template itself without making an instance.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/core/math_types.h"
#include "platform/core/object.h"

namespace platform {

class GameObject;

using Recipe = std::function<void(GameObject& root)>;

class Template {
 public:
  const std::string& Path() const { return path_; }
  // The last part of the path: what instances are named.
  const std::string& Name() const { return name_; }
  GameObject* Prototype();
  template <class T>
  T* GetComponent();

 private:
  friend class Resources;
  std::string path_, name_;
  Recipe recipe_;
  Handle<GameObject> prototype_;
};

class Resources {
 public:
  void Register(const std::string& path, Recipe recipe);
  bool Has(const std::string& path) const { return templates_.count(path) != 0; }
  Template* Load(const std::string& path);
  GameObject* Instantiate(Template& source, GameObject* parent = nullptr);
  GameObject* Instantiate(Template& source, Vec3 position, float rotation, GameObject* parent = nullptr);

 private:
  friend class Template;
  GameObject* Build(Template& source, GameObject* parent);
  std::map<std::string, std::unique_ptr<Template>> templates_;
};

}  // namespace platform

#include "platform/core/game_object.h"

namespace platform {
template <class T>
T* Template::GetComponent() {
  GameObject* proto = Prototype();
  return proto ? proto->GetComponent<T>() : nullptr;
}
}  // namespace platform
