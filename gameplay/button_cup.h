#pragma once
// One cup of the cup panel. Pressing it once the tap pile is in (IsStep1)
// runs the shared lock flow; an unlocked press goes through an interstitial
// and then empties the cup, swaps the cup body and sends the drink back to
// the point where Done starts pouring.
#include <string>

#include "gameplay/item_button.h"
#include "platform/core/object.h"

namespace platform {
class GameObject;
namespace ui {
class Button;
class Image;
}  // namespace ui
}  // namespace platform

namespace Scrips::V2 {

class ButtonCup : public ItemButton {
 public:
  platform::Handle<platform::ui::Image> icon;
  platform::Handle<platform::ui::Button> btnCup;
  platform::Handle<platform::GameObject> cupObj;
  // Shown while this cup is the one in the glass.
  platform::Handle<platform::GameObject> chosenMark;
  bool _isButtonDoneOn = false;

  platform::ui::Image* Icon() const { return icon.Get(); }
  platform::GameObject* CupObj() const { return cupObj.Get(); }
  void CupObj(platform::GameObject* body) { cupObj = body; }
  platform::GameObject* LockImage() const { return lockAdImage.Get(); }

  void SpawnCup(const std::string& id);

  void Start() override;
  void Update() override;

 private:
  void ChooseCup();
};

}  // namespace Scrips::V2
