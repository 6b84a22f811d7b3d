#pragma once
// Paints the drink-making screen's pictures (background, counter, glasses,
// tap pile, icons, badges) and registers them with the engine's sprite
// registry. Painting happens once per process; later engines get the same
// pictures again. Without a sprite registry (scene-logic tests) nothing is
// painted.
namespace platform {
class Engine;
}

namespace content::gameplay {

void RegisterGameplayArt(platform::Engine& engine);

}  // namespace content::gameplay
