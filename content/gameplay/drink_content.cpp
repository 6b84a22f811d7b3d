/*
 * Finds or creates the engine's sprite registry, fills it with the decorating pictures, then
 * registers the object templates with the engine's resources.
 */
#include "content/gameplay/drink_content.h"

#include <memory>

#include "content/gameplay/drink_art.h"
#include "content/gameplay/drink_firework_templates.h"
#include "content/gameplay/drink_panel_templates.h"
#include "content/gameplay/drink_piece_templates.h"
#include "content/gameplay/drink_popup_template.h"
#include "platform/core/engine.h"
#include "platform/render/sprite_registry.h"

namespace content {

void RegisterDrinkContent(platform::Engine& engine) {
  platform::SpriteRegistry* sprites = engine.GetSystem<platform::SpriteRegistry>();
  // An existing registry is reused, so pictures already in it stay beside these. A new one is
  // handed over to the engine, leaving a plain pointer here.
  if (!sprites) sprites = engine.AddSystem(std::make_unique<platform::SpriteRegistry>());
  RegisterDrinkArt(*sprites);
  platform::Resources& resources = engine.GetResources();
  RegisterToppingPieces(resources);
  RegisterStickerImages(resources);
  RegisterDrinkPanels(resources);
  RegisterEndOfDrinkPopup(resources);
  RegisterFireworks(resources);
}

}  // namespace content
