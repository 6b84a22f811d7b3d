/*
 * Mixes a graphic's colours and makes sure its element has a rectangle.
 */
#include "platform/ui/graphic.h"

#include "platform/core/game_object.h"
#include "platform/ui/rect_transform.h"

namespace platform::ui {

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

Color Graphic::DrawColor(float groupAlpha) const {
  Color c = Multiply(tint_, transitionTint_);
  // The fade touches alpha alone; red, green and blue are not premultiplied.
  c.a *= groupAlpha;
  return c;
}

RectTransform* Graphic::GetRectTransform() const {
  if (!Owner()) return nullptr;
  if (RectTransform* rt = GetComponent<RectTransform>()) return rt;
  // Changes the object even though the method is const.
  return Owner()->AddComponent<RectTransform>();
}

void Graphic::Awake() { GetRectTransform(); }

}  // namespace platform::ui
