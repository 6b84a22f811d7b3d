#include "collection/button_collection.h"

#include "collection/collection_mode.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/log/log.h"
#include "platform/render/image.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace Scrips::V2 {

// In Awake, not Start: an entry can be pressed in the very frame it is
// listed, before its Start has run.
void ButtonCollection::Awake() {
  if (platform::ui::Button* button = btnSelect.Get()) button->OnClick().AddListener(*this, [this] { LoadScene(); });
}

void ButtonCollection::Icon(platform::ui::Image* image) { icon = image; }

// An invalid picture or a failed texture leaves the icon and hasPicture_ as they were.
void ButtonCollection::ShowPicture(const platform::Image& picture, const std::string& name) {
  platform::ui::Image* image = icon.Get();
  if (!image || !picture.Valid()) return;
  std::shared_ptr<platform::Texture> texture = platform::Texture::FromImage(picture);
  if (!texture) return;
  image->SetSprite(platform::Sprite::Make("collection/" + name, std::move(texture)));
  // A white tint leaves the picture's own colours unchanged.
  image->Tint(platform::Color::White());
  hasPicture_ = true;
}

void ButtonCollection::LoadScene() {
  platform::Log::Info("collection: replaying saved cup ", id);
  CollectionMode& collection = CollectionMode::Instance();
  // A second press before the scene changes would copy the record twice.
  if (!collection.BeginReplay(id)) return;
  collection.LoadDataWater();
  collection.LoadDataTopping();
  collection.LoadDataSticker();
  StartRoutine(Load());
}

platform::Routine ButtonCollection::Load() {
  // The scene load is requested one frame after the press, when the three loads above have already
  // been called.
  co_await platform::NextFrame{};
  platform::Engine::Current().Scenes().LoadSceneAsync(CollectionMode::kGamePlayScene);
}

}  // namespace Scrips::V2
