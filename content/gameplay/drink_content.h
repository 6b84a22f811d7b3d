#pragma once
// Registers the decorating step's content with an engine: its pictures, the
// topping pieces and sticker images, the step-3 panels and their buttons,
// the end-of-drink popup and the fireworks.
namespace platform {
class Engine;
}

namespace content {

void RegisterDrinkContent(platform::Engine& engine);

}  // namespace content
