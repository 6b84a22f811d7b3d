#pragma once
// The templates of the classic components ("Classic/Components/<name>"):
// a falling piece with its picture and a body; the ice cube (component 0)
// also follows the phone's sideways tilt.
namespace platform {
class Engine;
}

namespace content::classic {

void RegisterClassicTemplates(platform::Engine& engine);

}  // namespace content::classic
