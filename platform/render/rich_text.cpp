/*
 * Walks UTF-8 label text once from left to right and emits one styled character per code point
 * left after the styling tags are taken out. At each '<' the tag step either consumes a whole tag
 * and changes the styling state, or declines and leaves the '<' to be decoded as text. That state,
 * a stack of colours and a bold depth, lives for one parse, and each character copies what is in
 * force when it is decoded.
 */
#include "platform/render/rich_text.h"

#include <array>
#include <string>
#include <utility>

namespace platform {
namespace {

// Longest tag we look for; anything longer is text, which keeps a stray '<'
// in a long sentence from swallowing it.
constexpr size_t kMaxTagLength = 32;

// Decodes one code point at i, which must be inside text, and moves i past it. Each path advances
// i by at least one byte; the caller's loop relies on that to end.
char32_t DecodeUtf8(std::string_view text, size_t& i) {
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  if (lead < 0x80) {
    ++i;
    return lead;
  }
  int extra = 0;
  char32_t cp = 0;
  if ((lead & 0xE0) == 0xC0) {
    extra = 1;
    cp = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2;
    cp = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3;
    cp = lead & 0x07;
  } else {
    ++i;
    return 0xFFFD;
  }
  // A sequence cut off by the end of the text gives up its lead byte only, so the bytes E2 82 at
  // the end yield two U+FFFD.
  if (i + static_cast<size_t>(extra) >= text.size()) {
    ++i;
    return 0xFFFD;
  }
  for (int k = 1; k <= extra; ++k) {
    // Steps over the lead byte alone, so the byte that broke the sequence is decoded afresh: C3 41
    // gives U+FFFD and then 'A'.
    if ((byte(i + k) & 0xC0) != 0x80) {
      ++i;
      return 0xFFFD;
    }
    cp = (cp << 6) | (byte(i + k) & 0x3F);
  }
  const char32_t minimum = extra == 1 ? 0x80 : extra == 2 ? 0x800 : 0x10000;
  i += static_cast<size_t>(extra) + 1;
  // Overlong forms, surrogates and values past the Unicode range are replaced after the whole
  // sequence is consumed: C0 80 becomes a single U+FFFD.
  if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0xFFFD;
  return cp;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool ParseHex(std::string_view hex, Color& out) {
  int v[8] = {};
  for (size_t k = 0; k < hex.size(); ++k)
    if ((v[k] = HexDigit(hex[k])) < 0) return false;
  if (hex.size() == 3) {
    // Multiplying by 17 doubles the digit, so "#f80" equals "#ff8800": 15 * 17 = 255 and 8 * 17 =
    // 136.
    out = {v[0] * 17 / 255.f, v[1] * 17 / 255.f, v[2] * 17 / 255.f, 1};
    return true;
  }
  if (hex.size() != 6 && hex.size() != 8) return false;
  out.r = (v[0] * 16 + v[1]) / 255.f;
  out.g = (v[2] * 16 + v[3]) / 255.f;
  out.b = (v[4] * 16 + v[5]) / 255.f;
  out.a = hex.size() == 8 ? (v[6] * 16 + v[7]) / 255.f : 1.f;
  return true;
}

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

struct Styling {
  std::vector<Color> colors;
  int boldDepth = 0;
};

// Applies the tag at text[open] if it is one we know; returns its length or 0.
size_t ApplyTag(std::string_view text, size_t open, Styling& styling) {
  const size_t close = text.find('>', open + 1);
  if (close == std::string_view::npos || close - open > kMaxTagLength) return 0;
  const std::string tag = Lower(text.substr(open + 1, close - open - 1));
  const size_t length = close - open + 1;
  if (tag == "b") {
    ++styling.boldDepth;
    return length;
  }
  if (tag == "/b") {
    // Stops at zero, otherwise a stray </b> would cancel a later <b>.
    if (styling.boldDepth > 0) --styling.boldDepth;
    return length;
  }
  if (tag == "/color") {
    if (!styling.colors.empty()) styling.colors.pop_back();
    return length;
  }
  if (tag.rfind("color=", 0) == 0) {
    std::string_view value = std::string_view(tag).substr(6);
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
      value = value.substr(1, value.size() - 2);
    Color color;
    // Fails before anything is pushed, so the caller keeps the tag as literal text.
    if (!ParseColorName(value, color)) return 0;
    styling.colors.push_back(color);
    return length;
  }
  return 0;
}

}  // namespace

bool ParseColorName(std::string_view text, Color& out) {
  if (!text.empty() && text.front() == '#') return ParseHex(text.substr(1), out);
  static const std::array<std::pair<std::string_view, Color>, 12> kNames{{
      {"white", {1, 1, 1, 1}},
      {"black", {0, 0, 0, 1}},
      {"red", {1, 0, 0, 1}},
      {"green", {0, 0.5f, 0, 1}},
      {"lime", {0, 1, 0, 1}},
      {"blue", {0, 0, 1, 1}},
      {"yellow", {1, 0.92f, 0.016f, 1}},
      {"orange", {1, 0.647f, 0, 1}},
      {"purple", {0.5f, 0, 0.5f, 1}},
      {"grey", {0.5f, 0.5f, 0.5f, 1}},
      {"gray", {0.5f, 0.5f, 0.5f, 1}},
      {"cyan", {0, 1, 1, 1}},
  }};
  const std::string name = Lower(text);
  for (const auto& [key, color] : kNames)
    if (name == key) {
      out = color;
      return true;
    }
  return false;
}

std::vector<RichChar> ParseRichText(std::string_view utf8, bool tags, Color baseColor, bool baseBold) {
  std::vector<RichChar> out;
  // An upper bound: each character uses up at least one byte.
  out.reserve(utf8.size());
  Styling styling;
  size_t i = 0;
  while (i < utf8.size()) {
    if (tags && utf8[i] == '<') {
      // A result of 0 drops through to the decoder, which takes just the '<'. In "a < <b>x" the
      // first '<' is therefore text and the <b> after it still works.
      if (const size_t used = ApplyTag(utf8, i, styling)) {
        i += used;
        continue;
      }
    }
    RichChar ch;
    ch.codepoint = DecodeUtf8(utf8, i);
    ch.color = styling.colors.empty() ? baseColor : styling.colors.back();
    ch.bold = baseBold || styling.boldDepth > 0;
    out.push_back(ch);
  }
  return out;
}

}  // namespace platform
