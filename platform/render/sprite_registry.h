#pragma once
// Pictures by name: content paints its procedural art into Images at start
// and registers them here; scenes and templates then ask for them by name
// (sticker and topping images are recorded by name in saved cups).
//
// Rules:
// - Registering a name again replaces the picture for later lookups;
//   renderers already showing the old sprite keep it.
// - Find() of an unknown name returns nullptr; callers decide whether that
//   is worth a log line (a missing sticker in an old save is normal).
// - An engine service: RenderSystem::Install adds one; Current() is the
//   running engine's, or nullptr.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/system.h"
#include "platform/render/image.h"
#include "platform/render/sprite.h"

namespace platform {

class SpriteRegistry : public System {
 public:
  static SpriteRegistry* Current();

  // nullptr (logged) when the picture is empty or malformed.
  std::shared_ptr<const Sprite> Register(const std::string& name, Image image, float pixelsPerUnit = 100,
                                         Vec2 pivot = {0.5f, 0.5f});
  std::shared_ptr<const Sprite> Register(const std::string& name, std::shared_ptr<Texture> texture,
                                         float pixelsPerUnit = 100, Vec2 pivot = {0.5f, 0.5f});
  void Register(std::shared_ptr<const Sprite> sprite);

  std::shared_ptr<const Sprite> Find(const std::string& name) const;
  bool Has(const std::string& name) const { return sprites_.count(name) != 0; }
  bool Remove(const std::string& name) { return sprites_.erase(name) != 0; }
  std::vector<std::string> Names() const;
  size_t Count() const { return sprites_.size(); }

 private:
  std::map<std::string, std::shared_ptr<const Sprite>> sprites_;
};

}  // namespace platform
