#pragma once
// Tween shortcuts for UI elements, next to the object shortcuts of
// platform/tween/tween.h. Each targets the element's object, so destroying
// the object (or tween::KillTarget on it) ends the tween silently. They run
// in scaled time like every tween; SetUpdate(true) makes one run in real
// time (a fade shown while the game is paused).
#include "platform/core/math_types.h"
#include "platform/tween/tween_manager.h"

namespace platform::ui {
class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
}  // namespace platform::ui

namespace platform::tween {

// A fade group's alpha, or a graphic's tint alpha (images, labels).
TweenHandle Fade(ui::CanvasGroup* group, float alpha, float duration);
TweenHandle Fade(ui::Graphic* graphic, float alpha, float duration);
// A graphic's whole tint.
TweenHandle Tint(ui::Graphic* graphic, Color color, float duration);
TweenHandle FillAmount(ui::Image* image, float amount, float duration);
TweenHandle AnchorPos(ui::RectTransform* rect, Vec2 position, float duration);
TweenHandle AnchorPosX(ui::RectTransform* rect, float x, float duration);
TweenHandle AnchorPosY(ui::RectTransform* rect, float y, float duration);
TweenHandle SizeDelta(ui::RectTransform* rect, Vec2 size, float duration);

}  // namespace platform::tween
