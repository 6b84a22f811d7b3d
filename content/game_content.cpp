/*
 * Ties the feature modules to the engine at start and answers the start-up code's few questions.
 * Each feature supplies its own registration call, and RegisterGameContent fixes their order
 * because some of them rely on what an earlier one has registered. The script hooks follow the
 * same pattern, each feature adding its own sections to one shared state dump.
 */
#include "content/game_content.h"

#include "content/classic/classic_catalogue.h"
#include "content/classic/classic_content.h"
#include "content/collection/collection_content.h"
#include "content/empty_scene.h"
#include "content/gameplay/catalogue.h"
#include "content/gameplay/content.h"
#include "content/home/home_content.h"
#include "content/native/native_content.h"
#include "content/screen_dump.h"
#include "content/shell/services_content.h"
#include "content/showcase_scene.h"
#include "platform/core/engine.h"
#include "platform/script/script_runner.h"
#include "platform/script/state_dump.h"
#include "platform/settings/settings.h"
#include "shell/ui_controller.h"

namespace content {

void RegisterSettingsDefaults(platform::Settings& settings) {
  settings.RegisterDefaults("game", {{"startScene", kOwnStartScene}});
  RegisterServicesSettings(settings);
}

std::string LoadGameData() {
  // Called for its loading alone: the result is dropped, so only a catalogue without cups or taps
  // can make this function return a reason.
  classic::ClassicData();  // the classic screen builds without its levels
  return gameplay::GetCatalogue().Unusable();
}

void RegisterGameContent(platform::Engine& engine, bool headless) {
  InstallGameServices(engine, headless);
  RegisterNativeAds(engine);
  RegisterServicesContent(engine);
  RegisterHome(engine);  // before the showcase, which only adds its popup when none is there
  gameplay::RegisterGamePlay(engine);
  RegisterCollection(engine);
  RegisterClassic(engine);  // after the services' templates, which its scene uses
  RegisterEmptyScene(engine);
  RegisterShowcaseScene(engine);
  AddDeviceFeedback();
}

std::string StartScene() { return platform::Settings::Current().GetString("game.startScene", kOwnStartScene); }

void AddGameScriptHooks(platform::Engine& /*engine*/, platform::script::StateDump& dump,
                        platform::script::ScriptRunner& runner) {
  AddServicesScriptHooks(dump, runner);
  AddStartupScriptHooks(dump, runner);
  gameplay::AddDumpSections(dump);
  AddNativeAdsDumpSections(dump);
  AddClassicScriptHooks(dump);
  AddCollectionDumpSection(dump);
  AddScreenDump(dump);
  // The names are gathered when the section runs, not when it is added, so a dump lists the popups
  // open at that moment.
  dump.AddSection("popups", [] {
    platform::script::Json list = platform::script::Json::array();
    for (const auto& name : Scrips::V2::UIController::Instance().OpenPopupNames()) list.push_back(name);
    return list;
  });
}

extern const char* const kAutoplayScriptText;  // generated from the e2e scripts

const std::string& AutoplayScript() {
  // Copied from the generated text on the first call; later calls return a reference to the same
  // string, valid until the process ends.
  static const std::string script = kAutoplayScriptText;
  return script;
}

}  // namespace content
