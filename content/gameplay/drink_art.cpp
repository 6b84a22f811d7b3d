#include "content/gameplay/drink_art.h"

#include <string>
#include <vector>

#include "content/gameplay/drink_catalogue.h"
#include "content/gameplay/drink_painter.h"
#include "content/gameplay/drink_praise_art.h"
#include "content/gameplay/drink_sticker_art.h"
#include "content/gameplay/drink_topping_art.h"
#include "platform/render/sprite_registry.h"

namespace content {

namespace {

using platform::Color;
using P = DrinkPainter;

platform::Image PopupStar() {
  P p(128, 128);
  const P::Shape star = P::Star({64, 68}, 58, 27, 5, 8);
  p.Fill(P::Grow(star, 5), Color{1, 1, 1, 1});
  p.Fill(star, P::Vertical(P::Hex(0xfff59a), P::Hex(0xffb300), 12, 120));
  p.Fill(P::Ellipse({50, 48}, {14, 7}), Color{1, 1, 1, 0.6f});
  return p.Take();
}

platform::Image Phone() {
  P p(96, 160);
  const P::Shape body = P::RoundedBox({48, 80}, {40, 74}, 16);
  p.Fill(P::Grow(body, 3), Color{1, 1, 1, 0.9f});
  p.Fill(body, P::Vertical(P::Hex(0x6d5a8c), P::Hex(0x46385e), 6, 154));
  p.Fill(P::RoundedBox({48, 78}, {32, 58}, 8), P::Vertical(P::Hex(0xbfe9ff), P::Hex(0x8fd0ff), 20, 136));
  // A little cup on the screen, so the pose reads as "the phone is the cup".
  p.Fill(P::Polygon({{32, 60}, {64, 60}, {60, 110}, {36, 110}}), Color{1, 1, 1, 0.85f});
  p.Fill(P::Polygon({{34, 80}, {62, 80}, {60, 108}, {36, 108}}), P::Hex(0xff8fb8));
  p.Fill(P::Circle({48, 146}, 5), P::Hex(0xbfb2d6));
  return p.Take();
}

struct Painted {
  std::string name;
  platform::Image picture;
  float pixelsPerUnit = 100;
};

// Painted once per process: tests make many engines, and each gets copies.
const std::vector<Painted>& Pictures() {
  static const std::vector<Painted> pictures = [] {
    std::vector<Painted> out;
    for (const ToppingDef& topping : AllToppings())
      out.push_back({ToppingSpriteName(topping.name), PaintTopping(topping), ToppingPixelsPerUnit(topping)});
    for (const StickerDef& sticker : Stickers())
      out.push_back({sticker.name, PaintSticker(sticker.name), kStickerPicture / kStickerWorldSize});
    for (const PraiseDef& praise : Praises()) out.push_back({praise.name, PaintPraise(praise), kPraisePixelsPerUnit});
    out.push_back({kPopupStarSprite, PopupStar()});
    out.push_back({kPhoneSprite, Phone()});
    return out;
  }();
  return pictures;
}

}  // namespace

void RegisterDrinkArt(platform::SpriteRegistry& sprites) {
  for (const Painted& p : Pictures()) sprites.Register(p.name, p.picture, p.pixelsPerUnit);
}

}  // namespace content
