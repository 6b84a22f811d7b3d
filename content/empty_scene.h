#pragma once
#include "platform/core/engine.h"

namespace content {
// Registers the scene "Empty": one camera-less root, for smoke runs.
void RegisterEmptyScene(platform::Engine& engine);
}  // namespace content
