#pragma once
// One entry of the collection: the picture of a saved cup and its record
// number. Pressing it replays that cup in the drink-making screen.
#include <memory>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"

namespace platform {
struct Image;
namespace ui {
class Button;
class Image;
}  // namespace ui
}  // namespace platform

namespace Scrips::V2 {

class ButtonCollection : public platform::Component {
 public:
  platform::Handle<platform::ui::Image> icon;
  platform::Handle<platform::ui::Button> btnSelect;

  platform::ui::Image* Icon() const { return icon.Get(); }
  void Icon(platform::ui::Image* image);
  int ID() const { return id; }
  void ID(int value) { id = value; }
  bool HasPicture() const { return hasPicture_; }

  // Shows the picture (a thumbnail) on the icon.
  void ShowPicture(const platform::Image& picture, const std::string& name);

  // The press: copies record ID into the drink being made and loads the
  // drink-making scene one frame later.
  void LoadScene();

  void Awake() override;

 private:
  static platform::Routine Load();

  int id = 0;
  bool hasPicture_ = false;
};

}  // namespace Scrips::V2
