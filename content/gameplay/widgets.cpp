/*
 * Assembles the interface pieces of the drink-making screen out of plain game objects. Element
 * creates a child and Place positions it; Shape, Shine, Caption and Icon add the visible parts,
 * and GlossyButton and AddLockBadges combine those into finished widgets. Positions are offsets
 * from an anchor point in the parent, with y pointing up. Nothing is kept between calls: the
 * created objects belong to the hierarchy, and callers get plain pointers to the parts they may
 * still want to change.
 */
#include "content/gameplay/widgets.h"

#include <algorithm>

#include "content/gameplay/art.h"
#include "content/ui_kit.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"

namespace content::gameplay::widgets {

platform::ui::RectTransform* Place(platform::GameObject* object, Vec2 anchor, Vec2 pos, Vec2 size, Vec2 pivot) {
  // An existing rectangle is reused, so Place can also be called on a prefab root or to move an
  // element again.
  auto* rect = object->GetComponent<platform::ui::RectTransform>();
  if (!rect) rect = object->AddComponent<platform::ui::RectTransform>();
  // With both anchors on one point, SizeDelta is the element's exact size and does not follow the
  // parent's.
  rect->Anchors(anchor, anchor);
  rect->Pivot(pivot);
  rect->AnchoredPosition(pos);
  rect->SizeDelta(size);
  return rect;
}

platform::GameObject* Element(const std::string& name, platform::GameObject* parent, Vec2 anchor, Vec2 pos, Vec2 size,
                              Vec2 pivot) {
  platform::GameObject* o = platform::GameObject::Create(name, parent);
  Place(o, anchor, pos, size, pivot);
  return o;
}

platform::ui::Image* Shape(platform::GameObject* object, const Palette& palette, float radius, float edge) {
  auto* outer = object->AddComponent<platform::ui::Image>();
  outer->Shape(platform::ui::ImageShape::RoundedRect);
  outer->CornerRadius(radius);
  // Without an edge the object's own image is the whole shape and is returned; otherwise the
  // caller gets the image of a new child.
  if (edge <= 0) {
    outer->Tint(palette.top);
    outer->Gradient(palette.bottom);
    return outer;
  }
  // A darker rim under a slightly raised body reads as a pressable, glossy shape.
  outer->Tint(palette.edge);
  platform::GameObject* bodyObject = platform::GameObject::Create("body", object);
  auto* rect = bodyObject->AddComponent<platform::ui::RectTransform>();
  rect->Stretch();
  // Relative to the stretched anchors, a negative size is an inset. An edge of 7 on a 220 tile
  // gives a body of 206, raised by 4.2, so the rim shows 2.8 units at the top and 11.2 at the
  // bottom.
  rect->SizeDelta({-2 * edge, -2 * edge});
  rect->AnchoredPosition({0, edge * 0.6f});
  auto* body = bodyObject->AddComponent<platform::ui::Image>();
  body->Shape(platform::ui::ImageShape::RoundedRect);
  // Taking the edge off the radius keeps the two outlines parallel, as with 44 outside and 37
  // inside; the floor of 2 covers edges wider than the radius.
  body->CornerRadius(std::max(2.f, radius - edge));
  body->Tint(palette.top);
  body->Gradient(palette.bottom);
  body->RaycastTarget(false);
  return body;
}

void Shine(platform::GameObject* parent, Vec2 size, float radius) {
  // Hung from the top by its own top edge: on a 220 tile it starts 17.6 units down and is 189.2 by
  // 92.4.
  platform::GameObject* shine =
      Element("shine", parent, {0.5f, 1}, {0, -size.y * 0.08f}, {size.x * 0.86f, size.y * 0.42f}, {0.5f, 1});
  auto* image = shine->AddComponent<platform::ui::Image>();
  image->Shape(platform::ui::ImageShape::RoundedRect);
  image->CornerRadius(std::max(4.f, radius * 0.8f));
  image->Tint({1, 1, 1, 0.45f});
  image->Gradient({1, 1, 1, 0.05f});
  image->RaycastTarget(false);
}

platform::ui::Label* Caption(platform::GameObject* parent, const std::string& name, const std::string& text,
                             float fontSize, Vec2 anchor, Vec2 pos, Vec2 size, Color color) {
  platform::GameObject* o = Element(name, parent, anchor, pos, size);
  auto* label = o->AddComponent<platform::ui::Label>();
  label->Text(text);
  label->FontSize(fontSize);
  label->Bold(true);
  label->Tint(color);
  label->MinFontSize(fontSize * 0.6f);
  label->Outline(kInk, 0.3f);
  label->Shadow({0.2f, 0.1f, 0.25f, 0.45f}, {0, -4});
  return label;
}

platform::ui::Image* Icon(platform::GameObject* parent, const std::string& name, const std::string& sprite, Vec2 pos,
                          Vec2 size) {
  platform::GameObject* o = Element(name, parent, {0.5f, 0.5f}, pos, size);
  auto* image = o->AddComponent<platform::ui::Image>();
  image->SpriteName(sprite);
  image->PreserveAspect(true);
  image->RaycastTarget(false);
  return image;
}

platform::ui::Button* GlossyButton(platform::GameObject* parent, const std::string& name, Vec2 anchor, Vec2 pos,
                                   Vec2 size, const Palette& palette, const std::string& icon,
                                   const std::string& caption, float radius) {
  // A negative radius asks for a pill shape, rounded by half of the shorter side.
  if (radius < 0) radius = std::min(size.x, size.y) * 0.5f;
  platform::GameObject* o = Element(name, parent, anchor, pos, size);
  platform::ui::Image* body = Shape(o, palette, radius);
  Shine(o, size, radius);
  const bool both = !icon.empty() && !caption.empty();
  if (!icon.empty()) {
    const float side = std::min(size.x, size.y) * (both ? 0.62f : 0.66f);
    // With a caption the icon moves to the left end. A 400 x 120 button puts a 74.4 icon at x =
    // -136, so its right side is at -98.8.
    const Vec2 at = both ? Vec2{-size.x * 0.5f + size.y * 0.5f + 4, 0} : Vec2{0, 0};
    Icon(o, "icon", icon, at, {side, side});
  }
  if (!caption.empty()) {
    // The caption gives up that end of the button: for 400 x 120 it is 280 wide around x = 48,
    // starting at -92, just clear of the icon.
    const float left = both ? size.y * 0.8f : 0;
    platform::ui::Label* label =
        Caption(o, "label", caption, size.y * 0.36f, {0.5f, 0.5f}, {left * 0.5f, 2}, {size.x - left - 24, size.y});
    label->Alignment(platform::HorizontalAlign::Center, platform::VerticalAlign::Middle);
  }
  auto* button = o->AddComponent<platform::ui::Button>();
  button->TargetGraphic(body);
  ui_kit::PressFeedback(button);
  return button;
}

LockBadges AddLockBadges(platform::GameObject* button, Vec2 buttonSize) {
  // A 220 tile gets badges 74.8 high, centred about 81.6 units right of and above its middle, so
  // they stick out a little past the corner.
  const float side = std::max(48.f, buttonSize.x * 0.34f);
  const Vec2 corner{buttonSize.x * 0.5f - side * 0.38f, buttonSize.y * 0.5f - side * 0.38f};
  LockBadges badges;
  badges.ad = Element("lockAdImage", button, {0.5f, 0.5f}, corner, {side * 1.25f, side});
  Shape(badges.ad, kSun, side * 0.5f, 4)->RaycastTarget(false);
  Icon(badges.ad, "icon", art::kIconPlay, {0, 0}, {side * 0.62f, side * 0.62f});
  badges.ad->SetActive(false);
  // Both badges share one centre, so they would cover each other if shown together.
  badges.time = Element("lockTimeImage", button, {0.5f, 0.5f}, corner, {side, side});
  Shape(badges.time, kLilac, side * 0.5f, 4)->RaycastTarget(false);
  Icon(badges.time, "icon", art::kIconLock, {0, 0}, {side * 0.66f, side * 0.66f});
  badges.time->SetActive(false);
  return badges;
}

}  // namespace content::gameplay::widgets
