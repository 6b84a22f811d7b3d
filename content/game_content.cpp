#include "content/game_content.h"

#include "content/empty_scene.h"
#include "content/showcase_scene.h"
#include "core/ui_controller.h"
#include "platform/core/engine.h"
#include "platform/script/script_runner.h"
#include "platform/script/state_dump.h"
#include "platform/settings/settings.h"

namespace content {

void RegisterSettingsDefaults(platform::Settings& settings) {
  settings.RegisterDefaults("game", {{"startScene", "UiShowcase"}});
}

void RegisterGameContent(platform::Engine& engine, bool /*headless*/) {
  RegisterEmptyScene(engine);
  RegisterShowcaseScene(engine);
}

std::string StartScene() { return platform::Settings::Current().GetString("game.startScene", "UiShowcase"); }

void AddGameScriptHooks(platform::Engine& /*engine*/, platform::script::StateDump& dump,
                        platform::script::ScriptRunner& /*runner*/) {
  dump.AddSection("popups", [] {
    platform::script::Json list = platform::script::Json::array();
    for (const auto& name : Scrips::V2::UIController::Instance().OpenPopupNames()) list.push_back(name);
    return list;
  });
}

const std::string& AutoplayScript() {
  static const std::string script = R"(# The built-in tour of the game.
load UiShowcase
frames 2
screenshot autoplay_01_showcase.png
click btnPopup
frames 2
expect popups contains StarsPopup
screenshot autoplay_02_popup.png
click btnClose
frames 2
click btnLoading
wait 2
screenshot autoplay_03_loading.png
wait 3.5
screenshot autoplay_04_done.png
)";
  return script;
}

}  // namespace content
