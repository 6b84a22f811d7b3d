/*
 * Drives an AnimationPlayer from the component callbacks and writes each pose it yields onto the
 * owning object. Awake and Play put the starting pose on at once, while Update advances the player
 * and applies the pose for the new time. Apply writes only the properties the pose holds, so the
 * rest keep what other code gave them.
 */
#include "platform/render/animation.h"

#include "platform/core/engine.h"
#include "platform/render/drawable.h"

namespace platform {

void Animation::Awake() {
  if (playAutomatically_ && !defaultClip_.empty() && player_.HasClip(defaultClip_)) {
    player_.Play(defaultClip_);
    Apply(player_.CurrentPose());
  }
}

bool Animation::Play(const std::string& name) {
  if (!player_.Play(name)) return false;
  Apply(player_.CurrentPose());  // the first key shows at once, not a frame late
  return true;
}

void Animation::Update() {
  // The Advance that ends a Once clip still returns its last pose, so the end is applied before
  // this test starts to skip.
  if (!player_.IsPlaying()) return;
  const Time& time = Engine::Current().GetTime();
  Apply(player_.Advance(unscaledTime_ ? time.UnscaledDeltaTime() : time.DeltaTime()));
}

void Animation::Apply(const AnimationPose& pose) {
  if (!Owner()) return;
  Transform& t = GetTransform();
  Vec3 position = t.LocalPosition();
  if (auto x = pose.Get(AnimatedProperty::PositionX)) position.x = *x;
  if (auto y = pose.Get(AnimatedProperty::PositionY)) position.y = *y;
  t.LocalPosition(position);
  Vec3 scale = t.LocalScale();
  // Scale goes first so that a single-axis track can override it: Scale 2 with ScaleX 3 gives x 3,
  // y 2.
  if (auto s = pose.Get(AnimatedProperty::Scale)) scale.x = scale.y = *s;
  if (auto sx = pose.Get(AnimatedProperty::ScaleX)) scale.x = *sx;
  if (auto sy = pose.Get(AnimatedProperty::ScaleY)) scale.y = *sy;
  t.LocalScale(scale);
  if (auto r = pose.Get(AnimatedProperty::Rotation)) t.LocalRotation(*r);
  if (auto a = pose.Get(AnimatedProperty::Alpha)) {
    if (alphaHook_) {
      alphaHook_(*a);
    } else {
      for (Drawable* d : Owner()->GetComponents<Drawable>()) d->ApplyAlpha(*a);
    }
  }
}

}  // namespace platform
