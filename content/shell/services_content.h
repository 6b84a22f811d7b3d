#pragma once
// The services every screen calls, as the game installs them: the SDK
// backends, the persistent service objects (ads, analytics, attribution,
// remote values, audio), the drawn placeholder ads, the templates of the
// settings popup, the floating message and the tutorial hand, and the
// script hooks that show and drive them.
#include <string>

#include "platform/core/math_types.h"

namespace platform {
class Engine;
class GameObject;
class Settings;
namespace script {
class StateDump;
class ScriptRunner;
}  // namespace script
}  // namespace platform

class Guild;
class MessageSpawner;

namespace content {

// Resources paths of the templates registered here.
inline constexpr const char* kPopupSettingPath = "UIPrefabs/GroupPopup/PopupSetting";
inline constexpr const char* kMessagePath = "UIPrefabs/Message/MessageEditor";
inline constexpr const char* kTutorialHandPath = "UIPrefabs/Tutorial/Hand";

// The settings this file reads ("ads" and "remoteConfig" sections), with
// their defaults. InstallGameServices registers them too.
void RegisterServicesSettings(platform::Settings& settings);

// Templates: the settings popup, the floating message, the tutorial hand.
void RegisterServicesContent(platform::Engine& engine);

// The SDK backends (simulated, from the settings) and one persistent
// "Services" object carrying every service component and the placeholder
// ad canvas. Call once, after the settings are loaded; `headless` makes the
// simulated ads close themselves.
void InstallGameServices(platform::Engine& engine, bool headless);

// One persistent canvas showing what the desktop shows of the phone's own
// feedback (shell/device_feedback.h): the toast pill and the camera nudge.
void AddDeviceFeedback();

// For scene builders: a message spawner at `position` (canvas units from
// the centre of `parent`), and the drink-making screen's tutorial hand
// (hidden) under `canvas`. Both need RegisterServicesContent.
MessageSpawner* AddMessageSpawner(platform::GameObject* parent, platform::Vec2 position);
Guild* AddTutorialHand(platform::GameObject* canvas);

// The "ads", "remoteConfig", "analytics" and "attribution" dump sections,
// and the "sdk" and "ad" verbs (docs/SCRIPTING.md).
void AddServicesScriptHooks(platform::script::StateDump& dump, platform::script::ScriptRunner& runner);

}  // namespace content
