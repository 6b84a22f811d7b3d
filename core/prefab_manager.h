#pragma once
// The template registry: turns a folder and a name into a path under
// "UIPrefabs/" in the resources and loads, or loads and instantiates, that
// template. It keeps no state, so a detached instance (no registry object in
// the scene) works as well as a scene one.
//
// A path that names no template is a packaging error: it is logged by the
// resources and the operations return nullptr.
#include <string>
#include <string_view>

#include "core/prefab_id.h"
#include "core/singleton.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/resources.h"
#include "platform/log/log.h"

class PrefabManager : public Scrips::GameManagement::Singleton<PrefabManager> {
 public:
  // "UIPrefabs/" + folder + "/" + name, by plain concatenation.
  static std::string Path(std::string_view folder, std::string_view name);

  // The loaded template itself, not an instance.
  platform::Template* Spawn(const std::string& folder, const std::string& name);
  platform::Template* Spawn(const std::string& folder, PrefabID name);
  // A new instance of the template, placed under `parent` (nullptr: a scene root).
  platform::GameObject* ButtonSpawn(const std::string& folder, const std::string& name, platform::GameObject* parent);
  // "UIPrefabs/" + name: the name may carry its own folder part ("Ice/Ice_1").
  platform::Template* SpawnCollection(const std::string& name);

  // The template's own component T (read from its prototype, no instance made).
  template <class T>
  T* GetObject(const std::string& folder, PrefabID name) {
    platform::Template* t = Spawn(folder, name);
    return t ? ComponentOf<T>(*t) : nullptr;
  }
  // The component T of a new instance placed under `parent`.
  template <class T>
  T* GetObject(const std::string& folder, PrefabID name, platform::GameObject* parent) {
    platform::Template* t = Spawn(folder, name);
    if (!t || !ComponentOf<T>(*t)) return nullptr;
    platform::GameObject* made = platform::Engine::Current().GetResources().Instantiate(*t, parent);
    return made ? made->GetComponent<T>() : nullptr;
  }

 private:
  template <class T>
  static T* ComponentOf(platform::Template& t) {
    T* c = t.GetComponent<T>();
    if (!c) platform::Log::Error("prefabs: template '", t.Path(), "' has no component of the asked type");
    return c;
  }
};
