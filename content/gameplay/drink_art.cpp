/*
 * Paints the decorating step's pictures and hands them to a sprite registry. Jobs pairs each
 * sprite name with a closure that paints its picture, Pictures runs that list and holds the
 * results in a function static, and RegisterDrinkArt passes them to whichever registry it is
 * given. The star and the phone are drawn here, while toppings, stickers and praise graphics come
 * from their own painters.
 */
#include "content/gameplay/drink_art.h"

#include <functional>
#include <string>

#include "content/gameplay/drink_catalogue.h"
#include "content/gameplay/drink_painter.h"
#include "content/gameplay/drink_praise_art.h"
#include "content/gameplay/drink_sticker_art.h"
#include "content/gameplay/drink_topping_art.h"
#include "content/painted_pictures.h"
#include "platform/core/engine.h"
#include "platform/render/sprite_registry.h"

namespace content {

namespace {

using platform::Color;
using P = DrinkPainter;

// Later fills cover earlier ones, so the grown white star goes first and shows only as a 5 pixel
// rim. It still fits the canvas: the top tip is at y = 68 - 58 = 10 and its rim at 5.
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
  // The gradient's ends are the body's own: 80 - 74 = 6 and 80 + 74 = 154. Change them together
  // with the box.
  p.Fill(body, P::Vertical(P::Hex(0x6d5a8c), P::Hex(0x46385e), 6, 154));
  p.Fill(P::RoundedBox({48, 78}, {32, 58}, 8), P::Vertical(P::Hex(0xbfe9ff), P::Hex(0x8fd0ff), 20, 136));
  // A little cup on the screen, so the pose reads as "the phone is the cup".
  p.Fill(P::Polygon({{32, 60}, {64, 60}, {60, 110}, {36, 110}}), Color{1, 1, 1, 0.85f});
  p.Fill(P::Polygon({{34, 80}, {62, 80}, {60, 108}, {36, 108}}), P::Hex(0xff8fb8));
  p.Fill(P::Circle({48, 146}, 5), P::Hex(0xbfb2d6));
  return p.Take();
}

// The closures copy what they paint from, so none of them refers to a loop variable after the list
// is returned.
PictureJobs Jobs() {
  PictureJobs jobs;
  for (const ToppingDef& topping : AllToppings())
    jobs.emplace_back(ToppingSpriteName(topping.name),
        [topping] { return PaintedPicture{PaintTopping(topping), ToppingPixelsPerUnit(topping)}; });
  for (const StickerDef& sticker : Stickers())
    jobs.emplace_back(sticker.name, [name = sticker.name] {
      return PaintedPicture{PaintSticker(name), kStickerPicture / kStickerWorldSize};
    });
  for (const PraiseDef& praise : Praises())
    jobs.emplace_back(praise.name, [praise] { return PaintedPicture{PaintPraise(praise), kPraisePixelsPerUnit}; });
  jobs.emplace_back(kPopupStarSprite, [] { return PaintedPicture{PopupStar()}; });
  jobs.emplace_back(kPhoneSprite, [] { return PaintedPicture{Phone()}; });
  return jobs;
}

// Painted once per process: tests make many engines, and each gets copies.
const PaintedPictures& Pictures() {
  // The current engine, which may be null, is looked up on the first call only; later engines do
  // not change the kept pictures.
  static const PaintedPictures pictures = PaintPictures(Jobs(), KeptIn(platform::Engine::CurrentOrNull(), "drink"));
  return pictures;
}

}  // namespace

void RegisterDrinkArt(platform::SpriteRegistry& sprites) { RegisterPictures(sprites, Pictures()); }

}  // namespace content
