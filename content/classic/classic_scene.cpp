/*
 * Registers the classic scene and prepares its launch. ApplyClassicLaunch writes the level and the
 * mode to the store and returns the scene's name; when that scene is built, the registered
 * callback prepares the art, and BuildClassicScene makes the world and the interface and hands
 * their parts to Manager and DrinkManager. The store is the link between the two steps: the
 * caption reads the same two keys back, so they must be written before the scene is built.
 */
#include <string>

#include "classic/classic_tilt.h"
#include "classic/drink_manager.h"
#include "classic/glass_manager.h"
#include "classic/manager.h"
#include "classic/ui_manager.h"
#include "content/classic/classic_art.h"
#include "content/classic/classic_catalogue.h"
#include "content/classic/classic_content.h"
#include "content/classic/classic_scene_parts.h"
#include "content/classic/classic_templates.h"
#include "content/ui_kit.h"
#include "core/game_config.h"
#include "gameplay/rotate.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/liquid/drop_spawner.h"
#include "platform/log/log.h"
#include "platform/ui/label.h"
#include "shell/homemanager.h"

namespace content {

namespace {

namespace kit = content::ui_kit;
using platform::GameObject;
using namespace content::classic;

// The scene's build switches when the classic screen is the first one of
// the run; a GameConfig that came along from another screen stays in charge.
void BuildGameConfig() {
  GameObject* o = GameObject::Create("GameConfig");
  auto* config = o->AddComponent<GameConfig>();
  config->colorHide = {1, 1, 1, 0.5f};
  config->colorShow = {1, 1, 1, 1};
  o->DontDestroyOnLoad();
}

void BuildLevelCaption(GameObject* canvas) {
  const platform::KeyValueStore& store = platform::Engine::Current().Store();
  // Levels are stored from 0 and shown from 1: a stored 0 reads "Level 1". With no stored keys the
  // caption says level 1, pour.
  const int level = store.GetInt(Homemanager::KEYLEVEL, 0);
  const bool drink = store.GetInt(Homemanager::KEYTYPEDRINK, 0) == 1;
  platform::ui::Label* caption = kit::Text(
      "levelCaption", canvas, kit::kBottom, {0, kit::kBannerHeight + 130}, {520, 90},
      "Level " + std::to_string(level + 1) + (drink ? "  ·  drink" : "  ·  pour"), 54, kit::palette::kWhite, true);
  caption->Outline({0.62f, 0.42f, 0.72f, 1}, 0.3f);
  caption->RaycastTarget(false);
}

void BuildClassicScene() {
  const ClassicCatalogue& data = ClassicData();
  BuildGameConfig();
  GameObject* sceneRoot = GameObject::Create(kClassicSceneName);
  // Made before the interface because the buttons need the object they will call; its Manager
  // component follows once both halves exist.
  GameObject* managerObject = GameObject::Create("Manager", sceneRoot);
  ClassicWorld world = BuildClassicWorld(sceneRoot, data);
  ClassicInterface ui = BuildClassicInterface(sceneRoot, data, managerObject);
  BuildLevelCaption(ui.ui->Owner());

  auto* manager = managerObject->AddComponent<Manager>();
  manager->dataGame = data.dataGame;
  for (platform::DropSpawner* spawner : world.spawners) {
    manager->waterSpawner.emplace_back(spawner);
    // The manager is looked up at each contact instead of being captured, so a drop that touches
    // something while there is no manager is ignored.
    spawner->DropCollision().Add([](GameObject& drop, GameObject& other) {
      if (Manager* m = Manager::instance()) m->CollisionCheck(drop, other);
    });
  }
  manager->uiManager = ui.ui;
  manager->itemSpawnPos = world.itemSpawnPos;
  // Pushed in catalogue order, so an index into componentList is also the index into
  // data.components; component 0 must stay the ice cube.
  for (const ComponentDef& def : data.components) manager->componentList.push_back(ComponentTemplatePath(def));
  manager->glassManager = world.glasses;
  manager->_popupOk = ui.popupOk;

  auto* drink = managerObject->AddComponent<DrinkManager>();
  for (platform::DropSpawner* spawner : world.spawners) drink->dropSpawners.emplace_back(spawner);
  // The tilt handler carries the drink sound's switch; the classic tilt drives gravity.
  managerObject->AddComponent<Scrips::V2::Rotate>();
  managerObject->AddComponent<ClassicTilt>();
}

}  // namespace

void RegisterClassic(platform::Engine& engine) {
  // The art waits for the screen: nothing in the game's own screens opens
  // the mode, and painting it at start cost a tenth of the launch.
  RegisterClassicTemplates(engine);
  engine.Scenes().Register(kClassicSceneName, [](platform::Scene&) {
    // Must come before the build, which looks its sprites up in the registry as it creates each
    // object.
    art::EnsureClassicArt(platform::Engine::Current());
    BuildClassicScene();
  });
}

std::string ApplyClassicLaunch(platform::Engine& engine, int level, bool drink) {
  const DataGame& data = ClassicData().dataGame;
  // A level counts only if both modes have it: with 20 pour levels and 18 drink levels, 0 to 17
  // are accepted.
  const size_t levels = std::min(data.levelPours.size(), data.levelDrinks.size());
  // An unknown level is only logged; the store still gets the number as passed. The check for 0
  // levels keeps the unsigned levels - 1 from wrapping around in the message.
  if (level < 0 || static_cast<size_t>(level) >= levels)
    platform::Log::Warn("classic: there is no level ", level, " (levels 0 to ", levels == 0 ? 0 : levels - 1,
                        "); the screen plays level 0");
  engine.Store().SetInt(Homemanager::KEYLEVEL, level);
  engine.Store().SetInt(Homemanager::KEYTYPEDRINK, drink ? 1 : 0);
  return kClassicSceneName;
}

}  // namespace content
