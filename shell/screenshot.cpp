/*
 * Polls once a frame for the key or the flag and writes the picture through the render system.
 */
#include "shell/screenshot.h"

#include <string>

#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/log/log.h"
#include "platform/render/render_system.h"

void screenshot::Update() {
  platform::Input* input = platform::Input::Find();
  const bool pressed = input && input->GetKeyDown(platform::Key::Space);
  if (!pressed && !TakeAShot) return;
  // Cleared before the renderer is looked up, so one request gives at most one attempt: without a
  // renderer it is dropped, not kept for later.
  TakeAShot = false;
  auto* render = platform::RenderSystem::Current();
  if (!render) return;
  platform::Engine& engine = platform::Engine::Current();
  const std::string name = "shot_" + std::to_string(engine.GetTime().TimeSinceStart()) + ".png";
  if (render->Screenshot(engine.Files().FullPath(name), 2)) platform::Log::Info("screenshot saved: ", name);
}
