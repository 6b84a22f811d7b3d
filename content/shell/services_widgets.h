#pragma once
// Small builders shared by the services' templates (not part of the
// services' public content API). Drawn from shapes: the font carries no
// pictograms.
#include <string>

#include "content/ui_kit.h"

namespace content::services_widgets {

// A pill-shaped button with a caption and no separate shadow object, so
// hiding the button hides all of it.
platform::ui::Button* Pill(const std::string& name, platform::GameObject* parent, ui_kit::Anchor anchor,
                           platform::Vec2 position, platform::Vec2 size, platform::Color color,
                           const std::string& caption, float fontSize);

// A flat shape that takes no presses; rotation in degrees.
platform::ui::Image* Shape(const std::string& name, platform::GameObject* parent, platform::Vec2 centre,
                           platform::Vec2 size, platform::Color color, float radius, float rotation = 0,
                           bool ellipse = false);

// A cross of two bars, size across.
void Cross(platform::GameObject* parent, float size, float thickness, platform::Color color);

// 120 x 120 icons for the settings switches.
void MusicIcon(platform::GameObject* parent, platform::Color color);
void SoundIcon(platform::GameObject* parent, platform::Color color);
void VibrationIcon(platform::GameObject* parent, platform::Color color);

// A drink in a glass with a straw, about 300 x 420.
void DrinkPicture(platform::GameObject* parent, platform::Vec2 centre);

}  // namespace content::services_widgets
