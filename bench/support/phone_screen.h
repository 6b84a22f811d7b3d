#pragma once
// The benchmarks' screen: quiet logs, the offscreen renderer at a phone's
// 540 x 960 and the UI event system, installed into `engine`.
#include "platform/core/engine.h"
#include "platform/log/log.h"
#include "platform/render/render_system.h"
#include "platform/ui/ui_event_system.h"

namespace bench_support {

inline platform::RenderSystem& InstallPhoneScreen(platform::Engine& engine) {
  platform::Log::SetMinimumLevel(platform::LogLevel::Error);
  platform::RenderSettings settings;
  settings.device.headless = true;
  settings.device.width = 540;
  settings.device.height = 960;
  platform::RenderSystem& render = platform::RenderSystem::Install(engine, settings);
  platform::ui::UiEventSystem::Install(engine);
  return render;
}

}  // namespace bench_support
