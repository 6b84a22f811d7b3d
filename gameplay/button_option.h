#pragma once
// One tab of the option menu: pages the panel control to its panel,
// highlights itself while its panel is shown, and stays disabled until the
// step it belongs to has begun (water-step tabs on WaterStep, step-3 tabs on
// ToppingAndStickerStep).
#include "core/event_param.h"
#include "platform/core/component.h"
#include "platform/core/object.h"

namespace platform {
class GameObject;
namespace ui {
class Button;
}
}  // namespace platform

namespace Scrips::V2 {

class ButtonOption : public platform::Component {
 public:
  platform::Handle<platform::ui::Button> btnOption;
  int indexPanel = 0;
  bool isStep2 = false;
  bool isStep3 = false;
  platform::Handle<platform::GameObject> objBtnOff;
  platform::Handle<platform::GameObject> chosen;

  void SetButtonOn(const EventParam& any);
  void OpenOptionTopping(const EventParam& any);
  void OnChooseButton(const EventParam& index);
  // The tab pressed.
  void GoToPanel();

  // Whether the tab can be pressed now (dumps and tests).
  bool IsOn() const;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Open(bool on);
};

}  // namespace Scrips::V2
