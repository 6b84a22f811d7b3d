/*
 * Owns the top-level objects through unique_ptr, so destroying the scene destroys them too. Anyone
 * may read the list, but only GameObject and Engine can change it.
 */
#pragma once
// A loaded scene: a name and the root objects it owns.
#include <memory>
#include <string>
#include <vector>

namespace platform {

class GameObject;

class Scene {
 public:
  explicit Scene(std::string name) : name_(std::move(name)) {}
  // Defined in the .cpp, where GameObject is complete and can be deleted.
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& Name() const { return name_; }
  const std::vector<std::unique_ptr<GameObject>>& Roots() const { return roots_; }

 private:
  friend class GameObject;
  friend class Engine;

  void AddRoot(std::unique_ptr<GameObject> root);
  std::unique_ptr<GameObject> RemoveRoot(const GameObject* root);

  std::string name_;
  std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace platform
