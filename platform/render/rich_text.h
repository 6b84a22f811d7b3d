#pragma once
// Turns label text into styled characters.
//
// Rules:
// - Text is UTF-8; an invalid byte becomes U+FFFD (drawn as '?').
// - With tags on, <b>..</b> and <color=#RRGGBB>..</color> (also #RRGGBBAA,
//   "#RGB" and a few names such as red, white, yellow) are styling and take
//   no character positions; they nest. Anything else in angle brackets,
//   including a malformed colour, stays literal text, and closing tags
//   without an opener are ignored.
// - Every remaining code point, spaces and line breaks included, is one
//   character: a label's visible-character count counts these.
#include <string_view>
#include <vector>

#include "platform/core/math_types.h"

namespace platform {

struct RichChar {
  char32_t codepoint = 0;
  Color color{};
  bool bold = false;
};

std::vector<RichChar> ParseRichText(std::string_view utf8, bool tags, Color baseColor, bool baseBold = false);

// Parses "#RRGGBB", "#RRGGBBAA", "#RGB" or a colour name; false if neither.
bool ParseColorName(std::string_view text, Color& out);

}  // namespace platform
