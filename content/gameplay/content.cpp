#include "content/gameplay/content.h"

#include "content/gameplay/art.h"
#include "content/gameplay/scene.h"
#include "content/gameplay/templates.h"
#include "content/shell/services_content.h"
#include "gameplay/game_play.h"
#include "platform/core/engine.h"

namespace content::gameplay {

void RegisterGamePlay(platform::Engine& engine) {
  // The floating message, the tutorial hand and the settings popup the screen uses.
  RegisterServicesContent(engine);
  RegisterArt(engine);
  RegisterTemplates(engine);
  engine.Scenes().Register(Scrips::V2::GamePlay::kSceneName, [](platform::Scene&) { BuildGamePlayScene(); });
}

}  // namespace content::gameplay
