#pragma once
#include "platform/core/engine.h"

namespace content {
// "UiShowcase": a small screen that shows what the engine draws: a world
// camera over procedural shapes, a canvas with text and images, a popup and
// the loading overlay with its bar. Scripts and screenshots use it.
void RegisterShowcaseScene(platform::Engine& engine);
}  // namespace content
