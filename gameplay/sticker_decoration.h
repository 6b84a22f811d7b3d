#pragma once
// The sticker places of one cup body. Stickers fill the places in order; the
// cup shown last is the registered instance, so stickers always go to the cup
// on screen while every body keeps its own places and counter.
//
// Past the last place the next sticker goes to place 0 again and replaces
// what is there, and ClearSticker starts the count again from place 0, so
// the record (places from 0 up to the first empty one) always matches what
// the player sees.
#include <memory>
#include <string>
#include <vector>

#include "core/singleton.h"
#include "platform/core/object.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"

namespace Scrips::V2 {

class StickerDecoration : public Scrips::GameManagement::Singleton<StickerDecoration> {
 public:
  static constexpr int kPlaces = 5;
  // Where the recorded sticker names are found again.
  static constexpr const char* kImageFolder = "UIPrefabs/Topping/Sticker/";

  StickerDecoration();

  const std::vector<platform::Handle<platform::SpriteRenderer>>& GrStickers() const { return grStickers; }
  void GrStickers(std::vector<platform::Handle<platform::SpriteRenderer>> places) { grStickers = std::move(places); }
  int CountIndexSticker() const { return _countIndexSticker; }

  void AddSticker(std::shared_ptr<const platform::Sprite> image);
  // Adds the images recorded under these names, in order; stops (logged) at
  // the first name with no image and returns false.
  bool AddStickerFromInfoCup(const std::vector<std::string>& names);
  void ClearSticker();

  // The image recorded as `name`, or nullptr.
  static std::shared_ptr<const platform::Sprite> LoadImage(const std::string& name);

  void OnEnable() override;

 private:
  std::vector<platform::Handle<platform::SpriteRenderer>> grStickers;
  int _countIndexSticker = 0;
};

}  // namespace Scrips::V2
