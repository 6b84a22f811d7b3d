#include "content/gameplay/gameplay_content.h"

#include "content/gameplay/drink_scene_parts.h"
#include "content/gameplay/gameplay_art.h"
#include "content/gameplay/gameplay_scene.h"
#include "content/gameplay/gameplay_templates.h"
#include "content/shell/services_content.h"
#include "gameplay/game_play.h"
#include "platform/core/engine.h"

namespace content {

void RegisterGamePlay(platform::Engine& engine) {
  // The floating message, the tutorial hand and the settings popup the screen uses.
  RegisterServicesContent(engine);
  gameplay::RegisterGameplayArt(engine);
  gameplay::RegisterGameplayTemplates(engine);
  RegisterDrinkTemplates(engine);
  engine.Scenes().Register(Scrips::V2::GamePlay::kSceneName, [](platform::Scene&) { gameplay::BuildGamePlayScene(); });
}

}  // namespace content
