/*
 * Puts sticker images into the cup's places in turn, with _countIndexSticker as the next place to
 * fill. Recorded names are turned into images by LoadImage and then take the same path through
 * AddSticker as a new sticker.
 */
#include "gameplay/sticker_decoration.h"

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/resources.h"
#include "platform/log/log.h"

namespace Scrips::V2 {

StickerDecoration::StickerDecoration() : grStickers(kPlaces) {}

void StickerDecoration::OnEnable() { AddInstance(); }

void StickerDecoration::AddSticker(std::shared_ptr<const platform::Sprite> image) {
  platform::Log::Info("sticker: ", image ? image->name : std::string("(none)"), " on ",
                      Owner() ? Owner()->Name() : std::string("(detached)"));
  if (!image) return;
  const int places = static_cast<int>(grStickers.size());
  if (places == 0) return;
  // The counter wraps only when the next sticker arrives, so it reads 5 after the fifth of five;
  // the sixth goes to place 0 and leaves it at 1. This also covers a shorter list set later.
  if (_countIndexSticker >= places) _countIndexSticker = 0;
  if (platform::SpriteRenderer* place = grStickers[_countIndexSticker].Get()) {
    place->SetSprite(std::move(image));
  } else {
    platform::Log::Warn("sticker: place ", _countIndexSticker, " of ", Owner() ? Owner()->Name() : "", " is missing");
  }
  // A missing place still uses up its turn, so the next sticker goes to the place after it. A null
  // image returned earlier and uses none.
  ++_countIndexSticker;
}

bool StickerDecoration::AddStickerFromInfoCup(const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    auto image = LoadImage(name);
    if (!image) {
      // Stickers added before the failing name stay on the cup.
      platform::Log::Error("sticker: no image \"", kImageFolder, name, "\"; the remaining stickers are not added");
      return false;
    }
    AddSticker(std::move(image));
  }
  return true;
}

void StickerDecoration::ClearSticker() {
  for (auto& place : grStickers)
    if (platform::SpriteRenderer* renderer = place.Get()) renderer->SetSprite(nullptr);
  _countIndexSticker = 0;
}

std::shared_ptr<const platform::Sprite> StickerDecoration::LoadImage(const std::string& name) {
  platform::Engine* engine = platform::Engine::CurrentOrNull();
  if (!engine || name.empty()) return nullptr;
  const std::string path = kImageFolder + name;
  if (!engine->GetResources().Has(path)) return nullptr;
  platform::Template* image = engine->GetResources().Load(path);
  // The sprite is read from the template's own renderer, so no object has to be created for it.
  auto* renderer = image ? image->GetComponent<platform::SpriteRenderer>() : nullptr;
  return renderer ? renderer->GetSprite() : nullptr;
}

}  // namespace Scrips::V2
