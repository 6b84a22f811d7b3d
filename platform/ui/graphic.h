#pragma once
// Graphic: the base of everything the UI draws (images, raw images, text).
// A graphic fills its element's RectTransform, is tinted by its colour and
// faded by the groups above it, and is what pointer presses hit.
//
// Rules:
// - Only graphics with RaycastTarget() are hit by presses; an element
//   without a graphic is never hit (its children may be).
// - TransitionTint is owned by the Button that targets this graphic (its
//   pressed and disabled colours); it multiplies the tint when drawing.
#include "platform/core/component.h"
#include "platform/core/math_types.h"
#include "platform/render/affine2.h"

namespace platform {
class Renderer2D;
}

namespace platform::ui {

class RectTransform;

// What a graphic is drawn with: the renderer inside the UI's pass, the
// element's matrix to screen pixels and rectangle, and the groups' fade.
struct UiDrawContext {
  Renderer2D& renderer;
  Affine2 toScreen;
  Rect rect;
  float alpha = 1;
};

class Graphic : public Component {
 public:
  Color Tint() const { return tint_; }
  void Tint(Color c) { tint_ = c; }
  float Alpha() const { return tint_.a; }
  void Alpha(float a) { tint_.a = a; }
  bool RaycastTarget() const { return raycastTarget_; }
  void RaycastTarget(bool v) { raycastTarget_ = v; }
  Color TransitionTint() const { return transitionTint_; }
  void TransitionTint(Color c) { transitionTint_ = c; }

  // Tint x transition tint, with the alpha of the groups above applied.
  Color DrawColor(float groupAlpha) const;

  // Whether a press at `local` (element space) hits; the rectangle by default.
  virtual bool HitTest(Vec2 local, const Rect& rect) const { return rect.Contains(local); }
  // The natural size of the content (a picture's pixels, a text's extent);
  // zero when there is none.
  virtual Vec2 PreferredSize() const { return {}; }
  virtual void Draw(const UiDrawContext& context) const = 0;

  // The element's rectangle; added to the object if it has none yet (a
  // recipe may size a graphic before the object wakes).
  RectTransform* GetRectTransform() const;
  void Awake() override;

 protected:
  explicit Graphic(bool raycastTarget) : raycastTarget_(raycastTarget) {}

 private:
  Color tint_ = Color::White();
  Color transitionTint_ = Color::White();
  bool raycastTarget_;
};

Color Multiply(Color a, Color b);

}  // namespace platform::ui
