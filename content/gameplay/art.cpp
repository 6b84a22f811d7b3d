/*
 * Paints the drink-making screen's pictures from shape functions and puts them into the engine's
 * sprite registry. ScreenJobs and DecorationJobs list sprite names, each with a closure that
 * paints one picture. ScreenPictures and DecorationPictures run those lists on first use and hold
 * the results in function statics, which RegisterArt hands to each engine. The tap row and tap
 * icons take their colours from the catalogue as it stands at that first use, so later changes to
 * it would not show.
 */
#include "content/gameplay/art.h"

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "content/gameplay/catalogue.h"
#include "content/gameplay/cup_shapes.h"
#include "content/gameplay/glass_art.h"
#include "content/gameplay/icon_art.h"
#include "content/gameplay/paint.h"
#include "content/gameplay/praise_art.h"
#include "content/gameplay/shape_painter.h"
#include "content/gameplay/sticker_art.h"
#include "content/gameplay/topping_art.h"
#include "content/painted_pictures.h"
#include "platform/core/engine.h"
#include "platform/render/sprite_registry.h"

namespace content::gameplay {

namespace {

using paint::Painter;
using platform::Color;
using platform::Vec2;

platform::Image PaintBackground() {
  constexpr int w = 360, h = 640;
  Painter p(w, h);
  // A shape function gives a signed distance, negative inside, so a constant -1 covers the whole
  // canvas with the gradient.
  p.Fill([](Vec2) { return -1.f; }, Painter::Vertical({1.f, 0.87f, 0.9f, 1}, {0.84f, 0.85f, 1.f, 1}, 0, h));
  // A soft polka-dot wallpaper.
  for (int row = 0; row < 14; ++row)
    for (int col = 0; col < 8; ++col) {
      // Odd rows move right by 24, half the 48 pixel pitch, which staggers the dots: row 0 starts
      // at x 6, row 1 at x 30. The last row lies at y 636, so the pattern reaches the bottom of
      // the 640 high picture.
      const Vec2 c{col * 48.f + (row % 2) * 24.f + 6, row * 48.f + 12};
      p.Fill([=](Vec2 q) { return paint::Circle(q, c, 6); }, Color{1, 1, 1, 0.22f}, 0, Painter::Around(c, 8));
    }
  // A few big bubbles drifting in the light.
  const Vec2 bubbles[] = {{60, 120}, {300, 200}, {250, 430}, {90, 520}, {320, 560}};
  const float radii[] = {34, 22, 40, 26, 18};
  for (int i = 0; i < 5; ++i) {
    const Vec2 c = bubbles[i];
    const float r = radii[i];
    p.Fill([=](Vec2 q) { return paint::Circle(q, c, r); }, Color{1, 1, 1, 0.16f}, 2, Painter::Around(c, r + 4));
    p.Fill([=](Vec2 q) { return paint::Band(paint::Circle(q, c, r), 2.5f); }, Color{1, 1, 1, 0.45f}, 0,
           Painter::Around(c, r + 4));
    // The glint sits up and to the left, since y grows downwards, and scales with the bubble. For
    // r = 40 at (250, 430) it is a 6.4 pixel circle at about (234.8, 414.8), well inside the rim.
    p.Fill(
        [=](Vec2 q) {
          return paint::Circle(q, c + Vec2{-r * 0.38f, -r * 0.38f}, r * 0.16f);
        },
        Color{1, 1, 1, 0.6f}, 0, Painter::Around(c, r + 4));
  }
  return p.Take();
}

// The counter the cup stands on: a pale top edge and a tiled front that runs
// on below every view of the screen.
platform::Image PaintCounter() {
  constexpr int w = 640, h = 460;
  Painter p(w, h);
  // Centre and half size put the front from y 24 to y 476, past the 460 pixel canvas, so its lower
  // edge is cut off rather than drawn. The lighter slab painted next covers its upper edge.
  p.Fill(
      [](Vec2 q) {
        return paint::RoundRect(q, {320, 250}, {316, 226}, 26);
      },
      Painter::Vertical({0.64f, 0.86f, 0.84f, 1}, {0.46f, 0.66f, 0.7f, 1}, 36, 460));
  p.Fill(
      [](Vec2 q) {
        return paint::RoundRect(q, {320, 40}, {318, 22}, 20);
      },
      Painter::Vertical({0.86f, 0.98f, 0.95f, 1}, {0.72f, 0.92f, 0.88f, 1}, 18, 62));
  p.Fill([](Vec2 q) { return paint::Capsule(q, {40, 30}, {600, 30}, 4); }, Color{1, 1, 1, 0.75f});
  for (int row = 0; row < 4; ++row)
    for (int i = 0; i < 9; ++i) {
      // Odd rows shift by 33, about half the 67 pixel pitch, like laid tiles. The last mark of an
      // odd row runs from x 621 to 643 and is cut by the picture's edge at 640.
      const float x = 52 + i * 67.f + (row % 2) * 33.f, y = 92 + row * 96.f;
      p.Fill(
          [=](Vec2 q) {
            return paint::Capsule(q, {x, y}, {x + 22, y}, 5);
          },
          Color{1, 1, 1, 0.22f}, 0, Painter::Around({x + 11, y}, 20));
    }
  return p.Take();
}

// The row of taps: a glossy pipe, one handle per flavour in its colour, and
// the spout in the middle where the liquid comes out.
platform::Image PaintTapPile() {
  constexpr int w = 440, h = 150;
  Painter p(w, h);
  const Color pipeTop{0.97f, 0.95f, 1.f, 1}, pipeBottom{0.74f, 0.72f, 0.88f, 1};
  const Color ink{0.42f, 0.32f, 0.55f, 1};
  const auto& taps = GetCatalogue().taps;
  const int n = static_cast<int>(taps.size());
  for (int i = 0; i < n; ++i) {
    // Spreads the handles from x 40 to x 400, so seven taps stand 60 pixels apart. The max keeps a
    // single tap from dividing by zero; it then stands at x 40.
    const float x = 40 + i * (360.f / std::max(1, n - 1));
    const Color c = taps[static_cast<size_t>(i)].color;
    p.Fill([=](Vec2 q) { return paint::RoundRect(q, {x, 34}, {7, 16}, 4); }, ink);
    p.Fill([=](Vec2 q) { return paint::Circle(q, {x, 22}, 17); }, paint::Darker(c, 0.4f));
    p.Fill(
        [=](Vec2 q) {
          return paint::Circle(q, {x, 22}, 14);
        },
        Painter::Vertical(paint::Lighter(c, 0.35f), c, 8, 36));
    p.Fill([=](Vec2 q) { return paint::Circle(q, {x - 5, 16}, 4); }, Color{1, 1, 1, 0.8f});
  }
  // Painted after the handles so that the pipe, starting at y 40, hides the feet of their stems,
  // which reach down to y 50.
  p.Fill([](Vec2 q) { return paint::RoundRect(q, {220, 62}, {214, 22}, 22); }, ink);
  p.Fill(
      [](Vec2 q) {
        return paint::RoundRect(q, {220, 62}, {210, 18}, 18);
      },
      Painter::Vertical(pipeTop, pipeBottom, 44, 80));
  p.Fill([](Vec2 q) { return paint::Capsule(q, {24, 52}, {416, 52}, 4); }, Color{1, 1, 1, 0.9f});
  // The spout.
  auto spout = [](Vec2 q) { return paint::Polygon(q, {{190, 70}, {250, 70}, {238, 132}, {202, 132}}) - 4; };
  // Subtracting from a distance grows a shape. The spout is already its polygon grown by 4, and
  // the ink is grown by 4 more and painted first, which leaves a 4 pixel outline around the body.
  p.Fill([&](Vec2 q) { return spout(q) - 4; }, ink);
  p.Fill(spout, Painter::Vertical(pipeTop, pipeBottom, 70, 132));
  p.Fill([](Vec2 q) { return paint::RoundRect(q, {220, 138}, {26, 8}, 6); }, ink);
  p.Fill([](Vec2 q) { return paint::Capsule(q, {204, 84}, {208, 122}, 4); }, Color{1, 1, 1, 0.85f});
  return p.Take();
}

platform::Image PaintGlossyDot() {
  Painter p(64, 64);
  p.Fill([](Vec2 q) { return paint::Circle(q, {32, 32}, 29); }, Color{0.85f, 0.85f, 0.85f, 1});
  p.Fill([](Vec2 q) { return paint::Circle(q, {32, 32}, 25); }, Color{1, 1, 1, 1});
  p.Fill([](Vec2 q) { return paint::Circle(q, {24, 22}, 7); }, Color{1, 1, 1, 1});
  return p.Take();
}

platform::Image PaintCupIcon(const CupShape& shape) {
  constexpr int size = 150;
  // The larger of width and height in world units, with extra room for a mug's handle or what
  // rises above a bubble cup's rim. Dividing 130 pixels by it keeps tall and wide cups alike
  // within the icon: an extent of 2.6 gives 50 pixels per unit.
  const float extent = std::max(2 * shape.MaxHalfWidth() + (shape.kind == CupKind::Mug ? 0.5f : 0.f),
                                shape.Rim() + (shape.kind == CupKind::Bubble ? 0.8f : 0.12f));
  const float ppu = (size - 20) / extent;
  GlassFrame frame = GlassFrame::For(shape, ppu);
  Painter p(frame.width, frame.height);
  // The order is the depth: the liquid covers the back of the glass, and the front is laid over
  // the liquid.
  PaintGlassBack(p, shape, frame);
  PaintGlassLiquid(p, shape, frame, 0.62f, {1.f, 0.62f, 0.78f, 1}, {1.f, 0.45f, 0.62f, 1});
  PaintGlassFront(p, shape, frame, false);
  // Centre the glass in a square icon.
  platform::Image glass = p.Take();
  platform::Image icon = platform::Image::Blank(size, size, 4, 0);
  // A frame larger than the icon gives a negative offset. A glass 160 wide gives ox = -5, and the
  // bounds test below drops five columns on either side instead of writing outside the icon.
  const int ox = (size - glass.width) / 2, oy = (size - glass.height) / 2;
  for (int y = 0; y < glass.height; ++y)
    for (int x = 0; x < glass.width; ++x) {
      const int tx = x + ox, ty = y + oy;
      if (tx < 0 || ty < 0 || tx >= size || ty >= size) continue;
      const uint8_t* s = glass.Pixel(x, y);
      uint8_t* d = icon.Pixel(tx, ty);
      // A plain copy of all four channels, alpha included, is enough because the icon starts out
      // fully transparent and receives just this one picture.
      for (int c = 0; c < 4; ++c) d[c] = s[c];
    }
  return icon;
}

PictureJobs ScreenJobs() {
  PictureJobs jobs;
  // The number after a picture is its pixels per world unit: 360 by 640 pixels at 40 make 9 by 16
  // units.
  jobs.emplace_back(art::kBackground, [] { return PaintedPicture{PaintBackground(), 40}; });
  // The pivot lies 18 pixels below the picture's top, where the counter's slab begins, so placing
  // the sprite places the surface the cup stands on. It must follow if the slab in PaintCounter
  // moves.
  jobs.emplace_back(art::kCounter, [] { return PaintedPicture{PaintCounter(), 100, {0.5f, 1.f - 18.f / 460.f}}; });
  jobs.emplace_back(art::kTapPile, [] { return PaintedPicture{PaintTapPile(), 140}; });
  jobs.emplace_back(art::kGlossyDot, [] { return PaintedPicture{PaintGlossyDot(), 200}; });
  jobs.emplace_back(art::kIconHome, [] { return PaintedPicture{PaintHomeIcon()}; });
  jobs.emplace_back(art::kIconSettings, [] { return PaintedPicture{PaintSettingsIcon()}; });
  jobs.emplace_back(art::kIconCheck, [] { return PaintedPicture{PaintCheckIcon()}; });
  jobs.emplace_back(art::kIconTrash, [] { return PaintedPicture{PaintTrashIcon()}; });
  jobs.emplace_back(art::kIconDrink, [] { return PaintedPicture{PaintDrinkIcon()}; });
  jobs.emplace_back(art::kIconPlay, [] { return PaintedPicture{PaintPlayIcon()}; });
  jobs.emplace_back(art::kIconLock, [] { return PaintedPicture{PaintLockIcon()}; });
  for (int i = 0; i < 7; ++i) jobs.emplace_back(art::kTabIcons[i], [i] { return PaintedPicture{PaintTabIcon(i)}; });
  const auto& taps = GetCatalogue().taps;
  // Tap icons are named by position in the catalogue, not by label, so whoever looks one up needs
  // the same index into the same list.
  for (size_t i = 0; i < taps.size(); ++i)
    jobs.emplace_back(art::TapIcon(static_cast<int>(i)),
                      [color = taps[i].color] { return PaintedPicture{PaintTapIcon(color)}; });
  for (const CupShape& shape : CupShapes()) {
    const GlassFrame frame = GlassFrame::For(shape, art::kGlassPixelsPerUnit);
    // Shape and frame are captured by copy because the job runs after this loop, and this
    // function, have ended. Back and front share one frame, hence one size, scale and pivot, and
    // line up when placed at the same point.
    jobs.emplace_back(art::GlassBack(shape.name), [shape, frame] {
      Painter back(frame.width, frame.height);
      PaintGlassBack(back, shape, frame);
      return PaintedPicture{back.Take(), frame.ppu, frame.Pivot()};
    });
    jobs.emplace_back(art::GlassFront(shape.name), [shape, frame] {
      Painter front(frame.width, frame.height);
      PaintGlassFront(front, shape, frame, true);
      return PaintedPicture{front.Take(), frame.ppu, frame.Pivot()};
    });
    jobs.emplace_back(art::CupIcon(shape.name), [shape] { return PaintedPicture{PaintCupIcon(shape)}; });
  }
  return jobs;
}

// Painted once per process: tests make many engines, and each gets copies.
const PaintedPictures& ScreenPictures() {
  // The static is initialised on the first call only, so the engine that is current then, if there
  // is one, decides where the pictures are kept.
  static const PaintedPictures pictures =
      PaintPictures(ScreenJobs(), KeptIn(platform::Engine::CurrentOrNull(), "gameplay"));
  return pictures;
}

using P = ShapePainter;

platform::Image PopupStar() {
  P p(128, 128);
  const P::Shape star = P::Star({64, 68}, 58, 27, 5, 8);
  // The white star, 5 pixels larger, goes down first and remains visible as a rim around the
  // golden one.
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
  // The drink starts 20 pixels below the cup's rim and stays just inside its slanted sides: at y
  // 80 the cup's left edge is near x 33.6 and the drink begins at 34.
  p.Fill(P::Polygon({{34, 80}, {62, 80}, {60, 108}, {36, 108}}), P::Hex(0xff8fb8));
  p.Fill(P::Circle({48, 146}, 5), P::Hex(0xbfb2d6));
  return p.Take();
}

PictureJobs DecorationJobs() {
  PictureJobs jobs;
  for (const ToppingDef& topping : AllToppings())
    jobs.emplace_back(ToppingSpriteName(topping.name), [topping] {
      return PaintedPicture{PaintTopping(topping), ToppingPixelsPerUnit(topping)};
    });
  for (const StickerDef& sticker : Stickers())
    jobs.emplace_back(sticker.name, [name = sticker.name] {
      // Picture size over world size gives the scale at which a sticker is kStickerWorldSize units
      // across, whatever resolution it is painted at.
      return PaintedPicture{PaintSticker(name), kStickerPicture / kStickerWorldSize};
    });
  for (const PraiseDef& praise : Praises())
    jobs.emplace_back(praise.name, [praise] { return PaintedPicture{PaintPraise(praise), kPraisePixelsPerUnit}; });
  jobs.emplace_back(art::kPopupStar, [] { return PaintedPicture{PopupStar()}; });
  jobs.emplace_back(art::kPhone, [] { return PaintedPicture{Phone()}; });
  return jobs;
}

const PaintedPictures& DecorationPictures() {
  static const PaintedPictures pictures =
      PaintPictures(DecorationJobs(), KeptIn(platform::Engine::CurrentOrNull(), "drink"));
  return pictures;
}

}  // namespace

void RegisterArt(platform::Engine& engine) {
  auto* sprites = engine.GetSystem<platform::SpriteRegistry>();
  if (!sprites) sprites = engine.AddSystem(std::make_unique<platform::SpriteRegistry>());
  RegisterPictures(*sprites, ScreenPictures());
  RegisterPictures(*sprites, DecorationPictures());
}

}  // namespace content::gameplay
