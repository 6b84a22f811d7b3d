/*
 * Builds paths below one resource root and loads them through the current engine; an instance is
 * made only where a parent is given.
 */
#include "core/prefab_manager.h"

namespace {

platform::Template* Load(const std::string& path) { return platform::Engine::Current().GetResources().Load(path); }

}  // namespace

// "GroupPopup" and "PopupSetting" give "UIPrefabs/GroupPopup/PopupSetting". An empty folder would
// leave two slashes in a row.
std::string PrefabManager::Path(std::string_view folder, std::string_view name) {
  std::string path = "UIPrefabs/";
  path.append(folder).append("/").append(name);
  return path;
}

platform::Template* PrefabManager::Spawn(const std::string& folder, const std::string& name) {
  return Load(Path(folder, name));
}

platform::Template* PrefabManager::Spawn(const std::string& folder, PrefabID name) {
  return Load(Path(folder, ToString(name)));
}

platform::GameObject* PrefabManager::ButtonSpawn(const std::string& folder, const std::string& name,
                                                 platform::GameObject* parent) {
  platform::Template* t = Spawn(folder, name);
  // A failed load must stop here, before the pointer is dereferenced.
  return t ? platform::Engine::Current().GetResources().Instantiate(*t, parent) : nullptr;
}

platform::Template* PrefabManager::SpawnCollection(const std::string& name) { return Load("UIPrefabs/" + name); }
