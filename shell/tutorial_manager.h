#pragma once
// The classic mode's tutorial: four fixed steps, one hand each, locking the
// screen's buttons at the first step and unlocking them at the end. Its
// steps are called by the classic screen's own controls, in the order 1 to 4,
// then DoneTutorial().
#include "core/one_instance.h"
#include "platform/core/component.h"
#include "platform/core/object.h"

namespace platform {
class GameObject;
namespace ui {
class Button;
}
}  // namespace platform

class TutorialManager
    : public Scrips::GameManagement::OneInstance<TutorialManager, Scrips::GameManagement::InstanceRule::NewestWins> {
 public:
  platform::Handle<platform::ui::Button> btnOptions, btnCoc, btnWater1, btnWater2, btnHide;
  platform::Handle<platform::GameObject> handWater1, handWater2, handShowOption, handOption1;
  int stepWater = 0;  // 1 once the first step's hand is hidden

  void TutorialStep1();
  void TutorialStep2();
  void TutorialStep3();
  void TutorialStep4();
  void HideHandStep1();
  void HideHandStep2();
  void HideHandStep3();
  void HideHandStep4();
  // Hides the last hand, unlocks what step 1 locked and marks the tutorial finished.
  void DoneTutorial();
};
