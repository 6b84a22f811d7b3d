/*
 * Paints the classic art in code and puts it in the engine's SpriteRegistry. Jobs pairs names with
 * functions that each draw one picture; PaintPictures is given that list, and EnsureClassicArt
 * registers the results. The drawing functions describe shapes as signed distances in pixels, with
 * y pointing down, and hand them to a Painter. A later Fill lies over an earlier one, so the order
 * of the calls is the order of the layers. Glasses and components come from the catalogue, so
 * their number follows its data.
 */
#include "content/classic/classic_art.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>

#include "content/classic/classic_catalogue.h"
#include "content/gameplay/glass_art.h"
#include "content/gameplay/paint.h"
#include "content/painted_pictures.h"
#include "platform/core/engine.h"
#include "platform/render/sprite_registry.h"

namespace content::classic::art {

namespace {

namespace paint = content::paint;
using paint::Painter;
using platform::Color;
using platform::Vec2;

constexpr Color kInk{0.36f, 0.26f, 0.40f, 1};
constexpr Color kWhite{1, 1, 1, 1};
// Changing this alters a component's detail, not its size on screen, because Jobs divides it by
// the piece's size to get the pixels per unit.
constexpr int kPieceSize = 128;

platform::Image PaintBackground() {
  Painter p(270, 480);
  // A constant negative distance puts every point inside the shape, so the gradient covers the
  // whole picture.
  p.Fill([](Vec2) { return -1.f; }, Painter::Vertical({0.86f, 0.80f, 1.f, 1}, {1.f, 0.86f, 0.84f, 1}, 0, 480));
  // Soft bubbles rising behind the counter.
  static constexpr float kBubbles[][3] = {{40, 90, 26},   {210, 60, 18},  {230, 180, 34}, {60, 250, 20},
                                          {150, 140, 12}, {110, 330, 28}, {245, 300, 14}, {30, 400, 16}};
  for (const auto& b : kBubbles) {
    const Vec2 c{b[0], b[1]};
    p.Fill([c, r = b[2]](Vec2 q) { return paint::Circle(q, c, r); }, Color{1, 1, 1, 0.28f}, 2);
    p.Fill([c, r = b[2]](Vec2 q) { return paint::Band(paint::Circle(q, c, r), 2.5f); }, Color{1, 1, 1, 0.45f}, 1);
  }
  return p.Take();
}

platform::Image PaintCounter() {
  Painter p(640, 150);
  p.Fill(
      [](Vec2 q) {
        // RoundRect takes the centre and half the size: 86 ± 60 spans rows 26 to 146, the same
        // range the gradient below runs over. Move one and the other must follow.
        return paint::RoundRect(q, {320, 86}, {316, 60}, 26);
      },
      Painter::Vertical({0.98f, 0.78f, 0.72f, 1}, {0.90f, 0.62f, 0.62f, 1}, 26, 146));
  // The slab covers rows 18 to 50 and hides the body's top edge. Its upper edge at 18 also sets
  // the counter's pivot in Jobs.
  p.Fill([](Vec2 q) { return paint::RoundRect(q, {320, 34}, {316, 16}, 14); }, Color{1.f, 0.93f, 0.88f, 1});
  for (int i = 0; i < 9; ++i) {
    const float x = 50.f + i * 68.f;
    p.Fill([x](Vec2 q) { return paint::Circle(q, {x, 98}, 9); }, Color{1, 1, 1, 0.35f});
  }
  return p.Take();
}

platform::Image PaintTap() {
  Painter p(120, 180);
  // Handle, body and spout, in soft lilac chrome.
  p.Fill([](Vec2 q) { return paint::RoundRect(q, {60, 20}, {34, 12}, 10); }, Color{0.70f, 0.62f, 0.86f, 1});
  p.Fill([](Vec2 q) { return paint::RoundRect(q, {60, 38}, {8, 14}, 4); }, Color{0.62f, 0.55f, 0.78f, 1});
  p.Fill(
      [](Vec2 q) {
        return paint::RoundRect(q, {60, 92}, {48, 44}, 26);
      },
      Painter::Vertical({0.96f, 0.94f, 1.f, 1}, {0.78f, 0.74f, 0.92f, 1}, 48, 136));
  p.Fill([](Vec2 q) { return paint::RoundRect(q, {60, 150}, {14, 22}, 8); }, Color{0.70f, 0.64f, 0.88f, 1});
  p.Fill([](Vec2 q) { return paint::RoundRect(q, {60, 168}, {18, 6}, 4); }, Color{0.58f, 0.52f, 0.76f, 1});
  p.Fill([](Vec2 q) { return paint::Ellipse(q, {42, 70}, {10, 6}); }, Color{1, 1, 1, 0.8f});
  return p.Take();
}

platform::Image PaintTapColour() {
  Painter p(64, 64);
  p.Fill([](Vec2 q) { return paint::Circle(q, {32, 32}, 28); }, kWhite);
  p.Fill([](Vec2 q) { return paint::Circle(q, {23, 22}, 7); }, Color{1, 1, 1, 0.7f});
  return p.Take();
}

platform::Image PaintLock() {
  Painter p(96, 96);
  // The shackle is a whole closed outline; the body painted next hides its lower part, from row 38
  // down.
  p.Fill([](Vec2 q) { return paint::Band(paint::RoundRect(q, {48, 36}, {20, 24}, 20), 8); }, kInk);
  p.Fill([](Vec2 q) { return paint::RoundRect(q, {48, 62}, {30, 24}, 8); }, Color{1.f, 0.78f, 0.35f, 1});
  p.Fill([](Vec2 q) { return paint::Circle(q, {48, 58}, 6); }, kInk);
  p.Fill([](Vec2 q) { return paint::RoundRect(q, {48, 70}, {3, 8}, 2); }, kInk);
  return p.Take();
}

platform::Image PaintTimer() {
  Painter p(96, 96);
  p.Fill([](Vec2 q) { return paint::Circle(q, {48, 50}, 38); }, Color{0.55f, 0.75f, 1.f, 1});
  p.Fill([](Vec2 q) { return paint::Circle(q, {48, 50}, 30); }, kWhite);
  p.Fill([](Vec2 q) { return paint::Capsule(q, {48, 50}, {48, 28}, 4); }, kInk);
  p.Fill([](Vec2 q) { return paint::Capsule(q, {48, 50}, {64, 58}, 4); }, kInk);
  p.Fill([](Vec2 q) { return paint::RoundRect(q, {48, 8}, {12, 5}, 3); }, Color{0.55f, 0.75f, 1.f, 1});
  return p.Take();
}

platform::Image PaintBack() {
  Painter p(96, 96);
  p.Fill([](Vec2 q) { return paint::Capsule(q, {30, 48}, {66, 20}, 9); }, kWhite);
  p.Fill([](Vec2 q) { return paint::Capsule(q, {30, 48}, {66, 76}, 9); }, kWhite);
  return p.Take();
}

platform::Image PaintEye() {
  Painter p(96, 96);
  p.Fill(
      [](Vec2 q) {
        // The eye is where two circles of radius 52 overlap. Their centres are 60 apart, so the
        // lens is 44 pixels high, from row 26 to 70, and about 85 wide.
        return paint::Intersect(paint::Circle(q, {48, 78}, 52), paint::Circle(q, {48, 18}, 52));
      },
      kWhite);
  p.Fill([](Vec2 q) { return paint::Circle(q, {48, 48}, 14); }, kInk);
  p.Fill([](Vec2 q) { return paint::Circle(q, {43, 43}, 4); }, kWhite);
  return p.Take();
}

platform::Image PaintCamera() {
  Painter p(96, 96);
  p.Fill([](Vec2 q) { return paint::RoundRect(q, {48, 54}, {38, 26}, 10); }, kWhite);
  p.Fill([](Vec2 q) { return paint::RoundRect(q, {36, 26}, {12, 6}, 4); }, kWhite);
  p.Fill([](Vec2 q) { return paint::Circle(q, {48, 54}, 16); }, kInk);
  p.Fill([](Vec2 q) { return paint::Circle(q, {48, 54}, 9); }, Color{0.62f, 0.8f, 0.98f, 1});
  return p.Take();
}

platform::Image PaintToppings() {
  Painter p(96, 96);
  p.Fill([](Vec2 q) { return paint::RoundRect(q, {34, 56}, {20, 20}, 7); }, Color{0.85f, 0.96f, 1.f, 1});
  p.Fill([](Vec2 q) { return paint::Circle(q, {64, 36}, 18); }, Color{1.f, 0.55f, 0.65f, 1});
  p.Fill([](Vec2 q) { return paint::Circle(q, {66, 70}, 12); }, Color{0.45f, 0.3f, 0.25f, 1});
  p.Fill([](Vec2 q) { return paint::Circle(q, {58, 30}, 5); }, Color{1, 1, 1, 0.8f});
  return p.Take();
}

platform::Image PaintGlassGlyph() {
  Painter p(96, 96);
  p.Fill([](Vec2 q) { return paint::Polygon(q, {{22, 14}, {74, 14}, {66, 84}, {30, 84}}); }, kWhite);
  p.Fill(
      [](Vec2 q) {
        // The drink's sides are set in a little under 4 pixels from the slanted sides of the
        // glass, so a white wall stays visible around it.
        return paint::Polygon(q, {{29, 44}, {67, 44}, {63, 76}, {33, 76}});
      },
      Color{1.f, 0.6f, 0.75f, 1});
  return p.Take();
}

// One component, painted to fill kPieceSize pixels.
platform::Image PaintPiece(const ComponentDef& def) {
  Painter p(kPieceSize, kPieceSize);
  const Color c = def.color;
  const Vec2 m{kPieceSize * 0.5f, kPieceSize * 0.5f};
  // About 56 pixels, which leaves a margin of nearly 8 at the picture's edge for shapes that reach
  // past r.
  const float r = kPieceSize * 0.44f;
  const Color dark = paint::Darker(c, 0.25f);
  const Color light = paint::Lighter(c, 0.35f);
  const Color shine{1, 1, 1, 0.75f};
  if (def.kind == "ice" || def.kind == "cube") {
    p.Fill(
        [m, r](Vec2 q) {
          return paint::RoundRect(q, m, {r, r}, r * 0.3f);
        },
        def.kind == "ice" ? paint::WithAlpha(dark, 0.9f) : dark);
    p.Fill([m, r](Vec2 q) { return paint::RoundRect(q, m, {r - 7, r - 7}, r * 0.26f); }, c);
    p.Fill(
        [m, r](Vec2 q) {
          return paint::RoundRect(q, {m.x - r * 0.35f, m.y - r * 0.35f}, {r * 0.3f, r * 0.18f}, 8);
        },
        shine);
  } else if (def.kind == "slice") {
    p.Fill([m, r](Vec2 q) { return paint::Circle(q, m, r); }, dark);
    // The three discs shrink from 56 to 48 to 43 pixels, leaving an 8-pixel rind and a 5-pixel
    // ring of pith around the flesh.
    p.Fill([m, r](Vec2 q) { return paint::Circle(q, m, r - 8); }, Color{1, 1, 0.95f, 1});
    p.Fill([m, r](Vec2 q) { return paint::Circle(q, m, r - 13); }, light);
    for (int i = 0; i < 8; ++i) {
      const float a = static_cast<float>(i) * std::numbers::pi_v<float> / 4;
      const Vec2 end{m.x + std::cos(a) * (r - 15), m.y + std::sin(a) * (r - 15)};
      p.Fill([m, end](Vec2 q) { return paint::Capsule(q, m, end, 2.5f); }, Color{1, 1, 0.95f, 0.9f});
    }
  } else if (def.kind == "leaf") {
    p.Fill([m, r](Vec2 q) { return paint::Ellipse(q, m, {r, r * 0.55f}); }, c);
    p.Fill([m, r](Vec2 q) { return paint::Capsule(q, {m.x - r * 0.8f, m.y}, {m.x + r * 0.8f, m.y}, 3); }, light);
  } else if (def.kind == "star") {
    std::vector<Vec2> star;
    for (int i = 0; i < 10; ++i) {
      // Ten corners 36° apart, alternating between the outer and inner radius, make five points.
      // The start at -90° is straight up because y points down.
      const float a = -std::numbers::pi_v<float> / 2 + static_cast<float>(i) * std::numbers::pi_v<float> / 5;
      const float rr = i % 2 == 0 ? r : r * 0.45f;
      // The star reaches 56 pixels above its centre but about 46 below, so moving it down by 4
      // brings it nearer the middle.
      star.push_back({m.x + std::cos(a) * rr, m.y + std::sin(a) * rr + 4});
    }
    p.Fill([star](Vec2 q) { return paint::Polygon(q, star); }, c, 1);
    p.Fill([m](Vec2 q) { return paint::Circle(q, {m.x - 10, m.y - 8}, 7); }, shine);
  } else if (def.kind == "heart") {
    p.Fill(
        [m, r](Vec2 q) {
          // Lobes and triangle are joined into one distance before filling, so a see-through
          // colour is not laid on twice where they overlap.
          const float lobes = paint::Union(paint::Circle(q, {m.x - r * 0.45f, m.y - r * 0.2f}, r * 0.52f),
                                           paint::Circle(q, {m.x + r * 0.45f, m.y - r * 0.2f}, r * 0.52f));
          return paint::Union(lobes,
                              paint::Polygon(q, {{m.x - r * 0.92f, m.y}, {m.x + r * 0.92f, m.y}, {m.x, m.y + r}}));
        },
        c);
    p.Fill([m, r](Vec2 q) { return paint::Circle(q, {m.x - r * 0.5f, m.y - r * 0.35f}, 8); }, shine);
  } else if (def.kind == "bean") {
    p.Fill([m, r](Vec2 q) { return paint::Ellipse(q, m, {r * 0.7f, r}); }, c);
    p.Fill([m, r](Vec2 q) { return paint::Capsule(q, {m.x, m.y - r * 0.7f}, {m.x, m.y + r * 0.7f}, 3); }, dark);
  } else if (def.kind == "chunk") {
    p.Fill(
        [m, r](Vec2 q) {
          // Taking 6 off the distance moves the outline out by 6 pixels and rounds the corners,
          // which then end about 2 pixels from the picture's edge.
          return paint::Polygon(q, {{m.x - r, m.y + r * 0.7f}, {m.x + r, m.y + r * 0.7f}, {m.x, m.y - r}}) - 6;
        },
        c);
    p.Fill([m](Vec2 q) { return paint::Circle(q, {m.x - 6, m.y + 6}, 6); }, dark);
    p.Fill([m](Vec2 q) { return paint::Circle(q, {m.x + 14, m.y + 20}, 5); }, dark);
  } else {  // berry, pearl
    p.Fill([m, r](Vec2 q) { return paint::Circle(q, m, r); }, c);
    p.Fill([m, r](Vec2 q) { return paint::Circle(q, {m.x - r * 0.35f, m.y - r * 0.35f}, r * 0.22f); }, shine);
    if (def.kind == "berry" && def.size > 0.22f)
      for (int i = 0; i < 6; ++i) {
        const float a = static_cast<float>(i) * 1.1f;
        p.Fill(
            [m, r, a](Vec2 q) {
              return paint::Circle(q, {m.x + std::cos(a) * r * 0.55f, m.y + std::sin(a) * r * 0.5f}, 3);
            },
            Color{1, 0.95f, 0.6f, 0.9f});
      }
  }
  return p.Take();
}

platform::Image PaintGlassIconOf(const gameplay::CupShape& shape) {
  constexpr int size = 120;
  // Divides by the larger of width and height, with some room added, so both fit into 96 pixels.
  // With a half width of 1 and a rim at 3 that is 96 / 3.8, about 25 pixels per unit.
  const float ppu = (size - 24) / std::max(2 * shape.MaxHalfWidth() + 0.5f, shape.Rim() + 0.8f);
  const gameplay::GlassFrame frame = gameplay::GlassFrame::For(shape, ppu);
  Painter p(frame.width, frame.height);
  gameplay::PaintGlassBack(p, shape, frame);
  gameplay::PaintGlassLiquid(p, shape, frame, 0.6f, {0.62f, 0.85f, 1.f, 1}, {0.45f, 0.7f, 1.f, 1});
  gameplay::PaintGlassFront(p, shape, frame, false);
  return p.Take();
}

PictureJobs Jobs() {
  PictureJobs jobs;
  jobs.emplace_back(kBackground, [] { return PaintedPicture{PaintBackground(), 48}; });
  // The slab's upper edge is at row 18 of 150; 1 - 18/150 = 0.88 is the same edge measured from
  // the bottom, so the counter is placed by its surface.
  jobs.emplace_back(kCounter, [] { return PaintedPicture{PaintCounter(), 100, {0.5f, 1.f - 18.f / 150.f}}; });
  jobs.emplace_back(kTap, [] { return PaintedPicture{PaintTap()}; });
  jobs.emplace_back(kTapColour, [] { return PaintedPicture{PaintTapColour()}; });
  jobs.emplace_back(kIconLock, [] { return PaintedPicture{PaintLock()}; });
  jobs.emplace_back(kIconTimer, [] { return PaintedPicture{PaintTimer()}; });
  jobs.emplace_back(kIconBack, [] { return PaintedPicture{PaintBack()}; });
  jobs.emplace_back(kIconEye, [] { return PaintedPicture{PaintEye()}; });
  jobs.emplace_back(kIconCamera, [] { return PaintedPicture{PaintCamera()}; });
  jobs.emplace_back(kIconToppings, [] { return PaintedPicture{PaintToppings()}; });
  jobs.emplace_back(kIconGlass, [] { return PaintedPicture{PaintGlassGlyph()}; });
  const ClassicCatalogue& data = ClassicData();
  for (const GlassDef& glass : data.glasses) {
    const gameplay::CupShape shape = glass.Shape();
    const gameplay::GlassFrame frame = gameplay::GlassFrame::For(shape, 120);
    // Shape and frame are captured by value because the job runs after this loop has ended. Back
    // and front use the same frame, so they share size, scale and pivot and line up when drawn at
    // one position.
    jobs.emplace_back(GlassBack(glass.name), [shape, frame] {
      Painter back(frame.width, frame.height);
      gameplay::PaintGlassBack(back, shape, frame);
      return PaintedPicture{back.Take(), frame.ppu, frame.Pivot()};
    });
    jobs.emplace_back(GlassFront(glass.name), [shape, frame] {
      Painter front(frame.width, frame.height);
      gameplay::PaintGlassFront(front, shape, frame, false);
      return PaintedPicture{front.Take(), frame.ppu, frame.Pivot()};
    });
    jobs.emplace_back(GlassIcon(glass.name), [shape] { return PaintedPicture{PaintGlassIconOf(shape)}; });
  }
  for (const ComponentDef& piece : data.components)
    jobs.emplace_back(Component(piece.name), [piece] {
      // Makes the picture as wide as the piece's size: 0.25 gives 512 pixels per unit, and 128 /
      // 512 is 0.25. The floor of 0.05 avoids dividing by zero.
      return PaintedPicture{PaintPiece(piece), kPieceSize / std::max(piece.size, 0.05f)};
    });
  return jobs;
}

}  // namespace

// The separate prefixes keep the three pictures of a glass apart, and apart from a component of
// the same name.
std::string GlassBack(const std::string& glass) { return "classic/glassBack/" + glass; }
std::string GlassFront(const std::string& glass) { return "classic/glassFront/" + glass; }
std::string GlassIcon(const std::string& glass) { return "classic/glassIcon/" + glass; }
std::string Component(const std::string& component) { return "classic/component/" + component; }

void EnsureClassicArt(platform::Engine& engine) {
  auto* registry = engine.GetSystem<platform::SpriteRegistry>();
  // The background stands for the whole set: once it is found, nothing more is registered. Without
  // a registry the call does nothing.
  if (!registry || registry->Find(kBackground)) return;
  // Painted once per process, on the first call that gets this far and with that call's engine. A
  // later engine with an empty registry receives the same pictures without repainting, so
  // catalogue changes made in between do not show.
  static const PaintedPictures pictures = PaintPictures(Jobs(), KeptIn(&engine, "classic"));
  RegisterPictures(*registry, pictures);
}

}  // namespace content::classic::art
