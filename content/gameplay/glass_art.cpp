/*
 * Paints a cup from its profile as layers of translucent shapes, in a picture whose size and
 * coordinates come from GlassFrame. Heights and widths are in the cup's units and go through
 * ToPixels before they reach the painter. Shapes are signed distances in pixels, negative inside,
 * so cutting one by a line is an Intersect with a difference of coordinates. Later fills lie over
 * earlier ones, which makes the order of the fills part of the picture. The back, the liquid and
 * the front must be painted with the same frame to line up.
 */
#include "content/gameplay/glass_art.h"

#include <algorithm>
#include <cmath>

#include "content/gameplay/catalogue.h"
#include "content/gameplay/layers.h"
#include "content/gameplay/paint.h"

namespace content::gameplay {

namespace {

using paint::Painter;
using platform::Color;
using platform::Vec2;

const Color kWhite{1, 1, 1, 1};
const Color kStraw{1.f, 0.58f, 0.74f, 1};

// Where the extras reach beyond the glass (handle, straw), in world units.
float ExtraRight(const CupShape& s) { return s.kind == CupKind::Mug ? 0.5f : 0.f; }
// The bubble cup needs the room for its straw, whose upper end is centred 0.72 above the rim with
// a radius of 0.075: it reaches 0.795, just under the 0.8 given here. A longer or thicker straw
// needs a larger value.
float ExtraTop(const CupShape& s) { return s.kind == CupKind::Bubble ? 0.8f : 0.12f; }

// Makes one closed loop from a half profile: the mirrored left side in reverse order, then the
// right side in profile order. Pushing both sides in the same order would make the outline cross
// itself.
std::vector<Vec2> OuterPolygon(const CupShape& s, const GlassFrame& f) {
  std::vector<Vec2> pts;
  for (auto it = s.outer.rbegin(); it != s.outer.rend(); ++it) pts.push_back(f.ToPixels({-it->hw, it->h}));
  for (const ProfilePoint& p : s.outer) pts.push_back(f.ToPixels({p.hw, p.h}));
  return pts;
}

// Outlines the inside up to topH. The chain has to run from the left wall across the floor to the
// right wall, because the closing points go in at its two ends. The small tolerance keeps a chain
// point that lies at topH itself from being lost to rounding.
std::vector<Vec2> InnerPolygon(const CupShape& s, const GlassFrame& f, float topH) {
  std::vector<Vec2> pts;
  for (const Vec2& p : s.InnerChain())
    if (p.y <= topH + 1e-4f) pts.push_back(f.ToPixels(p));
  // Close the region at topH.
  pts.insert(pts.begin(), f.ToPixels({-s.InnerHalfWidth(topH), topH}));
  pts.push_back(f.ToPixels({s.InnerHalfWidth(topH), topH}));
  return pts;
}

// Does nothing for cups other than the goblet. The stem ends 0.02 above the lowest point of the
// bowl, so the two overlap and no gap shows. It is painted with the back and again with the front,
// so the two alphas add up on the finished cup.
void PaintStemAndFoot(Painter& p, const CupShape& s, const GlassFrame& f, float alpha) {
  if (s.kind != CupKind::Goblet) return;
  const float bowlBottom = s.outer.front().h;
  const Vec2 a = f.ToPixels({0, 0.08f}), b = f.ToPixels({0, bowlBottom + 0.02f});
  const Color glass = paint::WithAlpha(paint::Mix(s.tint, kWhite, 0.3f), alpha);
  p.Fill([=](Vec2 q) { return paint::Capsule(q, a, b, 0.07f * f.ppu); }, glass);
  const Vec2 foot = f.ToPixels({0, 0.06f});
  p.Fill([=](Vec2 q) { return paint::Ellipse(q, foot, {0.55f * f.ppu, 0.075f * f.ppu}); }, glass);
  p.Fill(
      [=](Vec2 q) {
        return paint::Capsule(q, a + Vec2{-0.03f * f.ppu, 0}, b + Vec2{-0.03f * f.ppu, 0}, 0.015f * f.ppu);
      },
      paint::WithAlpha(kWhite, alpha + 0.2f));
}

void PaintMugHandle(Painter& p, const CupShape& s, const GlassFrame& f, const std::vector<Vec2>& outer) {
  if (s.kind != CupKind::Mug) return;
  // The ellipse is centred 0.12 outside the wall with a half-width of 0.36. It thus runs from 0.24
  // inside the wall, where the cup's outline cuts it off, to 0.48 outside, within the 0.5 that
  // ExtraRight reserves.
  const float rimHw = s.OuterHalfWidth(1.0f);
  const Vec2 c = f.ToPixels({rimHw + 0.12f, 1.0f});
  const Vec2 r{0.36f * f.ppu, 0.5f * f.ppu};
  const float band = 0.11f * f.ppu;
  auto handle = [=](Vec2 q) {
    return paint::Subtract(paint::Band(paint::Ellipse(q, c, r), band), paint::Polygon(q, outer));
  };
  p.Fill(handle, paint::WithAlpha(paint::Mix(s.tint, kWhite, 0.2f), 0.7f));
  auto shine = [=](Vec2 q) {
    return paint::Subtract(
        paint::Band(paint::Ellipse(q, c + Vec2{0.02f * f.ppu, 0}, r - Vec2{0.035f * f.ppu, 0.035f * f.ppu}),
                    0.025f * f.ppu),
        paint::Polygon(q, outer));
  };
  p.Fill(shine, paint::WithAlpha(kWhite, 0.75f));
}

void PaintStraw(Painter& p, const CupShape& s, const GlassFrame& f) {
  if (s.kind != CupKind::Bubble) return;
  const Vec2 a = f.ToPixels({0.12f, 0.7f}), b = f.ToPixels({0.42f, s.Rim() + 0.72f});
  const float r = 0.075f * f.ppu;
  p.Fill([=](Vec2 q) { return paint::Capsule(q, a, b, r); }, paint::WithAlpha(kStraw, 0.92f));
  // Diagonal stripes on the straw.
  const Vec2 dir{b.x - a.x, b.y - a.y};
  const float len = std::sqrt(dir.x * dir.x + dir.y * dir.y);
  // Positions are fractions of the straw's length: 0.08, 0.22 and so on up to 0.92, seven stripes
  // in all.
  for (float t = 0.08f; t < 1; t += 0.14f) {
    const Vec2 m{a.x + dir.x * t, a.y + dir.y * t};
    p.Fill(
        [=](Vec2 q) {
          // Each stripe is drawn from edge to edge and then cut to the straw's own capsule, so its
          // round ends cannot stick out.
          return paint::Intersect(paint::Capsule(q, m + Vec2{-r, 0.6f * r}, m + Vec2{r, -0.6f * r}, 0.022f * len / 8),
                                  paint::Capsule(q, a, b, r));
        },
        paint::WithAlpha(kWhite, 0.85f));
  }
  p.Fill(
      [=](Vec2 q) {
        return paint::Capsule(q, a + Vec2{-0.35f * r, 0}, b + Vec2{-0.35f * r, 0}, 0.18f * r);
      },
      paint::WithAlpha(kWhite, 0.5f));
}

}  // namespace

// The handle's room is added to the half-width, so it is reserved on both sides and the cup's axis
// stays in the middle of the picture, as ToPixels and Pivot expect. For a mug 0.803 wide at most
// from its axis, at 100 pixels a unit: 0.803 + 0.5 + 0.06 = 1.363, so 272.6 rounds up to 273, plus
// two margins of 8 gives 289.
GlassFrame GlassFrame::For(const CupShape& s, float ppu) {
  GlassFrame f;
  f.ppu = ppu;
  f.margin = 8;
  const float halfWidth = s.MaxHalfWidth() + ExtraRight(s) + 0.06f;
  f.width = static_cast<int>(std::ceil(2 * halfWidth * ppu)) + 2 * static_cast<int>(f.margin);
  f.height = static_cast<int>(std::ceil((s.Rim() + ExtraTop(s)) * ppu)) + 2 * static_cast<int>(f.margin);
  return f;
}

// Heights grow upward in the cup but downward in the picture. With a height of 246, a margin of 8
// and 100 pixels a unit, the base lands on row 238 and a point one unit up on row 138.
Vec2 GlassFrame::ToPixels(Vec2 local) const { return {width * 0.5f + local.x * ppu, height - margin - local.y * ppu}; }

// The pivot is a fraction measured from the bottom, where the base stands one margin up. It must
// change together with ToPixels, or the sprite no longer stands on its base.
platform::Vec2 GlassFrame::Pivot() const { return {0.5f, margin / height}; }

void PaintGlassBack(Painter& p, const CupShape& s, const GlassFrame& f) {
  const std::vector<Vec2> outer = OuterPolygon(s, f);
  const float top = f.ToPixels({0, s.Rim()}).y, bottom = f.ToPixels({0, 0}).y;
  // Contact shadow on the counter.
  const Vec2 base = f.ToPixels({0, 0.02f});
  p.Fill(
      [=](Vec2 q) {
        return paint::Ellipse(q, base, {s.OuterHalfWidth(0.f) * 1.1f * f.ppu, 0.07f * f.ppu});
      },
      Color{0.35f, 0.25f, 0.45f, 0.18f}, 4);
  PaintStemAndFoot(p, s, f, 0.35f);
  p.Fill([&](Vec2 q) { return paint::Polygon(q, outer); },
         Painter::Vertical(paint::WithAlpha(paint::Mix(s.tint, kWhite, 0.4f), 0.16f), paint::WithAlpha(s.tint, 0.34f),
                           top, bottom));
  // The inner back wall catches a little light.
  const std::vector<Vec2> inner = InnerPolygon(s, f, s.Rim());
  p.Fill([&](Vec2 q) { return paint::Polygon(q, inner); },
         Painter::Vertical(paint::WithAlpha(kWhite, 0.12f), paint::WithAlpha(kWhite, 0.02f), top, bottom));
  // Thick glass floor.
  if (s.kind != CupKind::Goblet) {
    // floorY - q.y is negative below the inner floor, so the Intersect keeps only the slab between
    // that floor and the underside. The goblet is left out because a stem and foot stand under its
    // bowl.
    const float floorY = f.ToPixels({0, s.innerBottom}).y;
    p.Fill([&](Vec2 q) { return paint::Intersect(paint::Polygon(q, outer), floorY - q.y); },
           paint::WithAlpha(paint::Mix(s.tint, kWhite, 0.2f), 0.42f));
  }
  // Far edge of the rim.
  const Vec2 rim = f.ToPixels({0, s.Rim()});
  const Vec2 rimR{(s.OuterHalfWidth(s.Rim()) - s.wall * 0.5f) * f.ppu, 0.075f * f.ppu};
  // q.y - rim.y keeps the upper half of the ellipse, the far side of the mouth. PaintGlassFront
  // keeps the lower half of the same ellipse, so liquid drawn between the two layers appears
  // inside the rim.
  p.Fill(
      [=](Vec2 q) { return paint::Intersect(paint::Band(paint::Ellipse(q, rim, rimR), 0.022f * f.ppu), q.y - rim.y); },
      paint::WithAlpha(kWhite, 0.5f));
}

void PaintGlassFront(Painter& p, const CupShape& s, const GlassFrame& f, bool fillMark) {
  const std::vector<Vec2> outer = OuterPolygon(s, f);
  const float wallPx = s.wall * f.ppu;
  p.Fill([&](Vec2 q) { return paint::Band(paint::Polygon(q, outer), wallPx); },
         paint::WithAlpha(paint::Mix(s.tint, kWhite, 0.55f), 0.42f));
  p.Fill([&](Vec2 q) { return paint::Band(paint::Polygon(q, outer), 2.2f); }, paint::WithAlpha(kWhite, 0.8f));
  // Long highlight down the left side, a short one on the right.
  const float low = s.innerBottom + 0.18f, high = s.Rim() - 0.22f;
  // Each end sits at 70% of the glass's half-width at its own height, so the highlight leans with
  // a sloping wall.
  const Vec2 l0 = f.ToPixels({-0.7f * s.OuterHalfWidth(low), low}),
             l1 = f.ToPixels({-0.7f * s.OuterHalfWidth(high), high});
  p.Fill([=](Vec2 q) { return paint::Capsule(q, l0, l1, 0.045f * f.ppu); }, paint::WithAlpha(kWhite, 0.5f), 1.5f);
  const float midHigh = s.Rim() - 0.3f, midLow = s.Rim() - 0.75f;
  const Vec2 r0 = f.ToPixels({0.72f * s.OuterHalfWidth(midLow), midLow}),
             r1 = f.ToPixels({0.72f * s.OuterHalfWidth(midHigh), midHigh});
  p.Fill([=](Vec2 q) { return paint::Capsule(q, r0, r1, 0.025f * f.ppu); }, paint::WithAlpha(kWhite, 0.38f), 1);
  // Near edge of the rim.
  const Vec2 rim = f.ToPixels({0, s.Rim()});
  const Vec2 rimR{(s.OuterHalfWidth(s.Rim()) - s.wall * 0.5f) * f.ppu, 0.075f * f.ppu};
  const float rimBand = (s.kind == CupKind::Bubble ? 0.05f : 0.028f) * f.ppu;
  p.Fill(
      [=](Vec2 q) {
        return paint::Intersect(paint::Band(paint::Ellipse(q, rim, rimR + Vec2{rimBand * 0.5f, 0}), rimBand),
                                rim.y - q.y);
      },
      paint::WithAlpha(kWhite, 0.85f));
  // The curve of the inner floor.
  const Vec2 floor = f.ToPixels({0, s.innerBottom});
  const Vec2 floorR{s.InnerHalfWidth(s.innerBottom) * f.ppu, 0.05f * f.ppu};
  p.Fill([=](Vec2 q) { return paint::Intersect(paint::Band(paint::Ellipse(q, floor, floorR), 1.8f), floor.y - q.y); },
         paint::WithAlpha(kWhite, 0.4f));
  if (s.kind == CupKind::Jar) {
    // Two thread lines below the jar's rim, each falling 0.03 from left to right so that they read
    // as a screw thread.
    for (float d : {0.1f, 0.21f}) {
      const float h = s.Rim() - d;
      const float hw = s.OuterHalfWidth(h);
      const Vec2 a = f.ToPixels({-hw + 0.02f, h}), b = f.ToPixels({hw - 0.02f, h - 0.03f});
      p.Fill([=](Vec2 q) { return paint::Capsule(q, a, b, 0.018f * f.ppu); }, paint::WithAlpha(kWhite, 0.55f));
    }
  }
  PaintStemAndFoot(p, s, f, 0.25f);
  PaintMugHandle(p, s, f, outer);
  if (fillMark) {
    // The fill line: a dashed mark across the inside with small pointers at the walls.
    const float h = kFillLineY - kCounterY;
    // The height h is measured from the base, so the counter's world height is taken off: 0.55 -
    // (-1.1) = 1.65. The mark is true only for a cup standing on the counter at scale 1.
    const float hw = s.InnerHalfWidth(h) - 0.05f;
    const float y = f.ToPixels({0, h}).y;
    // Dashes of 0.08 with gaps of 0.08. With hw at 0.5 they start at -0.5, -0.34, -0.18, -0.02,
    // 0.14 and 0.3; 0.46 is past the limit of 0.44. The limit avoids a tiny last dash, and the min
    // stops one from running past hw.
    for (float x = -hw; x < hw - 0.06f; x += 0.16f) {
      const Vec2 a = f.ToPixels({x, h}), b = f.ToPixels({std::min(x + 0.08f, hw), h});
      p.Fill([=](Vec2 q) { return paint::Capsule(q, a, b, 0.014f * f.ppu); }, paint::WithAlpha(kWhite, 0.7f));
    }
    const float edge = s.InnerHalfWidth(h) * f.ppu;
    const float cx = f.width * 0.5f, tri = 0.07f * f.ppu;
    const Color pointer{0.98f, 0.45f, 0.66f, 0.95f};
    p.Fill(
        [=](Vec2 q) {
          // The base of the triangle lies on the inner wall and its tip points inward; the next
          // fill mirrors it about the cup's axis.
          return paint::Polygon(q, {{cx - edge, y - tri * 0.7f}, {cx - edge + tri, y}, {cx - edge, y + tri * 0.7f}});
        },
        pointer);
    p.Fill(
        [=](Vec2 q) {
          return paint::Polygon(q, {{cx + edge, y - tri * 0.7f}, {cx + edge - tri, y}, {cx + edge, y + tri * 0.7f}});
        },
        pointer);
  }
  // Painted last, so the straw covers the rim and the highlights it passes.
  PaintStraw(p, s, f);
}

void PaintGlassLiquid(Painter& p, const CupShape& s, const GlassFrame& f, float level, Color top, Color bottom) {
  // The level is a share of the inside height, not of the volume: with a floor at 0.1 and a rim at
  // 2.1, level 0.5 puts the surface at 1.1, whatever the walls do. A level outside 0..1 is not
  // clamped.
  const float h = s.innerBottom + (s.Rim() - s.innerBottom) * level;
  const std::vector<Vec2> inner = InnerPolygon(s, f, h);
  const float yTop = f.ToPixels({0, h}).y, yBottom = f.ToPixels({0, s.innerBottom}).y;
  p.Fill([&](Vec2 q) { return paint::Polygon(q, inner); }, Painter::Vertical(top, bottom, yTop, yBottom));
  const Vec2 surface = f.ToPixels({0, h});
  const float hw = s.InnerHalfWidth(h) * f.ppu;
  p.Fill([=](Vec2 q) { return paint::Ellipse(q, surface, {hw, 0.05f * f.ppu}); }, paint::Lighter(top, 0.35f));
}

}  // namespace content::gameplay
