#pragma once
// The feel of buttons and decorations, each variant switched on by a flag
// set in the scene: an endless pulse (isScale), a bounce when pressed
// (isScaleWhenClick), an appearance after a delay (autoShow) and a light
// sweeping across (lightEffect). Every animation is a tween in game time.
//
// The press bounce replaces every run-time click handler the button had when
// the component started; handlers added later are kept. Whether it plays the
// click is read once, from the sound switch, when the component starts.
//
// A template that wants the bounce without losing the button's own handlers
// leaves isScaleWhenClick off and wires Pressed() as a scene-bound handler
// instead: the same bounce, with the click unless pressClick is off (for a
// button whose handler plays a sound of its own). ignoreTimeScale runs the
// tweens in real time, so a press is answered while the game is paused.
#include "platform/core/component.h"
#include "platform/core/math_types.h"
#include "platform/core/object.h"
#include "platform/tween/ease.h"
#include "platform/tween/tween_manager.h"

namespace platform {
class GameObject;
namespace ui {
class Button;
}
}  // namespace platform

class ButtonAnimation : public platform::Component {
 public:
  platform::Handle<platform::GameObject> tf;  // what moves; none: this object
  platform::Ease ease = platform::Ease::Linear;
  platform::LoopType loopType = platform::LoopType::Yoyo;
  float speed = 1;
  bool isScale = false;
  platform::Vec2 targetScale{0, 0};
  bool isScaleWhenClick = false;
  bool autoShow = false;
  float timeDelay = 0;
  platform::Handle<platform::GameObject> objActive;
  bool lightEffect = false;
  float minX = 0, maxX = 0;
  bool playSoundClick = false;
  platform::Handle<platform::ui::Button> button;
  bool pressClick = true;
  bool ignoreTimeScale = false;

  void LoadInit();
  void Scale();
  void ShowFx();
  void Show();
  // The press bounce for a scene-bound click handler (see above).
  void Pressed();

  void OnEnable() override;
  void Start() override;

 private:
  void Bounce(bool withSound);
};
