#pragma once
// Painting a cup from its shape: the glass behind the liquid, the glass in
// front of it (walls, highlights, rim, the fill-line mark) and, for icons,
// a liquid level between them.
#include "content/gameplay/cup_shapes.h"
#include "content/gameplay/paint.h"

namespace content::gameplay {

// The picture's size and the mapping from the cup's own units to pixels.
struct GlassFrame {
  int width = 0, height = 0;
  float ppu = 100;
  float margin = 8;

  static GlassFrame For(const CupShape& shape, float ppu);
  platform::Vec2 ToPixels(platform::Vec2 local) const;
  // The base's centre as a sprite pivot.
  platform::Vec2 Pivot() const;
};

void PaintGlassBack(paint::Painter& p, const CupShape& shape, const GlassFrame& frame);
void PaintGlassFront(paint::Painter& p, const CupShape& shape, const GlassFrame& frame, bool fillMark);
// Liquid from the floor up to `level` (0..1 of the inside height).
void PaintGlassLiquid(paint::Painter& p, const CupShape& shape, const GlassFrame& frame, float level,
                      platform::Color top, platform::Color bottom);

}  // namespace content::gameplay
