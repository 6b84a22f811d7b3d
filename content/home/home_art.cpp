/*
 * Paints the home screen's pictures in code and registers them as sprites. Each Paint function
 * layers distance-function shapes on a Painter, later fills over earlier ones, in pixel
 * coordinates that start at the top left with y pointing down. Jobs pairs every sprite name with a
 * deferred painter, its pixels per unit and, where needed, a pivot; Pictures runs the jobs once
 * and keeps the result in a static. RegisterHomeArt then passes that shared set to the registry of
 * each engine it is called for.
 */
#include "content/home/home_art.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "content/gameplay/cup_shapes.h"
#include "content/gameplay/glass_art.h"
#include "content/gameplay/icon_art.h"
#include "content/gameplay/paint.h"
#include "content/home/home_wallpapers.h"
#include "content/painted_pictures.h"
#include "platform/core/engine.h"
#include "platform/render/sprite_registry.h"

namespace content::home {

namespace {

using gameplay::CupShape;
using gameplay::GlassFrame;
using paint::Painter;
using platform::Color;
using platform::Vec2;

constexpr float kPi = 3.14159265f;
const Color kWhite{1, 1, 1, 1};

// Demo cups are painted finer than they are shown, so they stay crisp on a
// 1080 x 1920 screen, and they all stand on the counter's top edge.
constexpr float kCupPaintPpu = 200;
// Dividing by 150 what was painted at 200 also enlarges the cup by a third: one that is 3 units
// high in its shape takes 600 pixels and shows 4 units high.
constexpr float kCupShowPpu = 150;
// PaintDemoCup turns this into a pivot at the shown scale, 1.55 * 150 = 232.5 pixels above the
// base row. Because the distance is fixed, cups of different heights all stand on the same line.
constexpr float kCupBaseBelowOrigin = 1.55f;  // world units

// With y pointing down, a positive angle turns clockwise on the picture: (1, 0) turned by a
// quarter becomes (0, 1), which points down.
Vec2 Rotate(Vec2 v, float radians) {
  const float c = std::cos(radians), s = std::sin(radians);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

float Length(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

// A soft sunburst: twelve pale wedges fading out from the middle.
platform::Image PaintRays() {
  constexpr int size = 512;
  Painter p(size, size);
  const Vec2 c{size * 0.5f, size * 0.5f};
  p.Fill([=](Vec2 q) { return paint::Circle(q, c, size * 0.49f); },
         [=](Vec2 q) {
           const Vec2 d = q - c;
           const float r = Length(d) / (size * 0.49f);
           const float a = std::atan2(d.y, d.x);
           // Twelve whole waves fit in a full turn, so the pattern meets itself without a seam
           // where atan2 jumps from pi to -pi. A fractional count would leave a visible cut on the
           // left.
           const float wedge = 0.5f + 0.5f * std::cos(a * 12.f);
           // Cubing narrows the rays: halfway between a peak and a gap the value falls from 0.5 to
           // 0.125.
           const float ray = std::pow(wedge, 3.f);
           // Fades to nothing both at the rim and in the middle, where the wedges would crowd
           // together. It is strongest at a quarter of the radius, 0.75, which gives a ray an
           // alpha of 0.54 * 0.75 = 0.405.
           const float fade = std::max(0.f, 1.f - r) * std::min(1.f, r * 4.f);
           return Color{1, 1, 1, (0.12f + 0.42f * ray) * fade};
         },
         2);
  // A warm glow in the centre.
  p.Fill([=](Vec2 q) { return paint::Circle(q, c, size * 0.3f); },
         [=](Vec2 q) {
           const float r = Length(q - c) / (size * 0.3f);
           return Color{1, 0.97f, 0.9f, 0.35f * std::max(0.f, 1.f - r)};
         });
  return p.Take();
}

// A bank of whipped cream along the bottom of the screen, for the Play
// button to sit on: a row of soft puffs over a band, paler towards the top.
platform::Image PaintCreamBank() {
  constexpr int w = 720, h = 140;
  Painter p(w, h);
  auto shape = [](Vec2 q) {
    // Negative values are inside, so this covers everything below y = 70, and taking the minimum
    // with each circle joins the puffs to the band.
    float d = 70.f - q.y;  // the band below the puffs
    // Thirteen puffs 60 pixels apart run from x = 0 to 720, so the first and last are cut in half
    // by the picture's sides.
    for (int i = 0; i < 13; ++i) {
      const float x = i * 60.f;
      const float r = i % 2 == 0 ? 46.f : 36.f;
      // The tops lie 1.35 radii above the band's edge: at y = 7.9 for the large puffs and 21.4 for
      // the small ones, both inside the picture.
      d = std::min(d, paint::Circle(q, {x, 70 - r * 0.35f}, r));
    }
    return d;
  };
  p.Fill(shape, Painter::Vertical({1, 1, 1, 0.86f}, {1.f, 0.95f, 0.97f, 0.97f}, 10, 140), 2);
  // Band keeps only a strip along the outline of the joined shape, so no lines appear where puffs
  // overlap.
  p.Fill([&](Vec2 q) { return paint::Band(shape(q), 3.5f); }, Color{0.96f, 0.72f, 0.83f, 0.55f}, 1.5f);
  // A light along the tops of the puffs.
  for (int i = 0; i < 13; ++i) {
    const float x = i * 60.f;
    const float r = i % 2 == 0 ? 46.f : 36.f;
    const Vec2 c{x - r * 0.3f, 70 - r * 0.35f - r * 0.55f};
    p.Fill(
        [=](Vec2 q) {
          return paint::Ellipse(q, c, {r * 0.3f, r * 0.12f});
        },
        Color{1, 1, 1, 0.7f}, 2, Painter::Around(c, r * 0.4f));
  }
  return p.Take();
}

platform::Image PaintCounter() {
  constexpr int w = 620, h = 124;
  Painter p(w, h);
  // The front, then the top face with its rounded lip.
  p.Fill(
      [](Vec2 q) {
        return paint::RoundRect(q, {310, 76}, {300, 44}, 22);
      },
      Painter::Vertical({1.f, 0.78f, 0.84f, 1}, {0.93f, 0.62f, 0.74f, 1}, 32, 120));
  // The top face spans y 12 to 48 while the front starts at 32, so it must be painted second to
  // cover the front's upper edge. It is also 6 pixels wider on each side, which makes the lip.
  p.Fill(
      [](Vec2 q) {
        return paint::RoundRect(q, {310, 30}, {306, 18}, 16);
      },
      Painter::Vertical({1.f, 0.95f, 0.96f, 1}, {1.f, 0.86f, 0.9f, 1}, 12, 48));
  p.Fill([](Vec2 q) { return paint::Capsule(q, {30, 20}, {590, 20}, 3.5f); }, Color{1, 1, 1, 0.85f});
  // Scalloped trim along the front.
  for (int i = 0; i < 16; ++i) {
    // The intersection keeps the half of each circle above its centre, from y = 43 to 58.
    const Vec2 c{24 + i * 38.3f, 58};
    p.Fill([=](Vec2 q) { return paint::Intersect(paint::Circle(q, c, 15), q.y - c.y); }, Color{1, 1, 1, 0.35f}, 0,
           Painter::Around(c, 18));
  }
  for (int i = 0; i < 8; ++i) {
    const float x = 50 + i * 74.f;
    p.Fill([=](Vec2 q) { return paint::Circle(q, {x, 96}, 7); }, Color{1, 1, 1, 0.3f}, 0, Painter::Around({x, 96}, 10));
  }
  return p.Take();
}

// What one demo cup shows: the name of its cup shape, the two liquid colours and what floats or
// lies in the drink. A new Extra also needs a case in PaintExtras, or nothing is drawn for it.
struct DemoDrink {
  const char* cup;
  Color top, bottom;
  enum class Extra { Pearls, Ice, Bubbles } extra;
};

// The order is the order of the demo sprites, and the first drink also serves as the emblem.
// Raising kDemoCups without adding a row here would still compile, but leave a drink with a null
// cup name.
const DemoDrink kDemoDrinks[art::kDemoCups] = {
    {"CupClassic", {1.f, 0.76f, 0.85f, 1}, {1.f, 0.52f, 0.68f, 1}, DemoDrink::Extra::Pearls},
    {"CupTall", {0.76f, 0.95f, 0.72f, 1}, {0.45f, 0.8f, 0.52f, 1}, DemoDrink::Extra::Ice},
    {"CupJar", {0.85f, 0.76f, 1.f, 1}, {0.62f, 0.5f, 0.95f, 1}, DemoDrink::Extra::Pearls},
    {"CupGoblet", {0.7f, 0.9f, 1.f, 1}, {0.38f, 0.66f, 1.f, 1}, DemoDrink::Extra::Bubbles},
};
// The share of the height between inner floor and rim that is filled. The liquid and the extras
// both use it, so ice and bubbles stay matched to the surface.
constexpr float kDemoLevel = 0.72f;

void PaintExtras(Painter& p, const CupShape& s, const GlassFrame& f, DemoDrink::Extra extra) {
  const float floorH = s.innerBottom;
  const float surfaceH = s.innerBottom + (s.Rim() - s.innerBottom) * kDemoLevel;
  const float ppu = f.ppu;
  switch (extra) {
    case DemoDrink::Extra::Pearls: {
      const float r = 0.085f;
      for (int row = 0; row < 2; ++row) {
        const float h = floorH + r + row * r * 1.6f;
        // The width is taken at the row's own height, less a radius, so pearls follow a tapering
        // glass without crossing its wall.
        const float half = s.InnerHalfWidth(h) - r;
        // Rounding down keeps the centres at least 2.1 radii apart. With half = 0.4 the result is
        // 4, so five pearls stand 0.2 apart, where touching ones would be 0.17 apart.
        const int n = static_cast<int>(2 * half / (2.1f * r));
        for (int i = 0; i <= n; ++i) {
          // The second row is shifted by 0.8 of a radius to lie between the pearls below. When
          // only one pearl fits, n is 0 and it is centred rather than divided by zero.
          const float x = -half + (n > 0 ? i * 2 * half / n : half) + (row % 2) * r * 0.8f;
          // The shift can push the row's last pearl past the wall margin: in the example above it
          // would land at 0.468, so it is dropped.
          if (x > half) continue;
          const Vec2 c = f.ToPixels({x, h});
          const float rp = r * ppu;
          p.Fill([=](Vec2 q) { return paint::Circle(q, c, rp); },
                 Painter::Vertical({0.45f, 0.3f, 0.26f, 1}, {0.22f, 0.13f, 0.12f, 1}, c.y - rp, c.y + rp), 0,
                 Painter::Around(c, rp + 2));
          p.Fill(
              [=](Vec2 q) {
                return paint::Circle(q, c + Vec2{-rp * 0.35f, -rp * 0.35f}, rp * 0.28f);
              },
              Color{1, 1, 1, 0.55f}, 0, Painter::Around(c, rp + 2));
        }
      }
      break;
    }
    case DemoDrink::Extra::Ice: {
      // Cup units measured down from the surface. A cube reaches 0.16 from its centre, so the
      // first would just touch the surface if it were not turned.
      const Vec2 cubes[] = {{-0.22f, surfaceH - 0.16f}, {0.2f, surfaceH - 0.2f}, {0.0f, surfaceH - 0.48f}};
      const float angles[] = {0.3f, -0.25f, 0.6f};
      for (int i = 0; i < 3; ++i) {
        const Vec2 c = f.ToPixels(cubes[i]);
        const float half = 0.16f * ppu;
        const float a = angles[i];
        // The point is turned into the cube's own frame, so an upright rounded square is enough
        // for the test.
        auto cube = [=](Vec2 q) { return paint::RoundRect(Rotate(q - c, a), {0, 0}, {half, half}, half * 0.3f); };
        p.Fill(cube, Color{0.92f, 0.99f, 1.f, 0.55f}, 0, Painter::Around(c, half * 1.5f));
        p.Fill([=](Vec2 q) { return paint::Band(cube(q), 2.5f); }, Color{1, 1, 1, 0.8f}, 0,
               Painter::Around(c, half * 1.5f));
        p.Fill(
            [=](Vec2 q) {
              return paint::Circle(q, c + Rotate({-half * 0.4f, -half * 0.4f}, a), half * 0.18f);
            },
            Color{1, 1, 1, 0.9f}, 0, Painter::Around(c, half * 1.5f));
      }
      break;
    }
    case DemoDrink::Extra::Bubbles: {
      // A fixed seed puts the bubbles in the same places on every run. The unsigned arithmetic
      // wraps by definition, and next() returns 0 to 1 inclusive.
      uint32_t seed = 11;
      auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<float>((seed >> 8) & 0xFFFF) / 65535.f;
      };
      for (int i = 0; i < 14; ++i) {
        // Stays 0.1 from both floor and surface. The largest radius is 0.06, so no bubble breaks
        // through either, provided the drink is more than 0.2 deep.
        const float h = floorH + 0.1f + next() * (surfaceH - floorH - 0.2f);
        const float half = s.InnerHalfWidth(h) - 0.08f;
        // Skipping here leaves two numbers undrawn, so a change in the cup's shape can move all
        // the later bubbles.
        if (half <= 0) continue;
        const Vec2 c = f.ToPixels({(next() * 2 - 1) * half, h});
        const float r = (0.025f + next() * 0.035f) * ppu;
        p.Fill([=](Vec2 q) { return paint::Band(paint::Circle(q, c, r), 2.f); }, Color{1, 1, 1, 0.75f}, 0,
               Painter::Around(c, r + 3));
      }
      break;
    }
  }
}

PaintedPicture PaintDemoCup(const DemoDrink& drink) {
  const CupShape* shape = gameplay::FindCupShape(drink.cup);
  // An unknown cup name falls back to the first shape, so the demo still gets a picture.
  if (!shape) shape = &gameplay::CupShapes().front();
  const GlassFrame frame = GlassFrame::For(*shape, kCupPaintPpu);
  Painter p(frame.width, frame.height);
  // The order gives the depth: back wall, liquid, extras in the liquid, then the front glass with
  // everything behind it.
  gameplay::PaintGlassBack(p, *shape, frame);
  gameplay::PaintGlassLiquid(p, *shape, frame, kDemoLevel, drink.top, drink.bottom);
  PaintExtras(p, *shape, frame, drink.extra);
  gameplay::PaintGlassFront(p, *shape, frame, false);
  PaintedPicture picture{p.Take(), kCupShowPpu};
  // The base row (the frame's margin) lands kCupBaseBelowOrigin under the object.
  picture.pivot = {0.5f, (frame.margin + kCupBaseBelowOrigin * kCupShowPpu) / static_cast<float>(frame.height)};
  return picture;
}

// White glyphs with a soft shadow, like the drink screen's icons.
platform::Image Glyph(const paint::Sdf& shape) {
  Painter p(128, 128);
  p.Fill([&](Vec2 q) { return shape(q - Vec2{0, -4}); }, Color{0.3f, 0.15f, 0.35f, 0.28f}, 3);
  p.Fill(shape, kWhite);
  return p.Take();
}

platform::Image PaintCollectionIcon() {
  return Glyph([](Vec2 q) {
    // A small gallery: four frames, the first holding a cup.
    float d = 1e9f;
    // The frames are 38 pixels square with a gap of 6. The large starting distance lets the first
    // one win the union.
    for (Vec2 c : {Vec2{42, 42}, Vec2{86, 42}, Vec2{42, 86}, Vec2{86, 86}})
      d = paint::Union(d, paint::Band(paint::RoundRect(q, c, {19, 19}, 7), 6));
    const float cup = paint::Polygon(q, {{32, 32}, {52, 32}, {49, 54}, {35, 54}});
    const float straw = paint::Capsule(q, {45, 34}, {52, 24}, 2.5f);
    // Two circles and a triangle make the heart in the lower right frame.
    const float heart = paint::Union(paint::Circle(q, {81, 82}, 6), paint::Circle(q, {91, 82}, 6));
    const float tip = paint::Polygon(q, {{75.5f, 85}, {96.5f, 85}, {86, 96}});
    return paint::Union(d, paint::Union(paint::Union(cup, straw), paint::Union(heart, tip)));
  });
}

platform::Image PaintNoInternetIcon() {
  Painter p(160, 160);
  const Vec2 c{80, 118};
  auto arcs = [=](Vec2 q) {
    float d = paint::Circle(q, c, 9);
    // Each ring is cut to the part where the height above the dot exceeds 0.9 of the sideways
    // distance, a fan about 48 degrees to either side of straight up.
    for (float r : {32.f, 56.f, 80.f})
      d = paint::Union(
          d, paint::Intersect(paint::Band(paint::Circle(q, c, r), 11), std::abs(q.x - c.x) * 0.9f - (c.y - q.y)));
    return d;
  };
  p.Fill(arcs, Painter::Vertical({0.62f, 0.8f, 0.98f, 1}, {0.45f, 0.62f, 0.95f, 1}, 30, 130));
  // The wider white stroke goes first, leaving a 3-pixel border that separates the slash from the
  // arcs.
  p.Fill([](Vec2 q) { return paint::Capsule(q, {34, 30}, {126, 132}, 9); }, kWhite);
  p.Fill([](Vec2 q) { return paint::Capsule(q, {34, 30}, {126, 132}, 6); }, Color{1.f, 0.55f, 0.66f, 1});
  return p.Take();
}

platform::Image PaintStar() {
  Painter p(120, 120);
  std::vector<Vec2> star;
  // Ten corners, 36 degrees apart, alternate between the outer and inner radius. Starting at -90
  // degrees puts the first tip at the top, at (60, 10).
  for (int i = 0; i < 10; ++i) {
    const float r = i % 2 == 0 ? 54.f : 24.f;
    const float a = -kPi / 2 + i * kPi / 5;
    star.push_back({60 + r * std::cos(a), 64 + r * std::sin(a)});
  }
  // Subtracting from a distance grows the shape and rounds its corners. The star gains 4 pixels
  // and the rim below 5 more, so the top tip reaches y = 1, just inside the picture.
  auto shape = [star](Vec2 q) { return paint::Polygon(q, star) - 4; };
  p.Fill([&](Vec2 q) { return shape(q) - 5; }, Color{0.85f, 0.45f, 0.2f, 1});
  p.Fill(shape, Painter::Vertical({1.f, 0.93f, 0.45f, 1}, {1.f, 0.68f, 0.2f, 1}, 10, 116));
  p.Fill([](Vec2 q) { return paint::Circle(q, {48, 50}, 7); }, Color{1, 1, 1, 0.85f});
  return p.Take();
}

// Only lists the work; nothing is painted until a job is called. The loops capture i by value
// because the jobs run after the loops have ended.
PictureJobs Jobs() {
  PictureJobs jobs;
  for (int i = 0; i < kWallpapers; ++i)
    jobs.emplace_back(art::Wallpaper(i), [i] { return PaintedPicture{PaintWallpaper(i), kWallpaperPpu}; });
  jobs.emplace_back(art::kRays, [] { return PaintedPicture{PaintRays(), 64}; });
  jobs.emplace_back(art::kCreamBank, [] { return PaintedPicture{PaintCreamBank(), 60, {0.5f, 0.f}}; });
  // The counter's origin is 16 pixels below the picture's top, just under the upper edge of the
  // top face, so placing the object places that surface.
  jobs.emplace_back(art::kCounter, [] { return PaintedPicture{PaintCounter(), 100, {0.5f, 1.f - 16.f / 124.f}}; });
  jobs.emplace_back(art::kIconPlay, [] { return PaintedPicture{gameplay::PaintPlayIcon()}; });
  jobs.emplace_back(art::kIconSettings, [] { return PaintedPicture{gameplay::PaintSettingsIcon()}; });
  jobs.emplace_back(art::kIconCollection, [] { return PaintedPicture{PaintCollectionIcon()}; });
  jobs.emplace_back(art::kIconNoInternet, [] { return PaintedPicture{PaintNoInternetIcon()}; });
  jobs.emplace_back(art::kStar, [] { return PaintedPicture{PaintStar()}; });
  for (int i = 0; i < art::kDemoCups; ++i)
    jobs.emplace_back(art::DemoCup(i), [i] { return PaintDemoCup(kDemoDrinks[i]); });
  return jobs;
}

// Painted once per process: tests make many engines, and each gets copies.
const PaintedPictures& Pictures() {
  // The static is filled on the first call, so only the engine current at that moment is passed to
  // KeptIn.
  static const PaintedPictures pictures = [] {
    PaintedPictures out = PaintPictures(Jobs(), KeptIn(platform::Engine::CurrentOrNull(), "home"));
    // The emblem is the first demo cup under a second name, so it has to be added after the jobs
    // have run.
    out[art::kEmblem] = out[art::DemoCup(0)];
    return out;
  }();
  return pictures;
}

}  // namespace

void RegisterHomeArt(platform::Engine& engine) {
  // An engine without a sprite registry returns before Pictures is called and so does not pay for
  // the painting.
  auto* registry = engine.GetSystem<platform::SpriteRegistry>();
  if (registry) RegisterPictures(*registry, Pictures());
}

}  // namespace content::home
