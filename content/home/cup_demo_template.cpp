#include "content/home/home_art.h"
#include "content/home/home_templates.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/render/sprite_registry.h"
#include "platform/render/sprite_renderer.h"
#include "shell/cup_demo.h"
#include "shell/scale_3d_to_screen.h"

namespace content::home {

namespace {
// Above the counter and the sunburst behind it.
constexpr int kCupSortingOrder = 10;
}  // namespace

void RegisterCupDemoTemplate(platform::Engine& engine) {
  engine.GetResources().Register(kCupDemoPath, [](platform::GameObject& root) {
    root.AddComponent<platform::SpriteRenderer>()->SortingOrder(kCupSortingOrder);
    // On phones narrower than 9:16 the cup gives up only half of the width it loses.
    root.AddComponent<Scale3DToScreen>()->_isCanAverage = true;
    auto* demo = root.AddComponent<CupDemo>();
    demo->_timeDelay = kCupDemoDelay;
    demo->_grSpritesCup.clear();
    // Without pictures (a logic test) the list stays empty and nothing is shown.
    if (const platform::SpriteRegistry* sprites = platform::SpriteRegistry::Current())
      for (int i = 0; i < art::kDemoCups; ++i)
        if (auto sprite = sprites->Find(art::DemoCup(i))) demo->_grSpritesCup.push_back(std::move(sprite));
  });
}

}  // namespace content::home
