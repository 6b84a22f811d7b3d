/*
 * Paints five small pictures in code and hands them to a sprite registry under fixed names. Each
 * picture function makes its own Painter, lays fills over one another from back to front and
 * returns the finished image. A shape is a function from a point to a number that is negative
 * inside, so adding to it shrinks the shape and subtracting grows it. y runs downwards: the cake's
 * plate is at 98 and its icing at 46.
 */
#include "content/native/native_art.h"

#include <cmath>
#include <functional>
#include <string>

#include "content/gameplay/paint.h"
#include "platform/render/sprite_registry.h"

namespace content {

namespace {

using paint::Painter;
using platform::Color;
using platform::Vec2;

// The icon painters give their coordinates in pixels of this size, so changing it alone would not
// scale the drawings.
constexpr int kIcon = 128;

// Takes 0xRRGGBB and gives an opaque colour: 0xffd97a becomes 1, 217/255 = 0.85 and 122/255 =
// 0.48.
Color Hex(unsigned rgb) { return {((rgb >> 16) & 0xff) / 255.f, ((rgb >> 8) & 0xff) / 255.f, (rgb & 0xff) / 255.f, 1}; }

// The rounded square every app icon sits on.
void Backdrop(Painter& p, Color top, Color bottom) {
  p.Fill([](Vec2 q) { return paint::RoundRect(q, {64, 64}, {62, 62}, 26); }, Painter::Vertical(top, bottom, 2, 126));
}

void Shine(Painter& p, Vec2 centre, Vec2 radii, float alpha) {
  p.Fill([=](Vec2 q) { return paint::Ellipse(q, centre, radii); }, paint::WithAlpha(Color::White(), alpha), 1.5f);
}

platform::Image Lemon() {
  Painter p(kIcon, kIcon);
  Backdrop(p, Hex(0xfff6c9), Hex(0xffd97a));
  const Color leaf = Hex(0x6cc36a);
  p.Fill([](Vec2 q) { return paint::Ellipse(q, {84, 34}, {20, 10}); }, leaf);
  p.Fill([](Vec2 q) { return paint::Capsule(q, {72, 40}, {92, 30}, 1.5f); }, paint::Darker(leaf, 0.3f));
  // Rind, flesh and the pointed ends of the fruit.
  auto fruit = [](Vec2 q) {
    const float body = paint::Ellipse(q, {62, 72}, {40, 31});
    const float tips = paint::Union(paint::Circle(q, {21, 74}, 7), paint::Circle(q, {103, 70}, 7));
    return paint::Union(body, tips);
  };
  p.Fill(fruit, Hex(0xe8b400));
  // The same outline drawn 4 pixels further in, so the darker fill beneath stays visible as a rim.
  p.Fill([&](Vec2 q) { return fruit(q) + 4; }, Painter::Vertical(Hex(0xffe55c), Hex(0xf7c51e), 40, 104));
  Shine(p, {48, 60}, {14, 7}, 0.7f);
  return p.Take();
}

platform::Image Bubble() {
  Painter p(kIcon, kIcon);
  Backdrop(p, Hex(0xd8f1ff), Hex(0x8fc9f5));
  struct Ball {
    Vec2 centre;
    float radius;
  };
  for (const Ball& b : {Ball{{52, 70}, 32}, Ball{{90, 42}, 20}, Ball{{92, 92}, 13}, Ball{{34, 30}, 9}}) {
    p.Fill([=](Vec2 q) { return paint::Circle(q, b.centre, b.radius); }, Color{0.93f, 0.98f, 1, 0.55f});
    // The rim grows with the ball but keeps a base of 1.5: radius 32 gives 5.34 and radius 9 gives
    // 2.58, so the smallest ball still has a clear outline.
    p.Fill([=](Vec2 q) { return paint::Band(paint::Circle(q, b.centre, b.radius), b.radius * 0.12f + 1.5f); },
           Color{0.35f, 0.62f, 0.92f, 0.9f});
    Shine(p, {b.centre.x - b.radius * 0.38f, b.centre.y - b.radius * 0.42f}, {b.radius * 0.32f, b.radius * 0.2f}, 0.9f);
  }
  return p.Take();
}

platform::Image Cake() {
  Painter p(kIcon, kIcon);
  Backdrop(p, Hex(0xffe1ea), Hex(0xffb3c7));
  p.Fill([](Vec2 q) { return paint::RoundRect(q, {64, 98}, {44, 6}, 5); }, Hex(0xffffff));  // plate
  p.Fill([](Vec2 q) { return paint::RoundRect(q, {64, 80}, {36, 14}, 6); }, Hex(0xc98a5b));
  p.Fill([](Vec2 q) { return paint::RoundRect(q, {64, 80}, {36, 3}, 2); }, Hex(0xfff1e0));  // cream layer
  p.Fill([](Vec2 q) { return paint::RoundRect(q, {64, 56}, {30, 12}, 6); }, Hex(0xff8fb0));
  // Icing running over the top edge.
  auto icing = [](Vec2 q) {
    // The band covers y 40 to 52 and the drips run on to 60, over the tier whose top is at 44.
    float d = paint::RoundRect(q, {64, 46}, {31, 6}, 6);
    for (float x : {42.f, 58.f, 74.f, 88.f}) d = paint::Union(d, paint::Capsule(q, {x, 48}, {x, 56}, 4));
    return d;
  };
  p.Fill(icing, Hex(0xfffaf3));
  p.Fill([](Vec2 q) { return paint::Capsule(q, {66, 30}, {74, 18}, 1.5f); }, Hex(0x5d8f3f));  // stem
  p.Fill([](Vec2 q) { return paint::Circle(q, {64, 34}, 9); }, Hex(0xe3344f));
  Shine(p, {61, 31}, {3, 2}, 0.8f);
  return p.Take();
}

// The fallback icon of a native ad without content of its own: a little cup.
platform::Image Cup() {
  Painter p(kIcon, kIcon);
  Backdrop(p, Hex(0xf1e6ff), Hex(0xc9b3f2));
  auto glass = [](Vec2 q) { return paint::Polygon(q, {{36, 34}, {92, 34}, {84, 106}, {44, 106}}); };
  p.Fill(glass, Color{1, 1, 1, 0.75f});
  // 56 - q.y is negative below the line y = 56, so the intersection keeps the lower part of the
  // glass, 3 pixels in from its walls.
  p.Fill([&](Vec2 q) { return paint::Intersect(glass(q) + 3, 56 - q.y); }, Hex(0xff8fb0));
  p.Fill([](Vec2 q) { return paint::Capsule(q, {74, 14}, {68, 60}, 3); }, Hex(0x6cc3e8));  // straw
  return p.Take();
}

// The AdChoices mark: a rounded triangle with an "i".
platform::Image AdChoices() {
  constexpr int kSize = 48;
  Painter p(kSize, kSize);
  p.Fill([](Vec2 q) { return paint::RoundRect(q, {24, 24}, {22, 22}, 9); }, Color{1, 1, 1, 0.92f});
  // Taking 2 off the distance pushes the edge out by 2 and rounds the triangle's corners.
  p.Fill([](Vec2 q) { return paint::Polygon(q, {{12, 8}, {40, 24}, {12, 40}}) - 2; }, Hex(0x2f9fd8));
  p.Fill([](Vec2 q) { return paint::Circle(q, {20, 16}, 2.6f); }, Color::White());
  p.Fill([](Vec2 q) { return paint::Capsule(q, {20, 22}, {20, 32}, 2.4f); }, Color::White());
  return p.Take();
}

}  // namespace

void RegisterNativeAdArt(platform::SpriteRegistry& sprites) {
  // The table holds the functions, not their images, so a name that is already taken costs no
  // painting.
  const std::pair<const char*, std::function<platform::Image()>> art[] = {
      {"native_icon_lemon", Lemon}, {"native_icon_bubble", Bubble}, {"native_icon_cake", Cake}, {"ad_icon", Cup},
      {"ad_choices", AdChoices},
  };
  for (const auto& [name, paintIt] : art)
    if (!sprites.Has(name)) sprites.Register(name, paintIt());
}

}  // namespace content
