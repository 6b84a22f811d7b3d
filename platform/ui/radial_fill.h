#pragma once
// The part of a picture a radial fill shows, as axis-aligned rectangles the
// renderer can draw as quads: whole quadrants where the sweep covers them,
// thin strips along the partial wedge (fine enough that the edge reads as a
// line; strips run across the wedge edge's steeper side so they never get
// coarse near the axes).
//
// Coordinates are normalised to the picture: (0, 0) bottom-left, (1, 1)
// top-right, centre (0.5, 0.5); angles sweep uniformly in that square.
#include <vector>

#include "platform/core/math_types.h"

namespace platform::ui {

enum class RadialOrigin { Bottom, Right, Top, Left };

std::vector<Rect> RadialFillRects(float amount, RadialOrigin origin, bool clockwise, int stripsPerQuadrant);

}  // namespace platform::ui
