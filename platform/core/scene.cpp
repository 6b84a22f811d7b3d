/*
 * Moves root objects in and out of a scene, keeping each root's pointer to its scene in step with
 * the list that owns it.
 */
#include "platform/core/scene.h"

#include <algorithm>

#include "platform/core/game_object.h"

namespace platform {

Scene::~Scene() = default;

void Scene::AddRoot(std::unique_ptr<GameObject> root) {
  root->scene_ = this;
  root->parent_ = nullptr;
  roots_.push_back(std::move(root));
}

// The caller receives ownership, so dropping the result destroys the object; an object that is not
// a root here gives nullptr.
std::unique_ptr<GameObject> Scene::RemoveRoot(const GameObject* root) {
  auto it = std::find_if(roots_.begin(), roots_.end(), [&](const auto& p) { return p.get() == root; });
  if (it == roots_.end()) return nullptr;
  std::unique_ptr<GameObject> owned = std::move(*it);
  roots_.erase(it);
  owned->scene_ = nullptr;
  return owned;
}

}  // namespace platform
