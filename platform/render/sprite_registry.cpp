/*
 * Keeps a map from name to shared sprite for the running engine. An image is first made into a
 * texture, then wrapped in a sprite and stored, each overload handing on to the next step. Input
 * that fails is turned down before the map is touched, so an earlier sprite of that name stays.
 */
#include "platform/render/sprite_registry.h"

#include "platform/core/engine.h"
#include "platform/log/log.h"

namespace platform {

SpriteRegistry* SpriteRegistry::Current() {
  Engine* engine = Engine::CurrentOrNull();
  return engine ? engine->GetSystem<SpriteRegistry>() : nullptr;
}

std::shared_ptr<const Sprite> SpriteRegistry::Register(const std::string& name, Image image, float pixelsPerUnit,
                                                       Vec2 pivot) {
  auto texture = Texture::FromImage(std::move(image));
  if (!texture) {
    Log::Warn("sprites: picture for \"", name, "\" is empty or malformed");
    return nullptr;
  }
  return Register(name, std::move(texture), pixelsPerUnit, pivot);
}

std::shared_ptr<const Sprite> SpriteRegistry::Register(const std::string& name, std::shared_ptr<Texture> texture,
                                                       float pixelsPerUnit, Vec2 pivot) {
  if (!texture) {
    Log::Warn("sprites: no texture for \"", name, "\"");
    return nullptr;
  }
  auto sprite = Sprite::Make(name, std::move(texture), pixelsPerUnit, pivot);
  sprites_[name] = sprite;
  return sprite;
}

void SpriteRegistry::Register(std::shared_ptr<const Sprite> sprite) {
  if (!sprite) return;
  // std::move is only a cast here: the pointer is emptied inside the assignment, after the name
  // has been read as the key.
  sprites_[sprite->name] = std::move(sprite);
}

// Returns a shared owner, so the sprite outlives its removal or replacement in the map.
std::shared_ptr<const Sprite> SpriteRegistry::Find(const std::string& name) const {
  auto it = sprites_.find(name);
  return it == sprites_.end() ? nullptr : it->second;
}

std::vector<std::string> SpriteRegistry::Names() const {
  std::vector<std::string> names;
  names.reserve(sprites_.size());
  // The map is ordered, so the names come out sorted.
  for (const auto& [name, sprite] : sprites_) names.push_back(name);
  return names;
}

}  // namespace platform
