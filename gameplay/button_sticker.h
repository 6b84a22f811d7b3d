#pragma once
// One sticker button. Every unlocked press goes through an interstitial and
// then puts the button's sticker on the next place of the cup on screen;
// there is no cool-down.
#include <memory>

#include "gameplay/item_button.h"
#include "platform/core/object.h"
#include "platform/render/sprite.h"

namespace platform::ui {
class Button;
class Image;
}  // namespace platform::ui

namespace Scrips::V2 {

class ButtonSticker : public ItemButton {
 public:
  platform::Handle<platform::ui::Image> icon;
  std::shared_ptr<const platform::Sprite> sticker;
  platform::Handle<platform::ui::Button> btnSticker;

  platform::ui::Image* Icon() const { return icon.Get(); }
  void Icon(platform::ui::Image* image);
  const std::shared_ptr<const platform::Sprite>& Sticker() const { return sticker; }
  void Sticker(std::shared_ptr<const platform::Sprite> image) { sticker = std::move(image); }
  platform::ui::Button* BtnSticker() const { return btnSticker.Get(); }
  void BtnSticker(platform::ui::Button* button);

  // The press.
  void AddSticker();

  void Start() override;
};

}  // namespace Scrips::V2
