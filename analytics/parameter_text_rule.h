#pragma once
// How the analytics helper sends a text parameter: a text with an
// underscore goes as it is; any other text gets "_" before every capital
// A-Z that follows a letter, digit or underscore, and is then lower-cased
// ("HomeScene" -> "home_scene", "2D" -> "2_d", "Level Start" -> "level start").
#include <string>
#include <string_view>

namespace analytics {

std::string ParameterText(std::string_view text);

}  // namespace analytics
