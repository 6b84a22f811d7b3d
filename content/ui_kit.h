#pragma once
// Small builders for the UI that scenes and templates are made of, so scene
// code reads as layout rather than as component plumbing. Positions and
// sizes are canvas units of the 1080 x 1920 reference screen.
#include <string>

#include "platform/core/math_types.h"

class ButtonAnimation;

namespace platform {
class GameObject;
namespace ui {
class Button;
class Image;
class Label;
class RectTransform;
}  // namespace ui
}  // namespace platform

namespace content::ui_kit {

struct Anchor {
  platform::Vec2 min{0.5f, 0.5f};
  platform::Vec2 max{0.5f, 0.5f};
};
inline constexpr Anchor kCentre{};
inline constexpr Anchor kFill{{0, 0}, {1, 1}};
inline constexpr Anchor kTop{{0.5f, 1}, {0.5f, 1}};
inline constexpr Anchor kBottom{{0.5f, 0}, {0.5f, 0}};

// The banner ad's strip along the bottom of every screen, in reference
// units: what a screen puts at its bottom edge must stand above it.
inline constexpr float kBannerHeight = 150;

// A root canvas with a scaler for the reference screen; sorting order picks
// which canvas draws over which.
platform::GameObject* Canvas(const std::string& name, int sortingOrder, platform::GameObject* parent = nullptr);
platform::ui::RectTransform* Rect(const std::string& name, platform::GameObject* parent, Anchor anchor,
                                  platform::Vec2 position, platform::Vec2 size);
// A rounded panel with a soft vertical gradient (top colour first).
platform::ui::Image* Panel(const std::string& name, platform::GameObject* parent, Anchor anchor,
                           platform::Vec2 position, platform::Vec2 size, platform::Color top, platform::Color bottom,
                           float cornerRadius);
platform::ui::Label* Text(const std::string& name, platform::GameObject* parent, Anchor anchor, platform::Vec2 position,
                          platform::Vec2 size, const std::string& text, float fontSize, platform::Color color,
                          bool bold = false);
// Every button of the game answers a press with a short bounce and the
// click (both through ButtonAnimation, wired as a scene-bound handler so the
// button's own handlers stay). Gives `button` that feedback once and returns
// its ButtonAnimation to tune: pressClick = false where the button's own
// handler plays a sound, tf to bounce another object than the button.
ButtonAnimation* PressFeedback(platform::ui::Button* button);

// A glossy rounded button with a caption, with its press feedback; the
// object is named `name` so scripts can press it.
platform::ui::Button* GlossyButton(const std::string& name, platform::GameObject* parent, Anchor anchor,
                                   platform::Vec2 position, platform::Vec2 size, platform::Color color,
                                   const std::string& caption, float fontSize = 56);

// Pastel palette shared by the screens.
namespace palette {
inline constexpr platform::Color kCream{1.0f, 0.96f, 0.90f, 1};
inline constexpr platform::Color kPeach{1.0f, 0.80f, 0.70f, 1};
inline constexpr platform::Color kMint{0.62f, 0.90f, 0.80f, 1};
inline constexpr platform::Color kSky{0.62f, 0.80f, 0.98f, 1};
inline constexpr platform::Color kLilac{0.80f, 0.70f, 0.96f, 1};
inline constexpr platform::Color kPink{1.0f, 0.62f, 0.74f, 1};
inline constexpr platform::Color kInk{0.30f, 0.22f, 0.33f, 1};
inline constexpr platform::Color kWhite{1, 1, 1, 1};
}  // namespace palette

}  // namespace content::ui_kit
