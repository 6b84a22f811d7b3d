#include "shell/random_back_ground.h"

#include "core/game_random.h"
#include "platform/log/log.h"
#include "platform/render/sprite_registry.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/image.h"

namespace {

const std::string* PickUniform(const std::vector<std::string>& list) {
  if (list.empty()) return nullptr;
  // The run's own generator: a run with --seed shows the same backgrounds.
  return &list[Scrips::V2::GameRandom::Range(0, static_cast<int>(list.size()))];
}

void ShowOnQuad(platform::SpriteRenderer* quad, const std::string& name) {
  auto* sprites = platform::SpriteRegistry::Current();
  if (!quad || !sprites) return;
  if (auto sprite = sprites->Find(name))
    quad->SetSprite(sprite);
  else
    platform::Log::Warn("RandomBackGround: no picture named ", name);
}

}  // namespace

void RandomBackGround::OnEnable() {
  if (!isUseEnable) return;
  if (useMesh) {
    if (const std::string* pick = PickUniform(backMat))
      ShowOnQuad(quad.Get(), *pick);
    else
      platform::Log::Warn("RandomBackGround: no backgrounds to pick from");
  } else if (const std::string* pick = PickUniform(backSp)) {
    if (platform::ui::Image* image = background.Get()) image->SpriteName(*pick);
  } else {
    platform::Log::Warn("RandomBackGround: no background images to pick from");
  }
}

void RandomBackGround::Start() {
  // With the pick on, the first activation's picture stays: a background
  // fixed at start would hide the pick until the object is shown again.
  if (isUseEnable) return;
  // The scene data promises at least four; a short list keeps what is shown.
  if (backMat.size() < 4) {
    platform::Log::Warn("RandomBackGround: needs at least 4 backgrounds, has ", backMat.size());
    return;
  }
  ShowOnQuad(quad.Get(), backMat[3]);
}
