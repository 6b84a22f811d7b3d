/*
 * Builds the basic UI pieces that screens and popups are put together from: canvases, panels,
 * labels and buttons. Rect creates the object and places it; Panel and Text add an image or a
 * label to it, and GlossyButton stacks several panels and a caption. PressFeedback gives a button
 * its bounce and can also be called for buttons made elsewhere. The helpers keep no state, and
 * most return the component they made so that the caller can go on adjusting it.
 */
#include "content/ui_kit.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "shell/button_animation.h"
#include "shell/scale_canvas.h"

namespace content::ui_kit {
namespace {

// The press bounce: up to this scale and back, quick enough not to slow a
// player who presses on.
constexpr float kPressScale = 1.1f;
constexpr float kPressSeconds = 0.08f;

// Scales towards black and keeps alpha: 0.5 with f 0.78 gives 0.39.
platform::Color Darker(platform::Color c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }
// Moves each channel the fraction f of the way to white: 0.5 with f 0.25 gives 0.625. Channels and
// f within 0 to 1 give a result in that range.
platform::Color Lighter(platform::Color c, float f) {
  return {c.r + (1 - c.r) * f, c.g + (1 - c.g) * f, c.b + (1 - c.b) * f, c.a};
}

}  // namespace

platform::GameObject* Canvas(const std::string& name, int sortingOrder, platform::GameObject* parent) {
  platform::GameObject* root = platform::GameObject::Create(name, parent);
  root->AddComponent<platform::ui::RectTransform>();
  root->AddComponent<platform::ui::Canvas>()->SortingOrder(sortingOrder);
  root->AddComponent<platform::ui::CanvasScaler>();
  root->AddComponent<ScaleCanvas>();  // the match rule for the screen's shape
  return root;
}

// Size is added to the span between the anchors. With kFill, {0, 0} covers the parent exactly and
// a negative size leaves a margin; with both anchors at one point it is the plain size.
platform::ui::RectTransform* Rect(const std::string& name, platform::GameObject* parent, Anchor anchor,
                                  platform::Vec2 position, platform::Vec2 size) {
  platform::GameObject* o = platform::GameObject::Create(name, parent);
  auto* rt = o->AddComponent<platform::ui::RectTransform>();
  rt->Anchors(anchor.min, anchor.max);
  rt->AnchoredPosition(position);
  rt->SizeDelta(size);
  return rt;
}

platform::ui::Image* Panel(const std::string& name, platform::GameObject* parent, Anchor anchor,
                           platform::Vec2 position, platform::Vec2 size, platform::Color top, platform::Color bottom,
                           float cornerRadius) {
  auto* image = Rect(name, parent, anchor, position, size)->Owner()->AddComponent<platform::ui::Image>();
  image->Tint(top);
  image->Gradient(bottom);
  // A radius of 0 keeps the image's default shape, as the full-screen loading cover uses it.
  if (cornerRadius > 0) {
    image->Shape(platform::ui::ImageShape::RoundedRect);
    image->CornerRadius(cornerRadius);
  }
  image->Softness(1.5f);
  return image;
}

platform::ui::Label* Text(const std::string& name, platform::GameObject* parent, Anchor anchor, platform::Vec2 position,
                          platform::Vec2 size, const std::string& text, float fontSize, platform::Color color,
                          bool bold) {
  auto* label = Rect(name, parent, anchor, position, size)->Owner()->AddComponent<platform::ui::Label>();
  label->Text(text);
  label->FontSize(fontSize);
  label->Tint(color);
  label->Bold(bold);
  // Text lets presses through, so a caption does not block the button under it.
  label->RaycastTarget(false);
  return label;
}

// May be called twice for one button: an animation already there is returned with its settings
// untouched and no second listener is added, so a press is not answered twice. A null button gives
// null.
ButtonAnimation* PressFeedback(platform::ui::Button* button) {
  platform::GameObject* owner = button ? button->Owner() : nullptr;
  if (!owner) return nullptr;
  if (auto* given = owner->GetComponent<ButtonAnimation>()) return given;
  auto* feel = owner->AddComponent<ButtonAnimation>();
  feel->targetScale = {kPressScale, kPressScale};
  feel->speed = kPressSeconds;
  feel->ease = platform::Ease::OutQuad;
  // A press must be answered while the game is paused too (the no-internet
  // panel and the consent form stop game time).
  feel->ignoreTimeScale = true;
  // The listener goes through a handle, so a press after the animation is gone does nothing.
  platform::Handle<ButtonAnimation> handle(feel);
  button->OnClick().AddPersistentListener(*feel, [handle] {
    if (ButtonAnimation* live = handle.Get()) live->Pressed();
  });
  return feel;
}

platform::ui::Button* GlossyButton(const std::string& name, platform::GameObject* parent, Anchor anchor,
                                   platform::Vec2 position, platform::Vec2 size, platform::Color color,
                                   const std::string& caption, float fontSize) {
  // For a 560 x 170 button the radius is 76.5, a little short of a full half circle.
  const float radius = std::min(size.x, size.y) * 0.45f;
  // A darker rim under the face gives the button its depth.
  Panel(name + "Shadow", parent, anchor, {position.x, position.y - 10}, size, Darker(color, 0.78f), Darker(color, 0.7f),
        radius)
      ->RaycastTarget(false);
  // The rim is a sibling made before the face, so it lies beneath. It also means that hiding the
  // button's object leaves the rim on screen.
  platform::ui::Image* face = Panel(name, parent, anchor, position, size, Lighter(color, 0.25f), color, radius);
  auto* button = face->Owner()->AddComponent<platform::ui::Button>();
  button->TargetGraphic(face);
  // The gloss: a pale band over the upper half.
  Panel("Gloss", face->Owner(), {{0, 0.5f}, {1, 1}}, {0, -8}, {-36, -22}, {1, 1, 1, 0.45f}, {1, 1, 1, 0.05f},
        radius * 0.8f)
      ->RaycastTarget(false);
  if (!caption.empty()) Text("Caption", face->Owner(), kFill, {0, 0}, {0, 0}, caption, fontSize, palette::kWhite, true);
  PressFeedback(button);
  return button;
}

}  // namespace content::ui_kit
