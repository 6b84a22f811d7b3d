#pragma once
// One topping button. An unlocked press goes through an interstitial and then
// drops one piece of the topping into the cup: it falls from up to 0.3 units
// either side of the release point, and its template path (folder + "/" + id)
// is appended to the cup record. A press within 0.7 s of a drop's start is
// ignored; presses made while an interstitial is still pending are not.
#include <string>

#include "gameplay/item_button.h"
#include "platform/core/object.h"
#include "platform/core/resources.h"
#include "platform/core/routine.h"

namespace platform::ui {
class Button;
class Image;
}  // namespace platform::ui

namespace Scrips::V2 {

class ButtonTopping : public ItemButton {
 public:
  static constexpr float kSpawnGate = 0.7f;
  static constexpr float kReleaseSpread = 0.3f;

  platform::Handle<platform::ui::Image> icon;
  // Sub-folder of "UIPrefabs/" holding the piece templates; set by the template.
  std::string folder;
  platform::Handle<platform::ui::Button> btnTopping;
  platform::Template* _objTopping = nullptr;
  bool _isSpawn = false;
  bool _isIce = false;

  bool IsIce() const { return _isIce; }
  void IsIce(bool value) { _isIce = value; }
  platform::ui::Image* Icon() const { return icon.Get(); }
  void Icon(platform::ui::Image* image);
  platform::ui::Button* BtnTopping() const { return btnTopping.Get(); }
  void BtnTopping(platform::ui::Button* button);

  // The press.
  void DelaySpawn();

  void Start() override;
  void OnDisable() override;

 private:
  // One drop, across frames: sound, record, piece, then the 0.7-s gate.
  static platform::Routine SpawnTopping(platform::Handle<ButtonTopping> self);
  void DropPiece();
};

}  // namespace Scrips::V2
