#pragma once
// Small builders for the drink-making screen's interface: placed rectangles,
// glossy rounded buttons with an icon and a caption, captions, lock badges.
// Sizes are canvas units of the 1080 x 1920 reference screen.
#include <string>

#include "platform/core/math_types.h"

namespace platform {
class GameObject;
namespace ui {
class Button;
class Image;
class Label;
class RectTransform;
}  // namespace ui
}  // namespace platform

namespace content::gameplay::widgets {

using platform::Color;
using platform::Vec2;

struct Palette {
  Color top, bottom, edge;
};
inline constexpr Palette kPink{{1.f, 0.62f, 0.78f, 1}, {0.96f, 0.38f, 0.6f, 1}, {0.72f, 0.22f, 0.45f, 1}};
inline constexpr Palette kMint{{0.56f, 0.92f, 0.78f, 1}, {0.24f, 0.74f, 0.6f, 1}, {0.12f, 0.5f, 0.42f, 1}};
inline constexpr Palette kSun{{1.f, 0.86f, 0.45f, 1}, {1.f, 0.64f, 0.25f, 1}, {0.8f, 0.42f, 0.12f, 1}};
inline constexpr Palette kLilac{{0.8f, 0.7f, 1.f, 1}, {0.58f, 0.46f, 0.92f, 1}, {0.38f, 0.28f, 0.7f, 1}};
inline constexpr Palette kSky{{0.62f, 0.84f, 1.f, 1}, {0.36f, 0.6f, 0.98f, 1}, {0.2f, 0.38f, 0.78f, 1}};
inline constexpr Palette kCream{{1.f, 1.f, 1.f, 1}, {0.95f, 0.92f, 0.98f, 1}, {0.78f, 0.7f, 0.86f, 1}};
inline constexpr Color kInk{0.36f, 0.22f, 0.42f, 1};

// An element pinned at `anchor` of its parent (0..1), centred on `pos` from there.
platform::ui::RectTransform* Place(platform::GameObject* object, Vec2 anchor, Vec2 pos, Vec2 size,
                                   Vec2 pivot = {0.5f, 0.5f});
platform::GameObject* Element(const std::string& name, platform::GameObject* parent, Vec2 anchor, Vec2 pos, Vec2 size,
                              Vec2 pivot = {0.5f, 0.5f});
// A rounded, gradient-filled shape with an edge (no picture).
platform::ui::Image* Shape(platform::GameObject* object, const Palette& palette, float radius, float edge = 6);
// The glossy highlight over the upper part of a rounded element.
void Shine(platform::GameObject* parent, Vec2 size, float radius);
platform::ui::Label* Caption(platform::GameObject* parent, const std::string& name, const std::string& text,
                             float fontSize, Vec2 anchor, Vec2 pos, Vec2 size, Color color = Color::White());
platform::ui::Image* Icon(platform::GameObject* parent, const std::string& name, const std::string& sprite, Vec2 pos,
                          Vec2 size);
// A glossy button; icon and caption are optional (empty names).
platform::ui::Button* GlossyButton(platform::GameObject* parent, const std::string& name, Vec2 anchor, Vec2 pos,
                                   Vec2 size, const Palette& palette, const std::string& icon,
                                   const std::string& caption, float radius = -1);
// The two lock badges in the top-right corner of an item button: a video
// badge (ad lock) and a padlock badge (time lock), both hidden.
struct LockBadges {
  platform::GameObject* ad = nullptr;
  platform::GameObject* time = nullptr;
};
LockBadges AddLockBadges(platform::GameObject* button, Vec2 buttonSize);

}  // namespace content::gameplay::widgets
