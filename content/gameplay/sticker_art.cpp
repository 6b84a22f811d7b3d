/*
 * Paints stickers by stacking flat shapes on a square canvas. PaintSticker picks a painter by
 * exact name; each painter joins its parts into one outline, gives that to Backing for the shadow
 * and white border, then lays colour, details and, except on the rainbow and the paw, a Face on
 * top. Later fills cover earlier ones, so the order of calls is the order of the layers. Positions
 * are pixels measured from the centre kC, with y growing downwards.
 */
#include "content/gameplay/sticker_art.h"

#include <cmath>
#include <numbers>

#include "content/gameplay/shape_painter.h"

namespace content::gameplay {

namespace {

using platform::Color;
using platform::Vec2;
using P = ShapePainter;

constexpr float kC = kStickerPicture / 2.f;
constexpr float kBorder = 7;

const Color kInk = P::Hex(0x3b2a3a);
const Color kBlush = P::Hex(0xff8fab, 0.75f);

// Two eyes with a glint, blush and a small smile.
void Face(P& p, Vec2 c, float s) {
  // Offsets and sizes are all multiplied by s, so the face keeps its proportions: at s = 1.2 the
  // eyes sit 15.6 pixels either side of c.x.
  for (float side : {-1.f, 1.f}) {
    const Vec2 eye{c.x + side * 13 * s, c.y};
    p.Fill(P::Ellipse(eye, {4.5f * s, 5.5f * s}), kInk);
    p.Fill(P::Circle({eye.x + 1.5f * s, eye.y - 2 * s}, 1.6f * s), {1, 1, 1, 1});
    p.Fill(P::Ellipse({c.x + side * 21 * s, c.y + 8 * s}, {5 * s, 3 * s}), kBlush);
  }
  const Vec2 m{c.x, c.y + 4 * s};
  // Distance to a circle of radius 5s, less half the line's thickness: at s = 1 the ring covers
  // radii 3.7 to 6.3.
  const P::Shape ring = [m, s](float x, float y) {
    return std::fabs(Vec2{x - m.x, y - m.y}.Length() - 5 * s) - 1.3f * s;
  };
  // m.y - y is negative below m.y, as y grows downwards, so the intersection keeps the lower half
  // of the ring: a smile.
  p.Fill(P::Intersect(ring, [m](float, float y) { return m.y - y; }), kInk);
}

// The white die-cut border and a soft shadow under the sticker's outline.
void Backing(P& p, const P::Shape& outline) {
  // Sampling the outline at (x - 1.5, y - 3) moves it 1.5 right and 3 down. It is drawn first and
  // grown one pixel more than the border, so just a thin rim of it shows.
  p.Fill(P::Grow([outline](float x, float y) { return outline(x - 1.5f, y - 3); }, kBorder + 1),
         Color{0.2f, 0.1f, 0.2f, 0.18f});
  p.Fill(P::Grow(outline, kBorder), Color{1, 1, 1, 1});
}

void Cat(P& p) {
  const Color fur = P::Hex(0xffb36b), inner = P::Hex(0xff9aa8);
  const P::Shape head = P::Ellipse({kC, kC + 8}, {50, 44});
  const P::Shape earL = P::Grow(P::Polygon({{kC - 48, kC - 14}, {kC - 40, kC - 62}, {kC - 10, kC - 34}}), 4);
  const P::Shape earR = P::Grow(P::Polygon({{kC + 48, kC - 14}, {kC + 40, kC - 62}, {kC + 10, kC - 34}}), 4);
  const P::Shape all = P::Union(head, P::Union(earL, earR));
  Backing(p, all);
  p.Fill(all, P::Vertical(P::Hex(0xffc98f), fur, kC - 60, kC + 50));
  p.Fill(P::Polygon({{kC - 40, kC - 20}, {kC - 37, kC - 50}, {kC - 18, kC - 33}}), inner);
  p.Fill(P::Polygon({{kC + 40, kC - 20}, {kC + 37, kC - 50}, {kC + 18, kC - 33}}), inner);
  p.Fill(P::Ellipse({kC - 22, kC - 14}, {8, 4}), P::Hex(0xf08a3c, 0.7f));
  p.Fill(P::Ellipse({kC + 22, kC - 14}, {8, 4}), P::Hex(0xf08a3c, 0.7f));
  Face(p, {kC, kC + 10}, 1.2f);
  // Four whiskers that fan outwards: the pair on one side starts 3.2 pixels apart at the cheek (dy
  // * 0.4) and ends 8 apart.
  for (float side : {-1.f, 1.f})
    for (float dy : {-3.f, 5.f})
      p.Fill(P::Capsule({kC + side * 34, kC + 20 + dy * 0.4f}, {kC + side * 52, kC + 16 + dy}, 1.3f), kInk);
}

void Heart(P& p) {
  const P::Shape body = P::Heart({kC, kC + 4}, 124);
  Backing(p, body);
  p.Fill(body, P::Vertical(P::Hex(0xff9cc4), P::Hex(0xff4f8b), kC - 60, kC + 60));
  p.Fill(P::Ellipse({kC - 28, kC - 30}, {12, 7}), {1, 1, 1, 0.6f});
  Face(p, {kC, kC + 4}, 1.2f);
}

void Star(P& p) {
  const P::Shape body = P::Star({kC, kC + 4}, 66, 32, 5, 8);
  Backing(p, body);
  p.Fill(body, P::Vertical(P::Hex(0xfff07a), P::Hex(0xffc21a), kC - 60, kC + 60));
  p.Fill(P::Ellipse({kC - 10, kC - 30}, {7, 4}), {1, 1, 1, 0.65f});
  Face(p, {kC, kC + 10}, 1.05f);
}

void Bunny(P& p) {
  const Color white = P::Hex(0xfff7fb), pink = P::Hex(0xffb3cf);
  const P::Shape head = P::Ellipse({kC, kC + 22}, {46, 40});
  // Each ear turns about a point near its base, so the tip moves most. The pink inner ears below
  // must use the same pivots and angles to stay inside.
  const P::Shape earL = P::Rotated(P::Ellipse({kC - 20, kC - 34}, {13, 34}), {kC - 20, kC - 10}, -10);
  const P::Shape earR = P::Rotated(P::Ellipse({kC + 20, kC - 34}, {13, 34}), {kC + 20, kC - 10}, 10);
  const P::Shape all = P::Union(head, P::Union(earL, earR));
  Backing(p, all);
  p.Fill(all, P::Vertical(white, P::Hex(0xf4e6f0), kC - 70, kC + 60));
  p.Fill(P::Rotated(P::Ellipse({kC - 20, kC - 32}, {6, 24}), {kC - 20, kC - 10}, -10), pink);
  p.Fill(P::Rotated(P::Ellipse({kC + 20, kC - 32}, {6, 24}), {kC + 20, kC - 10}, 10), pink);
  p.Stroke(all, 2, P::Hex(0xe8c6d8));
  Face(p, {kC, kC + 24}, 1.15f);
}

void Rainbow(P& p) {
  const unsigned bands[] = {0xff5c6c, 0xffa24a, 0xffe066, 0x7ed957, 0x5cc8ff, 0xa88bff};
  const Vec2 c{kC, kC + 26};
  const P::Shape arc = P::Sector(c, 26, 66, 0, 180);
  const P::Shape cloudL = P::Union(P::Circle({kC - 48, kC + 30}, 17), P::Circle({kC - 30, kC + 34}, 14));
  const P::Shape cloudR = P::Union(P::Circle({kC + 48, kC + 30}, 17), P::Circle({kC + 30, kC + 34}, 14));
  Backing(p, P::Union(arc, P::Union(cloudL, cloudR)));
  // Six bands of 6.7 pixels fill the arc from 66 down to 25.8. The extra 0.6 on the outer radius
  // laps each band over the one before, 59.9 over 59.3 for the second, so no seam shows.
  for (int i = 0; i < 6; ++i) p.Fill(P::Sector(c, 66 - (i + 1) * 6.7f, 66 - i * 6.7f + 0.6f, 0, 180), P::Hex(bands[i]));
  p.Fill(cloudL, P::Hex(0xffffff));
  p.Fill(cloudR, P::Hex(0xffffff));
  p.Stroke(cloudL, 1.5f, P::Hex(0xd8e6f2));
  p.Stroke(cloudR, 1.5f, P::Hex(0xd8e6f2));
}

void Flower(P& p) {
  // A tiny dot at the centre gives the union something to start from; the yellow middle covers it
  // later.
  P::Shape petals = P::Circle({kC, kC}, 1);
  for (int i = 0; i < 6; ++i) {
    // Steps of 60 degrees from -90, so the first petal is straight up at (80, 42). Petals reach 38
    // + 27 = 65 pixels, just within the gradient's 66.
    const float a = i * std::numbers::pi_v<float> / 3 - std::numbers::pi_v<float> / 2;
    petals = P::Union(petals, P::Circle({kC + std::cos(a) * 38, kC + std::sin(a) * 38}, 27));
  }
  Backing(p, petals);
  p.Fill(petals, P::Radial({kC, kC}, 66, P::Hex(0xffd6ec), P::Hex(0xff7fb8)));
  const P::Shape heart = P::Circle({kC, kC}, 30);
  p.Fill(heart, P::Vertical(P::Hex(0xfff3a1), P::Hex(0xffcf3a), kC - 30, kC + 30));
  Face(p, {kC, kC}, 0.85f);
}

void Cloud(P& p) {
  // A corner radius equal to the half height of 24 makes the base a pill with round ends.
  P::Shape body = P::RoundedBox({kC, kC + 18}, {56, 24}, 24);
  body = P::Union(body, P::Circle({kC - 22, kC - 2}, 28));
  body = P::Union(body, P::Circle({kC + 18, kC - 10}, 36));
  Backing(p, body);
  p.Fill(body, P::Vertical(P::Hex(0xffffff), P::Hex(0xd6ecff), kC - 46, kC + 42));
  p.Stroke(body, 2, P::Hex(0xbfdcf5));
  Face(p, {kC, kC + 10}, 1.1f);
}

void Paw(P& p) {
  const Color pad = P::Hex(0xff8fb8);
  P::Shape all = P::Ellipse({kC, kC + 22}, {34, 28});
  const Vec2 toes[] = {{kC - 42, kC - 8}, {kC - 16, kC - 34}, {kC + 16, kC - 34}, {kC + 42, kC - 8}};
  for (Vec2 t : toes) all = P::Union(all, P::Ellipse(t, {14, 17}));
  Backing(p, all);
  p.Fill(all, P::Vertical(P::Hex(0xffb6d2), pad, kC - 50, kC + 50));
  p.Fill(P::Ellipse({kC - 10, kC + 12}, {9, 5}), {1, 1, 1, 0.5f});
  for (Vec2 t : toes) p.Fill(P::Ellipse({t.x - 3, t.y - 6}, {4, 3}), {1, 1, 1, 0.5f});
}

void Plain(P& p) {
  const P::Shape body = P::Circle({kC, kC}, 60);
  Backing(p, body);
  p.Fill(body, P::Vertical(P::Hex(0xbfe8ff), P::Hex(0x7cc7ff), kC - 60, kC + 60));
  Face(p, {kC, kC}, 1.2f);
}

}  // namespace

platform::Image PaintSticker(const std::string& name) {
  ShapePainter p(kStickerPicture, kStickerPicture);
  if (name == "Sticker_Cat")
    Cat(p);
  else if (name == "Sticker_Heart")
    Heart(p);
  else if (name == "Sticker_Star")
    Star(p);
  else if (name == "Sticker_Bunny")
    Bunny(p);
  else if (name == "Sticker_Rainbow")
    Rainbow(p);
  else if (name == "Sticker_Flower")
    Flower(p);
  else if (name == "Sticker_Cloud")
    Cloud(p);
  else if (name == "Sticker_Paw")
    Paw(p);
  else
    Plain(p);
  return p.Take();
}

}  // namespace content::gameplay
