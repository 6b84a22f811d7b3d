/*
 * Chooses a background by name on activation and puts a fixed one on the quad at start. A name
 * that isn't registered, or an empty list, leaves the quad's picture alone and logs a warning.
 */
#include "shell/random_back_ground.h"

#include <random>

#include "platform/log/log.h"
#include "platform/render/sprite_registry.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/image.h"

namespace {

// The result points into the list, so it holds only until the list changes; nullptr means an empty
// list. The generator is seeded once and shared by all instances.
const std::string* PickUniform(const std::vector<std::string>& list) {
  if (list.empty()) return nullptr;
  static std::mt19937 random{std::random_device{}()};
  return &list[std::uniform_int_distribution<size_t>(0, list.size() - 1)(random)];
}

void ShowOnQuad(platform::SpriteRenderer* quad, const std::string& name) {
  auto* sprites = platform::SpriteRegistry::Current();
  if (!quad || !sprites) return;
  if (auto sprite = sprites->Find(name)) quad->SetSprite(sprite);
  else platform::Log::Warn("RandomBackGround: no picture named ", name);
}

}  // namespace

void RandomBackGround::OnEnable() {
  if (!isUseEnable) return;
  if (useMesh) {
    if (const std::string* pick = PickUniform(backMat)) ShowOnQuad(quad.Get(), *pick);
    else platform::Log::Warn("RandomBackGround: no backgrounds to pick from");
  } else if (const std::string* pick = PickUniform(backSp)) {
    if (platform::ui::Image* image = background.Get()) image->SpriteName(*pick);
  } else {
    platform::Log::Warn("RandomBackGround: no background images to pick from");
  }
}

void RandomBackGround::Start() {
  // The scene data promises at least four; a short list keeps what is shown.
  if (backMat.size() < 4) {
    platform::Log::Warn("RandomBackGround: needs at least 4 backgrounds, has ", backMat.size());
    return;
  }
  // Index 3 is the fourth entry, hence the size check above. This runs whatever useMesh and
  // isUseEnable say, and touches the quad, not the UI image.
  ShowOnQuad(quad.Get(), backMat[3]);
}
