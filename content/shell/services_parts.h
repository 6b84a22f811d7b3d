#pragma once
// The pieces InstallGameServices and RegisterServicesContent are made of.
namespace platform {
class Engine;
class GameObject;
}  // namespace platform

namespace content {

void RegisterPopupSettingTemplate(platform::Engine& engine);
void RegisterMessageTemplate(platform::Engine& engine);
void RegisterTutorialHandTemplate(platform::Engine& engine);

// Under the persistent services object.
void BuildAdPlaceholderCanvas(platform::GameObject* parent);
void BuildAudioManager(platform::GameObject* parent);

}  // namespace content
