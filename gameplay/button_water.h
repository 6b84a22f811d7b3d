#pragma once
// One tap of the tap panel: holding it pours drops of its colour, releasing
// it records the pour. Presses pour only in the water step (IsStep2) and when
// the tap is unlocked; every release records a pour, whatever happened on
// the press.
#include "gameplay/item_button.h"
#include "platform/core/math_types.h"
#include "platform/core/object.h"

namespace platform {
namespace ui {
class Image;
}
}  // namespace platform

namespace Scrips::V2 {

class ButtonWater : public ItemButton {
 public:
  platform::Handle<platform::ui::Image> icon;
  platform::Color color{1, 1, 1, 1};
  bool _isButtonDoneOn = false;

  platform::ui::Image* Icon() const { return icon.Get(); }
  platform::Color Color() const { return color; }
  void Color(platform::Color c) { color = c; }

  void ChangeWaterColor();

  void Start() override;
  void OnPointerDown(const platform::PointerEvent& event) override;
  void OnPointerUp(const platform::PointerEvent& event) override;

 private:
  bool pressed_ = false;  // a press began on this tap and is not released yet
  bool pouring_ = false;  // and it poured
};

}  // namespace Scrips::V2
