#pragma once
// Shortcuts over the engine's TweenManager for the common animations.
// Every shortcut on an object targets it, so destroying the object kills it.
//
//   tween::Move(obj, {0, 2, 0}, 0.5f).SetEase(Ease::OutBack).OnComplete([] { ... });
//   tween::DelayedCall(1.5f, [] { ... });               // ignores the time scale
//   tween::To([&] { return v; }, [&](float x) { v = x; }, 1.f, 2.f);
#include <functional>

#include "platform/core/math_types.h"
#include "platform/tween/tween_manager.h"

namespace platform {
class GameObject;
}

namespace platform::tween {

TweenManager& Manager();

TweenHandle DelayedCall(float delay, std::function<void()> fn, bool ignoreTimeScale = true);

TweenHandle To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration);
TweenHandle To(std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 end, float duration);
TweenHandle To(std::function<Color()> getter, std::function<void(Color)> setter, Color end, float duration);
TweenHandle Value(float from, float to, float duration, std::function<void(float)> setter);

TweenHandle Move(GameObject* object, Vec3 worldEnd, float duration);
TweenHandle MoveX(GameObject* object, float worldX, float duration);
TweenHandle MoveY(GameObject* object, float worldY, float duration);
TweenHandle LocalMove(GameObject* object, Vec3 localEnd, float duration);
TweenHandle Scale(GameObject* object, Vec3 end, float duration);
TweenHandle Scale(GameObject* object, float end, float duration);
TweenHandle Rotate(GameObject* object, float worldDegrees, float duration);
TweenHandle LocalRotate(GameObject* object, float degrees, float duration);

void Kill(TweenHandle& handle, bool complete = false);
int KillTarget(const GameObject* object, bool complete = false);

}  // namespace platform::tween
