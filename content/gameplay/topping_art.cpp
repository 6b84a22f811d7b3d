/*
 * Paints one topping's picture from its definition. The kind, and for fruit the shape as well,
 * picks a painter, and the definition's colour and accent tint the fills. Painters lay down the
 * body first, then details, edges and white highlights, since later fills cover earlier ones.
 * Sizes are mainly fractions of kR, half the body's side, measured from the canvas centre kC.
 * ToppingPixelsPerUnit gives the matching scale that shows the body at its size in the world.
 */
#include "content/gameplay/topping_art.h"

#include <cmath>
#include <numbers>

#include "content/gameplay/shape_painter.h"

namespace content::gameplay {

namespace {

using platform::Color;
using platform::Vec2;
using P = ShapePainter;

constexpr float kC = kToppingPicture / 2.f;
constexpr float kR = kToppingBody / 2.f;
constexpr Vec2 kCentre{kC, kC};

Color Shade(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }
// Moves each channel towards white by the share k: 0.6 with k = 0.5 becomes 0.8. Alpha is kept.
Color Tint(Color c, float k) { return {c.r + (1 - c.r) * k, c.g + (1 - c.g) * k, c.b + (1 - c.b) * k, c.a}; }
Color WithAlpha(Color c, float a) { return {c.r, c.g, c.b, a}; }

P::Shape Outline(PieceShape shape) {
  switch (shape) {
    case PieceShape::Box: return P::RoundedBox(kCentre, {kR * 0.9f, kR * 0.9f}, 14);
    case PieceShape::Heart: return P::Heart({kC, kC + 2}, kR * 1.85f);
    case PieceShape::Star: return P::Star(kCentre, kR, kR * 0.5f, 5, 6);
    case PieceShape::Diamond:
      return P::Grow(P::Polygon({{kC, kC - kR + 6}, {kC + kR - 10, kC}, {kC, kC + kR - 6}, {kC - kR + 10, kC}}), 5);
    case PieceShape::Bear: {
      // Head, ears, tummy, arms and feet are joined into one outline, so fills and edges run round
      // the whole bear. The parts stay within kR: the ears reach 0.97 of it above the centre, the
      // feet 0.98 below.
      P::Shape s = P::Circle({kC, kC - kR * 0.52f}, kR * 0.36f);
      s = P::Union(s, P::Circle({kC - kR * 0.32f, kC - kR * 0.82f}, kR * 0.15f));
      s = P::Union(s, P::Circle({kC + kR * 0.32f, kC - kR * 0.82f}, kR * 0.15f));
      s = P::Union(s, P::Ellipse({kC, kC + kR * 0.3f}, {kR * 0.42f, kR * 0.5f}));
      s = P::Union(s, P::Circle({kC - kR * 0.5f, kC + kR * 0.05f}, kR * 0.16f));
      s = P::Union(s, P::Circle({kC + kR * 0.5f, kC + kR * 0.05f}, kR * 0.16f));
      s = P::Union(s, P::Circle({kC - kR * 0.32f, kC + kR * 0.78f}, kR * 0.2f));
      return P::Union(s, P::Circle({kC + kR * 0.32f, kC + kR * 0.78f}, kR * 0.2f));
    }
    case PieceShape::Bean: return P::Capsule({kC - kR * 0.5f, kC}, {kC + kR * 0.5f, kC}, kR * 0.45f);
    case PieceShape::Round:
    case PieceShape::Slice:
    case PieceShape::Swirl:
    case PieceShape::Berry: return P::Circle(kCentre, kR);
  }
  return P::Circle(kCentre, kR);
}

// A glossy streak along the upper left of a body.
void Gloss(P& p, const P::Shape& body, float alpha) {
  // The streak is clipped to the body shrunk by 5 pixels, so it keeps clear of the edge; the small
  // dot is not clipped.
  p.FillClipped(P::Ellipse({kC - kR * 0.3f, kC - kR * 0.45f}, {kR * 0.42f, kR * 0.2f}), P::Grow(body, -5),
                {1, 1, 1, alpha});
  p.Fill(P::Circle({kC + kR * 0.38f, kC - kR * 0.32f}, 4), {1, 1, 1, alpha * 0.9f});
}

void PaintIce(P& p, const ToppingDef& t) {
  const Color c = P::Hex(t.color);
  const P::Shape body = Outline(t.shape);
  // A blue rim so the glassy piece still reads on a white tile.
  p.Fill(P::Grow(body, 2.5f), WithAlpha(Shade(c, 0.62f), 0.75f));
  // Both ends of the gradient are translucent, so the rim's fill underneath shows through the body
  // too. Filling them the other way round would lay the dark rim colour over the whole face.
  p.Fill(body, P::Vertical(WithAlpha(Tint(c, 0.4f), 0.8f), WithAlpha(Shade(c, 0.9f), 0.62f), kC - kR, kC + kR));
  // The bevel of a cut cube: a lighter inner face.
  p.Fill(P::Grow(body, -kR * 0.28f), WithAlpha(Tint(c, 0.7f), 0.35f));
  p.Stroke(body, 3.5f, {1, 1, 1, 0.85f});
  p.Stroke(P::Grow(body, -kR * 0.28f), 2, {1, 1, 1, 0.45f});
  p.FillClipped(P::Capsule({kC - kR * 0.5f, kC - kR * 0.25f}, {kC - kR * 0.15f, kC - kR * 0.55f}, 5), body,
                {1, 1, 1, 0.9f});
  p.Fill(P::Circle({kC + kR * 0.35f, kC + kR * 0.3f}, 3), {1, 1, 1, 0.7f});
}

void PaintPearl(P& p, const ToppingDef& t) {
  const Color c = P::Hex(t.color), light = P::Hex(t.accent);
  const P::Shape body = Outline(t.shape);
  // The gradient's centre lies 0.46 kR up and left of the middle, so the far edge is 1.46 kR away
  // and comes close to the dark end at 1.5 kR.
  p.Fill(body, P::Radial({kC - kR * 0.3f, kC - kR * 0.35f}, kR * 1.5f, light, Shade(c, 0.8f)));
  p.Stroke(body, 2.5f, WithAlpha(Shade(c, 0.55f), 0.9f));
  p.Fill(P::Ellipse({kC - kR * 0.32f, kC - kR * 0.4f}, {kR * 0.3f, kR * 0.18f}), {1, 1, 1, 0.8f});
  p.Fill(P::Circle({kC + kR * 0.35f, kC + kR * 0.35f}, 3.5f), {1, 1, 1, 0.35f});
}

void PaintSlice(P& p, const ToppingDef& t) {
  const Color flesh = P::Hex(t.color), rind = P::Hex(t.accent);
  // The name alone decides: a slice without "Kiwi" in this exact case gets eight segments instead
  // of seeds.
  const bool kiwi = t.name.find("Kiwi") != std::string::npos;
  p.Fill(P::Circle(kCentre, kR), rind);
  p.Fill(P::Circle(kCentre, kR * 0.86f), kiwi ? Tint(flesh, 0.2f) : Color{1, 0.98f, 0.9f, 1});
  if (kiwi) {
    p.Fill(P::Circle(kCentre, kR * 0.8f), P::Radial(kCentre, kR * 0.8f, Tint(flesh, 0.35f), flesh));
    p.Fill(P::Circle(kCentre, kR * 0.3f), Color{0.97f, 0.96f, 0.82f, 1});
    for (int i = 0; i < 14; ++i) {
      const float a = 2 * std::numbers::pi_v<float> * i / 14;
      const Vec2 s{kC + std::cos(a) * kR * 0.45f, kC + std::sin(a) * kR * 0.45f};
      p.Fill(P::Rotated(P::Ellipse(s, {5, 2.4f}), s, a * 180 / std::numbers::pi_v<float>), P::Hex(0x1f1a14));
    }
  } else {
    for (int i = 0; i < 8; ++i) {
      // Eight sectors of 45 degrees, trimmed by 4 at both ends: the first runs 4 to 41, the next
      // 49 to 86, leaving 8 degrees of pale pith between.
      const float from = i * 45.f + 4, to = (i + 1) * 45.f - 4;
      p.Fill(P::Grow(P::Sector(kCentre, kR * 0.14f, kR * 0.76f, from, to), 0.5f),
             P::Radial(kCentre, kR * 0.8f, Tint(flesh, 0.4f), flesh));
    }
  }
  p.Stroke(P::Circle(kCentre, kR), 2.5f, Shade(rind, 0.8f));
  p.FillClipped(P::Ellipse({kC - kR * 0.35f, kC - kR * 0.5f}, {kR * 0.35f, kR * 0.12f}), P::Circle(kCentre, kR * 0.9f),
                {1, 1, 1, 0.45f});
}

void PaintStrawberry(P& p, const ToppingDef& t) {
  const Color red = P::Hex(t.color), leaf = P::Hex(t.accent);
  const P::Shape body = P::Heart({kC, kC + 8}, kR * 1.75f);
  p.Fill(body, P::Vertical(Tint(red, 0.25f), Shade(red, 0.85f), kC - kR, kC + kR));
  for (int row = 0; row < 4; ++row)
    for (int col = -2; col <= 2; ++col) {
      const Vec2 s{kC + col * 15.f + (row % 2) * 7.f, kC - 10 + row * 14.f};
      // Calls the shape as a distance: below -6 means more than 6 pixels inside, so seeds near or
      // beyond the edge are skipped. Odd rows are shifted 7 pixels to stagger the grid.
      if (body(s.x, s.y) < -6) p.Fill(P::Ellipse(s, {2, 3.2f}), P::Hex(0xfff3a0));
    }
  p.Fill(P::Star({kC, kC - kR * 0.55f}, kR * 0.45f, kR * 0.18f, 5, 2), leaf);
  p.Stroke(body, 2, Shade(red, 0.6f));
  Gloss(p, body, 0.45f);
}

void PaintBerry(P& p, const ToppingDef& t) {
  const Color c = P::Hex(t.color), dark = P::Hex(t.accent);
  const P::Shape body = Outline(t.shape);
  p.Fill(body, P::Radial({kC - kR * 0.3f, kC - kR * 0.3f}, kR * 1.6f, Tint(c, 0.35f), dark));
  p.Fill(P::Star({kC, kC - kR * 0.58f}, kR * 0.24f, kR * 0.1f, 5, 1), dark);
  p.Stroke(body, 2, Shade(dark, 0.7f));
  p.Fill(P::Ellipse({kC - kR * 0.35f, kC - kR * 0.15f}, {kR * 0.16f, kR * 0.24f}), {1, 1, 1, 0.45f});
}

void PaintCandy(P& p, const ToppingDef& t) {
  const Color c = P::Hex(t.color), light = P::Hex(t.accent);
  const P::Shape body = Outline(t.shape);
  const bool gummy = t.shape == PieceShape::Bear;
  p.Fill(P::Grow(body, 1.5f), WithAlpha(Shade(c, 0.6f), 0.9f));
  if (t.shape == PieceShape::Swirl) {
    const Color stripe = light;
    p.Fill(body, [c, stripe](float x, float y) {
      const float dx = x - kC, dy = y - kC;
      // Adding 0.16 radians per pixel of radius bends the rays into spirals, and three sine
      // periods per turn give three arms of each colour. The factor 3 must stay whole, or a seam
      // shows where atan2 jumps from pi to -pi.
      const float a = std::atan2(dy, dx) + std::sqrt(dx * dx + dy * dy) * 0.16f;
      return std::sin(a * 3) > 0 ? c : stripe;
    });
    p.Stroke(body, 3, Shade(c, 0.75f));
  } else {
    p.Fill(body, P::Vertical(WithAlpha(light, gummy ? 0.9f : 1), WithAlpha(c, gummy ? 0.85f : 1), kC - kR, kC + kR));
  }
  Gloss(p, body, gummy ? 0.6f : 0.5f);
  if (gummy) {
    p.Fill(P::Circle({kC - 6, kC - kR * 0.55f}, 2.5f), WithAlpha(Shade(c, 0.4f), 0.8f));
    p.Fill(P::Circle({kC + 6, kC - kR * 0.55f}, 2.5f), WithAlpha(Shade(c, 0.4f), 0.8f));
  }
}

}  // namespace

platform::Image PaintTopping(const ToppingDef& topping) {
  ShapePainter p(kToppingPicture, kToppingPicture);
  switch (topping.kind) {
    case ToppingKind::Ice: PaintIce(p, topping); break;
    case ToppingKind::Pearl: PaintPearl(p, topping); break;
    case ToppingKind::Fruit:
      if (topping.shape == PieceShape::Slice)
        PaintSlice(p, topping);
      else if (topping.shape == PieceShape::Heart)
        PaintStrawberry(p, topping);
      else
        PaintBerry(p, topping);
      break;
    case ToppingKind::Candy: PaintCandy(p, topping); break;
  }
  return p.Take();
}

float ToppingPixelsPerUnit(const ToppingDef& topping) {
  // A body of kToppingBody pixels then spans size world units: at size 0.5 that is 2 *
  // kToppingBody pixels per unit. Sizes of 0.01 or less, zero included, count as 0.3, which avoids
  // dividing by zero.
  return kToppingBody / (topping.size > 0.01f ? topping.size : 0.3f);
}

}  // namespace content::gameplay
