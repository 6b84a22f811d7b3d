#pragma once
// Scenes are built by registered builder functions (content/) and loaded by
// name in the background: LoadSceneAsync only asks, the switch happens at the
// start of the next frame, when every object of the old scene that does not
// survive scene loads is destroyed and the builder runs.
#include <functional>
#include <map>
#include <string>

namespace platform {

class Scene;

using SceneBuilder = std::function<void(Scene&)>;

class SceneManager {
 public:
  void Register(const std::string& name, SceneBuilder builder) { builders_[name] = std::move(builder); }
  bool Has(const std::string& name) const { return builders_.count(name) != 0; }
  // False (and logged) for a scene nobody registered.
  bool LoadSceneAsync(const std::string& name);
  bool IsLoading() const { return !pending_.empty(); }
  const std::string& PendingScene() const { return pending_; }

 private:
  friend class Engine;
  std::map<std::string, SceneBuilder> builders_;
  std::string pending_;
};

}  // namespace platform
