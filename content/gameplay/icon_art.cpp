/*
 * Paints the screen's small pictures from signed distance shapes given in pixels, with y growing
 * downward and negative values inside. Union, Subtract and Intersect combine the shapes, and
 * subtracting a number from a distance grows the shape by that many pixels. The button icons are
 * single white silhouettes that go through Glyph, while the tab and tap icons are stacks of
 * coloured fills in which later ones cover earlier ones. Each picture is painted afresh on every
 * call.
 */
#include "content/gameplay/icon_art.h"

#include <cmath>

#include "content/gameplay/paint.h"

namespace content::gameplay {

namespace {

using paint::Painter;
using platform::Color;
using platform::Vec2;

// The coordinates in the shapes are written out for this size, with 64 as the middle, so changing
// the number alone moves the drawings off centre instead of scaling them.
constexpr int kIcon = 128;
constexpr float kPi = 3.14159265f;
const Color kWhite{1, 1, 1, 1};
const Color kInk{0.36f, 0.22f, 0.42f, 1};

Vec2 Rotate(Vec2 v, float radians) {
  const float c = std::cos(radians), s = std::sin(radians);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// A glyph with a soft dark shadow under it, so white icons read on light buttons too.
platform::Image Glyph(const paint::Sdf& shape) {
  Painter p(kIcon, kIcon);
  p.Fill([&](Vec2 q) { return shape(q - Vec2{0, -4}); }, Color{0.3f, 0.15f, 0.35f, 0.28f}, 3);
  p.Fill(shape, kWhite);
  return p.Take();
}

}  // namespace

platform::Image PaintHomeIcon() {
  return Glyph([](Vec2 q) {
    const float roof = paint::Polygon(q, {{64, 18}, {112, 60}, {16, 60}});
    const float body = paint::RoundRect(q, {64, 80}, {34, 30}, 6);
    const float door = paint::RoundRect(q, {64, 96}, {11, 18}, 5);
    const float chimney = paint::RoundRect(q, {90, 32}, {7, 14}, 2);
    // The door is cut after the other parts are joined, so it stays a hole through all of them. It
    // reaches row 114, past the wall's lower edge at 110, and so opens at the bottom.
    return paint::Subtract(paint::Union(chimney, paint::Union(roof, body)), door);
  });
}

platform::Image PaintSettingsIcon() {
  return Glyph([](Vec2 q) {
    const Vec2 c{64, 64};
    float d = paint::Circle(q, c, 36);
    for (int i = 0; i < 8; ++i) {
      // The sampled point is turned back instead of the tooth being turned forward, so one upright
      // tooth serves all eight places. For i = 2 the point 40 to the right of the centre turns to
      // (0, -40), the middle of that tooth. A tooth starts 28 from the centre, inside the disc of
      // 36, so no gap shows.
      const Vec2 local = Rotate(q - c, -i * kPi / 4);
      d = paint::Union(d, paint::RoundRect(local, {0, -40}, {10, 12}, 4));
    }
    return paint::Subtract(d, paint::Circle(q, c, 15));
  });
}

platform::Image PaintCheckIcon() {
  return Glyph([](Vec2 q) {
    // Both strokes share the point (54, 92) and the same radius, which gives the tick a round,
    // seamless corner.
    return paint::Union(paint::Capsule(q, {28, 66}, {54, 92}, 11), paint::Capsule(q, {54, 92}, {100, 38}, 11));
  });
}

platform::Image PaintTrashIcon() {
  return Glyph([](Vec2 q) {
    float bin = paint::Polygon(q, {{34, 44}, {94, 44}, {88, 112}, {40, 112}});
    // Averaging the two distances puts the edge about midway between the tapered bin and the
    // rounded box, so the result keeps some of both: sloping sides and softened corners.
    bin = paint::RoundRect(q, {64, 78}, {27, 34}, 8) * 0.5f + bin * 0.5f;
    for (float x : {52.f, 64.f, 76.f}) bin = paint::Subtract(bin, paint::Capsule(q, {x, 58}, {x, 98}, 3.2f));
    const float lid = paint::RoundRect(q, {64, 34}, {38, 6}, 4);
    const float knob = paint::Band(paint::RoundRect(q, {64, 24}, {12, 8}, 5), 5);
    return paint::Union(bin, paint::Union(lid, knob));
  });
}

platform::Image PaintDrinkIcon() {
  return Glyph([](Vec2 q) {
    const float cup = paint::Polygon(q, {{34, 40}, {94, 40}, {86, 114}, {42, 114}});
    const float straw = paint::Capsule(q, {70, 44}, {88, 10}, 6);
    return paint::Union(paint::Subtract(cup, paint::Polygon(q, {{44, 52}, {84, 52}, {82, 62}, {46, 62}})), straw);
  });
}

platform::Image PaintPlayIcon() {
  // Taking 6 off the distance moves the edge out by 6 pixels, the left side from 44 to 38, and
  // rounds the corners.
  return Glyph([](Vec2 q) { return paint::Polygon(q, {{44, 28}, {104, 64}, {44, 100}}) - 6; });
}

platform::Image PaintLockIcon() {
  return Glyph([](Vec2 q) {
    const float body = paint::RoundRect(q, {64, 82}, {34, 28}, 8);
    // q.y - 60 keeps only the part of the ring above row 60. The legs carry it on from row 52 to
    // 68, into the body that starts at 54, so the three pieces join without a gap.
    const float shackle = paint::Intersect(paint::Band(paint::Circle(q, {64, 52}, 26), 10), q.y - 60);
    const float legs = paint::Union(paint::RoundRect(q, {43, 60}, {5, 8}, 2), paint::RoundRect(q, {85, 60}, {5, 8}, 2));
    const float key = paint::Union(paint::Circle(q, {64, 78}, 7), paint::RoundRect(q, {64, 90}, {3.5f, 10}, 2));
    return paint::Subtract(paint::Union(body, paint::Union(shackle, legs)), key);
  });
}

// An index from 0 to 5 picks one of the drawings in the order of the cases; any other value,
// negative ones included, gives the star.
platform::Image PaintTabIcon(int index) {
  Painter p(kIcon, kIcon);
  switch (index) {
    case 0: {  // cup
      auto cup = [](Vec2 q) { return paint::Polygon(q, {{34, 22}, {94, 22}, {86, 110}, {42, 110}}); };
      p.Fill(cup, Color{0.82f, 0.93f, 1.f, 0.9f});
      // Adding 6 shrinks the cup by 6 pixels, which leaves a rim of glass around the drink, and 56
      // - q.y keeps only what lies below row 56, the drink's surface.
      p.Fill([&](Vec2 q) { return paint::Intersect(cup(q) + 6, 56 - q.y); }, Color{1.f, 0.5f, 0.68f, 1});
      p.Fill([&](Vec2 q) { return paint::Band(cup(q), 5); }, kInk);
      p.Fill([](Vec2 q) { return paint::Capsule(q, {46, 34}, {50, 96}, 4); }, Color{1, 1, 1, 0.8f});
      break;
    }
    case 1: {  // drop
      auto drop = [](Vec2 q) {
        return paint::Union(paint::Circle(q, {64, 78}, 34), paint::Polygon(q, {{64, 14}, {94, 66}, {34, 66}}));
      };
      p.Fill(drop, Painter::Vertical({0.55f, 0.78f, 1, 1}, {0.28f, 0.5f, 0.98f, 1}, 14, 112));
      p.Fill([&](Vec2 q) { return paint::Band(drop(q), 5); }, kInk);
      p.Fill([](Vec2 q) { return paint::Capsule(q, {48, 66}, {50, 90}, 6); }, Color{1, 1, 1, 0.75f});
      break;
    }
    case 2: {  // candy
      auto wrapL = [](Vec2 q) { return paint::Polygon(q, {{40, 64}, {12, 40}, {16, 88}}); };
      auto wrapR = [](Vec2 q) { return paint::Polygon(q, {{88, 64}, {116, 40}, {112, 88}}); };
      // The two lambdas have different types; the unary plus turns both into the same plain
      // function pointer, so one loop can take them. This works only while they capture nothing.
      for (auto* w : {+wrapL, +wrapR}) {
        p.Fill([&](Vec2 q) { return w(q) - 4; }, kInk);
        p.Fill(w, Color{1.f, 0.72f, 0.3f, 1});
      }
      p.Fill([](Vec2 q) { return paint::Circle(q, {64, 64}, 34); }, kInk);
      p.Fill([](Vec2 q) { return paint::Circle(q, {64, 64}, 29); }, Color{1.f, 0.45f, 0.65f, 1});
      p.Fill([](Vec2 q) { return paint::Band(paint::Circle(q, {64, 64}, 18), 7); }, Color{1, 1, 1, 0.9f});
      break;
    }
    case 3: {  // pearls
      for (Vec2 c : {Vec2{44, 80}, Vec2{84, 80}, Vec2{64, 46}}) {
        p.Fill([=](Vec2 q) { return paint::Circle(q, c, 24); }, kInk);
        // The gradient is tied to this pearl's own centre, so all three are shaded alike wherever
        // they stand.
        p.Fill([=](Vec2 q) { return paint::Circle(q, c, 20); },
               Painter::Vertical({0.55f, 0.38f, 0.3f, 1}, {0.3f, 0.18f, 0.14f, 1}, c.y - 20, c.y + 20));
        p.Fill([=](Vec2 q) { return paint::Circle(q, c + Vec2{-7, -8}, 6); }, Color{1, 1, 1, 0.7f});
      }
      break;
    }
    case 4: {  // strawberry
      auto berry = [](Vec2 q) {
        return paint::Union(paint::Circle(q, {64, 62}, 38), paint::Polygon(q, {{30, 74}, {98, 74}, {64, 118}}));
      };
      // The outline goes first, grown by 4 pixels, and the berry then covers all but that border.
      // Swapping the two fills would hide the berry.
      p.Fill([&](Vec2 q) { return berry(q) - 4; }, kInk);
      p.Fill(berry, Painter::Vertical({1.f, 0.42f, 0.45f, 1}, {0.9f, 0.2f, 0.3f, 1}, 24, 118));
      for (Vec2 s : {Vec2{50, 60}, Vec2{74, 56}, Vec2{62, 78}, Vec2{46, 84}, Vec2{80, 82}, Vec2{64, 98}})
        p.Fill([=](Vec2 q) { return paint::Ellipse(q, s, {3, 4.5f}); }, Color{1.f, 0.93f, 0.5f, 1});
      p.Fill(
          [](Vec2 q) {
            return paint::Union(
                paint::Ellipse(q, {50, 28}, {16, 8}),
                paint::Union(paint::Ellipse(q, {78, 28}, {16, 8}), paint::Ellipse(q, {64, 22}, {8, 14})));
          },
          Color{0.36f, 0.75f, 0.36f, 1});
      break;
    }
    case 5: {  // ice cube
      auto cube = [](Vec2 q) {
        // Turns the sampled point by about 22 degrees around the centre, using 0.92 and 0.38 as
        // the cosine and sine. Their squares add up to 0.99, so distances stay almost true and the
        // outline keeps its width.
        return paint::RoundRect({(q.x - 64) * 0.92f - (q.y - 64) * 0.38f, (q.x - 64) * 0.38f + (q.y - 64) * 0.92f},
                                {0, 0}, {38, 38}, 12);
      };
      p.Fill([&](Vec2 q) { return cube(q) - 4; }, kInk);
      p.Fill(cube, Painter::Vertical({0.86f, 0.97f, 1, 1}, {0.6f, 0.84f, 0.98f, 1}, 20, 108));
      p.Fill([](Vec2 q) { return paint::Capsule(q, {46, 46}, {58, 40}, 5); }, Color{1, 1, 1, 0.95f});
      p.Fill([](Vec2 q) { return paint::Capsule(q, {44, 58}, {46, 72}, 4); }, Color{1, 1, 1, 0.8f});
      break;
    }
    default: {  // sticker star
      std::vector<Vec2> star;
      // Ten corners 36 degrees apart alternate between radius 50 and 22. Starting at -90 degrees
      // puts the first tip straight up, at (64, 18); the next corner is the notch near (77, 50).
      for (int i = 0; i < 10; ++i) {
        const float r = i % 2 == 0 ? 50.f : 22.f;
        const float a = -kPi / 2 + i * kPi / 5;
        star.push_back({64 + r * std::cos(a), 68 + r * std::sin(a)});
      }
      p.Fill([&](Vec2 q) { return paint::Polygon(q, star) - 5; }, kInk);
      // The two growths differ by 3.5 pixels, which is the width of the dark border left around
      // the star.
      p.Fill([&](Vec2 q) { return paint::Polygon(q, star) - 1.5f; },
             Painter::Vertical({1.f, 0.92f, 0.45f, 1}, {1.f, 0.7f, 0.25f, 1}, 18, 118));
      p.Fill([](Vec2 q) { return paint::Circle(q, {54, 56}, 6); }, Color{1, 1, 1, 0.8f});
      break;
    }
  }
  return p.Take();
}

platform::Image PaintTapIcon(Color color) {
  Painter p(140, 140);
  auto drop = [](Vec2 q) {
    return paint::Union(paint::Circle(q, {70, 86}, 40), paint::Polygon(q, {{70, 10}, {106, 72}, {34, 72}})) - 2;
  };
  p.Fill([&](Vec2 q) { return drop(q - Vec2{0, -5}); }, Color{0.3f, 0.15f, 0.35f, 0.25f}, 4);
  // The border is a darker shade of the flavour's own colour rather than the shared ink, so it
  // suits whatever colour is passed in.
  p.Fill([&](Vec2 q) { return drop(q) - 4; }, paint::Darker(color, 0.45f));
  p.Fill(drop, Painter::Vertical(paint::Lighter(color, 0.35f), paint::Darker(color, 0.12f), 10, 126));
  p.Fill([](Vec2 q) { return paint::Capsule(q, {52, 74}, {54, 100}, 7); }, Color{1, 1, 1, 0.7f}, 1);
  p.Fill([](Vec2 q) { return paint::Circle(q, {60, 58}, 5); }, Color{1, 1, 1, 0.8f});
  return p.Take();
}

}  // namespace content::gameplay
