/*
 * Draws a pill button, a cross, three icons and a drink as small trees of UI images, built on the
 * helpers of ui_kit. The drawings go mostly through Shape, which places flat pieces around the
 * parent's centre and lets presses pass. Later pieces are drawn over earlier ones, so the order of
 * the calls is part of each picture. No state is kept here: what is built hangs under the given
 * parent.
 */
#include "content/shell/services_widgets.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"

namespace content::services_widgets {

platform::ui::Button* Pill(const std::string& name, platform::GameObject* parent, ui_kit::Anchor anchor,
                           platform::Vec2 position, platform::Vec2 size, platform::Color color,
                           const std::string& caption, float fontSize) {
  // Half the shorter side makes the ends full half circles: 300 x 100 gives a radius of 50.
  const float radius = std::min(size.x, size.y) * 0.5f;
  // Moves each channel 30% of the way to white, so 0.5 becomes 0.65. Alpha stays as given.
  const platform::Color top{color.r + (1 - color.r) * 0.3f, color.g + (1 - color.g) * 0.3f,
                            color.b + (1 - color.b) * 0.3f, color.a};
  platform::ui::Image* face = ui_kit::Panel(name, parent, anchor, position, size, top, color, radius);
  auto* button = face->Owner()->AddComponent<platform::ui::Button>();
  button->TargetGraphic(face);
  ui_kit::PressFeedback(button);
  // The anchors span the upper half of the face and the negative size shrinks that span: on a 300
  // x 100 pill the gloss is 272 x 34. It takes no presses, so they reach the face below.
  ui_kit::Panel("Gloss", face->Owner(), {{0, 0.5f}, {1, 1}}, {0, -6}, {-28, -16}, {1, 1, 1, 0.4f}, {1, 1, 1, 0.05f},
                radius * 0.8f)
      ->RaycastTarget(false);
  if (!caption.empty()) {
    platform::ui::Label* label = ui_kit::Text("Caption", face->Owner(), ui_kit::kFill, {0, 0}, {0, 0}, caption,
                                              fontSize, ui_kit::palette::kWhite, true);
    label->Outline({0, 0, 0, 0.25f}, 0.2f);
  }
  return button;
}

platform::ui::Image* Shape(const std::string& name, platform::GameObject* parent, platform::Vec2 centre,
                           platform::Vec2 size, platform::Color color, float radius, float rotation, bool ellipse) {
  platform::ui::Image* image = ui_kit::Panel(name, parent, ui_kit::kCentre, centre, size, color, color, radius);
  // Panel always sets a gradient, which a flat shape must drop.
  image->ClearGradient();
  image->RaycastTarget(false);
  // Comes after Panel, which chooses a rounded rectangle for a radius above 0, so the ellipse
  // wins.
  if (ellipse) image->Shape(platform::ui::ImageShape::Ellipse);
  if (rotation != 0) image->Owner()->GetTransform().LocalRotation(rotation);
  return image;
}

// Size is the length of a bar along its slant. At 100 the cross spans about 71 each way, plus a
// little for the thickness.
void Cross(platform::GameObject* parent, float size, float thickness, platform::Color color) {
  Shape("Bar1", parent, {0, 0}, {size, thickness}, color, thickness * 0.5f, 45);
  Shape("Bar2", parent, {0, 0}, {size, thickness}, color, thickness * 0.5f, -45);
}

void MusicIcon(platform::GameObject* parent, platform::Color color) {
  Shape("HeadLeft", parent, {-30, -34}, {40, 30}, color, 0, -20, true);
  Shape("HeadRight", parent, {30, -22}, {40, 30}, color, 0, -20, true);
  Shape("StemLeft", parent, {-14, 4}, {9, 74}, color, 4);
  Shape("StemRight", parent, {46, 16}, {9, 74}, color, 4);
  Shape("Beam", parent, {16, 46}, {70, 16}, color, 4, 12);
}

void SoundIcon(platform::GameObject* parent, platform::Color color) {
  Shape("Box", parent, {-38, 0}, {26, 36}, color, 5);
  Shape("Cone", parent, {-18, 0}, {26, 70}, color, 10);
  const float heights[] = {30, 50, 72};
  // The bars stand at x 12, 28 and 44 and grow taller away from the cone.
  for (int i = 0; i < 3; ++i)
    Shape("Wave" + std::to_string(i), parent, {12.f + 16.f * i, 0}, {8, heights[i]}, color, 4);
}

void VibrationIcon(platform::GameObject* parent, platform::Color color) {
  platform::ui::Image* phone = Shape("Phone", parent, {0, 0}, {50, 84}, color, 10);
  phone->OutlineWidth(8);
  Shape("Screen", parent, {0, -26}, {14, 6}, color, 3);
  // Mirrors the two bars on either side of the phone, at 38 and 52 from its centre.
  for (int side : {-1, 1}) {
    Shape("Near" + std::to_string(side), parent, {side * 38.f, 0}, {8, 40}, color, 4);
    Shape("Far" + std::to_string(side), parent, {side * 52.f, 0}, {8, 26}, color, 4);
  }
}

void DrinkPicture(platform::GameObject* parent, platform::Vec2 centre) {
  // A group of zero size at the given centre: the pieces below use coordinates relative to it and
  // move with it.
  platform::GameObject* art = ui_kit::Rect("Drink", parent, ui_kit::kCentre, centre, {0, 0})->Owner();
  Shape("Straw", art, {50, 120}, {22, 300}, {1, 0.55f, 0.62f, 1}, 11, -14);
  platform::ui::Image* liquid = ui_kit::Panel("Liquid", art, ui_kit::kCentre, {0, -40}, {230, 260},
                                              {1, 0.72f, 0.80f, 1}, {0.93f, 0.45f, 0.62f, 1}, 40);
  liquid->RaycastTarget(false);
  const platform::Vec2 pearls[] = {{-60, -130}, {-10, -140}, {45, -128}, {-35, -105}, {20, -110}, {70, -100}};
  // Drawn after the liquid to lie on it, and before the glass, which covers both.
  for (size_t i = 0; i < std::size(pearls); ++i)
    Shape("Pearl" + std::to_string(i), art, pearls[i], {30, 30}, {0.35f, 0.22f, 0.3f, 1}, 0, 0, true);
  platform::ui::Image* glass = Shape("Glass", art, {0, 0}, {260, 360}, {1, 1, 1, 0.85f}, 50);
  glass->OutlineWidth(12);
  Shape("Shine", art, {-86, 30}, {16, 180}, {1, 1, 1, 0.55f}, 8);
  Shape("Rim", art, {0, 178}, {290, 22}, {1, 1, 1, 0.9f}, 11);
}

}  // namespace content::services_widgets
