/*
 * Animates one target object, tf or else the component's own object, with tweens for the pulse,
 * the press bounce and the light sweep. OnEnable fetches the button and arms the delayed
 * appearance; Start then reads the sound switch and lets LoadInit launch the flagged effects.
 * Bounce is the shared core of the click listener, Scale and Pressed.
 */
#include "shell/button_animation.h"

#include "core/game_random.h"
#include "core/player_prefs_save.h"
#include "platform/core/game_object.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "shell/audio_manager.h"

namespace {

// Depth stays 1: these are flat UI elements, and a zero depth would make
// their transforms impossible to invert.
platform::Vec3 Flat(float x, float y) { return {x, y, 1}; }

}  // namespace

// The button is looked up before the autoShow test because LoadInit needs it later in any case.
// With autoShow on, each enabling hides objActive and blocks the button again until Show runs.
void ButtonAnimation::OnEnable() {
  button = GetComponent<platform::ui::Button>();
  if (!autoShow) return;
  if (platform::GameObject* o = objActive.Get()) o->SetActive(false);
  if (platform::ui::Button* b = button.Get()) b->Interactable(false);
  Invoke("Show", timeDelay, [this] { Show(); });
}

void ButtonAnimation::Start() {
  playSoundClick = PlayerPrefsSave::OnSound();
  LoadInit();
}

void ButtonAnimation::LoadInit() {
  if (!tf.Get()) tf = Owner();
  platform::GameObject* target = tf.Get();
  if (!target) return;
  if (isScale) {
    target->GetTransform().LocalScale(Flat(1, 1));
    // speed is the duration of one pass, so a larger value is slower. With targetScale 1.1, speed
    // 2 and Yoyo, the target grows from 1 to 1.1 in two seconds, shrinks back in two, and repeats
    // without end.
    platform::tween::Scale(target, Flat(targetScale.x, targetScale.y), speed)
        .SetEase(ease)
        .SetLoops(-1, loopType)
        .SetUpdate(ignoreTimeScale);
  }
  if (isScaleWhenClick) {
    if (platform::ui::Button* b = button.Get()) {
      // Clearing first also keeps a second LoadInit from stacking another bounce on the same
      // press.
      b->OnClick().RemoveAllListeners();
      b->OnClick().AddListener(*this, [this] { Bounce(playSoundClick); });
    }
  }
  if (lightEffect) {
    target->GetTransform().LocalPosition({minX, 0, 0});
    Invoke("ShowFx", Scrips::V2::GameRandom::Range(0.f, 3.f), [this] { ShowFx(); });
  }
}

void ButtonAnimation::Bounce(bool withSound) {
  if (withSound)
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayClickSound();
  platform::GameObject* target = tf.Get();
  if (!target) return;
  // The completion callback runs after this call has returned, when the target may be gone, so it
  // holds a handle instead of the pointer.
  platform::Handle<platform::GameObject> moved(target);
  const bool realTime = ignoreTimeScale;
  platform::tween::Scale(target, Flat(targetScale.x, targetScale.y), speed)
      .SetEase(ease)
      .SetUpdate(realTime)
      .OnComplete([moved, realTime] {
        if (platform::GameObject* o = moved.Get()) platform::tween::Scale(o, Flat(1, 1), 0.1f).SetUpdate(realTime);
      });
}

void ButtonAnimation::Scale() { Bounce(false); }

void ButtonAnimation::Pressed() {
  // A button shown this frame can be pressed before its Start: it answers
  // as it will once started.
  const bool switchOn = IsStarted() ? playSoundClick : PlayerPrefsSave::OnSound();
  // LoadInit normally fills in tf, but a press may come before it has run, and Bounce does nothing
  // without a target.
  if (!tf.Get()) tf = Owner();
  Bounce(pressClick && switchOn);
}

void ButtonAnimation::ShowFx() {
  platform::GameObject* target = tf.Get();
  if (!target) return;
  platform::Handle<platform::GameObject> moved(target);
  // Only x is tweened; the setter reads the position back each time so that y and z keep their
  // current values.
  platform::tween::To(
      [moved] {
        platform::GameObject* o = moved.Get();
        return o ? o->GetTransform().LocalPosition().x : 0.f;
      },
      [moved](float x) {
        if (platform::GameObject* o = moved.Get()) {
          platform::Vec3 p = o->GetTransform().LocalPosition();
          p.x = x;
          o->GetTransform().LocalPosition(p);
        }
      },
      maxX, speed)
      .SetTarget(target->Id())
      .SetLoops(-1, loopType)
      .SetUpdate(ignoreTimeScale);
}

void ButtonAnimation::Show() {
  if (platform::GameObject* o = objActive.Get()) o->SetActive(true);
  if (platform::ui::Button* b = button.Get()) b->Interactable(true);
}
