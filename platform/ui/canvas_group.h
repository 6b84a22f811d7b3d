#pragma once
// CanvasGroup: a fade group over an element and everything below it.
//
// - alpha multiplies the colour alpha of every graphic in the group (and of
//   groups inside it);
// - interactable false makes every button and slider in it refuse presses;
// - blocksRaycasts false lets presses fall through the whole group to what
//   is under it (a faded-out popup that must not swallow taps).
// A group with ignoreParentGroups starts afresh instead of combining with
// the groups above it.
#include "platform/core/component.h"
#include "platform/core/math_types.h"

namespace platform::ui {

class CanvasGroup final : public Component {
 public:
  float Alpha() const { return alpha_; }
  void Alpha(float a) { alpha_ = Clamp01(a); }
  bool Interactable() const { return interactable_; }
  void Interactable(bool v) { interactable_ = v; }
  bool BlocksRaycasts() const { return blocksRaycasts_; }
  void BlocksRaycasts(bool v) { blocksRaycasts_ = v; }
  bool IgnoreParentGroups() const { return ignoreParentGroups_; }
  void IgnoreParentGroups(bool v) { ignoreParentGroups_ = v; }

  // What the groups from `object` up to its canvas decide together.
  struct Effect {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
  };
  static Effect EffectOn(const GameObject& object);

 private:
  float alpha_ = 1;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
  bool ignoreParentGroups_ = false;
};

}  // namespace platform::ui
