/*
 * Prepares outlines as convex polygons with a limited number of corners. ConvexHull wraps a loose
 * set of points; ConvexPieces cleans an outline, turns it counter-clockwise, then fans it if
 * convex or clips it into triangles and merges them if concave. The helpers for turns, ears and
 * merging depend on that counter-clockwise order. Degenerate or non-finite input gives an empty
 * result.
 */
#include "platform/physics/collider_geometry.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// Twice the signed area of triangle o, a, b: positive for a left turn, zero on a line. (0,0),
// (1,0), (1,1) gives 1.
float Cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Shoelace sum, positive for counter-clockwise corners; ConvexPieces reads the sign to decide
// whether to reverse.
float SignedArea(const std::vector<Vec2>& p) {
  float twice = 0;
  for (size_t i = 0, n = p.size(); i < n; ++i) {
    const Vec2 a = p[i], b = p[(i + 1) % n];
    twice += a.x * b.y - b.x * a.y;
  }
  return twice * 0.5f;
}

// Drops repeated corners and corners on a straight line between their neighbours.
std::vector<Vec2> Cleaned(const std::vector<Vec2>& in, float weld) {
  std::vector<Vec2> p;
  for (Vec2 v : in) {
    if (!std::isfinite(v.x) || !std::isfinite(v.y)) return {};
    if (p.empty() || (v - p.back()).Length() > weld) p.push_back(v);
  }
  while (p.size() > 1 && (p.front() - p.back()).Length() <= weld) p.pop_back();
  // Removing a corner changes the angles at its neighbours, so the scan starts again until a pass
  // removes nothing.
  bool removed = true;
  while (removed && p.size() >= 3) {
    removed = false;
    for (size_t i = 0; i < p.size(); ++i) {
      const Vec2 a = p[(i + p.size() - 1) % p.size()], b = p[i], c = p[(i + 1) % p.size()];
      // Dividing by both edge lengths leaves the sine of the turn, so the test does not depend on
      // the outline's size. The floor avoids dividing by zero.
      const float scale = std::max((b - a).Length() * (c - b).Length(), 1e-12f);
      if (std::fabs(Cross(a, b, c)) / scale < 1e-5f) {
        p.erase(p.begin() + static_cast<std::ptrdiff_t>(i));
        removed = true;
        break;
      }
    }
  }
  return p;
}

// Looks only at the sign of each turn, so a clockwise outline fails; straight corners pass.
bool IsConvex(const std::vector<Vec2>& ccw) {
  for (size_t i = 0, n = ccw.size(); i < n; ++i)
    if (Cross(ccw[i], ccw[(i + 1) % n], ccw[(i + 2) % n]) < 0) return false;
  return true;
}

bool InsideTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  // The border counts as inside, so a corner touching the ear's edge blocks it too.
  return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

constexpr float kMinArea = 1e-6f;
constexpr float kWeld = 0.0025f;  // half of Box2D's linear slop

// The union of two counter-clockwise pieces that share the edge a-b (a->b
// in `p`, b->a in `q`), or nothing when they share no edge.
std::vector<Vec2> JoinAlongSharedEdge(const std::vector<Vec2>& p, const std::vector<Vec2>& q) {
  const size_t n = p.size(), m = q.size();
  for (size_t i = 0; i < n; ++i) {
    const Vec2 a = p[i], b = p[(i + 1) % n];
    for (size_t j = 0; j < m; ++j) {
      // Exact comparison works because pieces copy their corners from one outline and Cleaned
      // drops corners without moving them.
      if (!(q[j] == b && q[(j + 1) % m] == a)) continue;
      std::vector<Vec2> joined;
      // For p = A B C and q = C B D, the shared edge is B-C and the result is C A B D.
      for (size_t k = 0; k < n; ++k) joined.push_back(p[(i + 1 + k) % n]);  // b ... a
      for (size_t k = 2; k < m; ++k) joined.push_back(q[(j + k) % m]);      // after a, up to before b
      return joined;
    }
  }
  return {};
}

// Ear clipping leaves thin triangles whose inner seams small fast bodies can
// slip into; joining neighbours into larger convex pieces (Hertel-Mehlhorn)
// leaves far fewer seams. A cup's U-shaped wall comes out as three pieces.
std::vector<std::vector<Vec2>> MergedPieces(std::vector<std::vector<Vec2>> pieces, size_t max) {
  bool merged = true;
  while (merged) {
    merged = false;
    for (size_t i = 0; i < pieces.size() && !merged; ++i)
      for (size_t j = i + 1; j < pieces.size() && !merged; ++j) {
        std::vector<Vec2> joined = JoinAlongSharedEdge(pieces[i], pieces[j]);
        if (joined.empty()) continue;
        joined = Cleaned(joined, kWeld);
        // A union is kept only while it stays convex and within the corner limit; otherwise both
        // pieces remain as they were.
        if (joined.size() < 3 || joined.size() > max || !IsConvex(joined)) continue;
        pieces[i] = std::move(joined);
        // j is greater than i, so erasing it leaves the joined piece in place. Each merge removes
        // one piece, which guarantees an end.
        pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(j));
        merged = true;
      }
  }
  return pieces;
}

}  // namespace

std::vector<Vec2> ConvexHull(const std::vector<Vec2>& points, float weld) {
  std::vector<Vec2> unique;
  for (Vec2 v : points) {
    if (!std::isfinite(v.x) || !std::isfinite(v.y)) return {};
    const bool near = std::any_of(unique.begin(), unique.end(), [&](Vec2 u) { return (u - v).Length() <= weld; });
    if (!near) unique.push_back(v);
  }
  if (unique.size() < 3) return {};
  // The chains below need the points from left to right, with ties ordered by y.
  std::sort(unique.begin(), unique.end(), [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  std::vector<Vec2> hull(unique.size() * 2);
  size_t k = 0;
  // Lower chain: a point that makes no left turn is popped, which also drops points on a straight
  // edge.
  for (Vec2 p : unique) {
    while (k >= 2 && Cross(hull[k - 2], hull[k - 1], p) <= 0) --k;
    hull[k++] = p;
  }
  // Upper chain, from the second-last point back to the first. The bound `lower` stops it from
  // popping the finished lower chain.
  for (size_t i = unique.size() - 1, lower = k + 1; i-- > 0;) {
    const Vec2 p = unique[i];
    while (k >= lower && Cross(hull[k - 2], hull[k - 1], p) <= 0) --k;
    hull[k++] = p;
  }
  // The upper chain ends on the starting point again, so the last entry is dropped.
  hull.resize(k > 0 ? k - 1 : 0);
  if (hull.size() < 3 || SignedArea(hull) <= kMinArea) return {};
  return hull;
}

std::vector<std::vector<Vec2>> ConvexPieces(const std::vector<Vec2>& polygon, int maxVertices) {
  std::vector<Vec2> p = Cleaned(polygon, kWeld);
  if (p.size() < 3) return {};
  const float area = SignedArea(p);
  if (std::fabs(area) <= kMinArea) return {};
  if (area < 0) std::reverse(p.begin(), p.end());
  // At least 3, so the fan's step of max - 2 is never zero.
  const auto max = static_cast<size_t>(std::max(maxVertices, 3));

  std::vector<std::vector<Vec2>> pieces;
  if (IsConvex(p)) {
    if (p.size() <= max) return {p};
    // A fan of convex slices sharing the first corner.
    for (size_t start = 1; start + 1 < p.size(); start += max - 2) {
      // Neighbouring slices share a corner: ten corners with a limit of 8 give 0 to 7, then 0, 7,
      // 8, 9.
      std::vector<Vec2> piece{p[0]};
      for (size_t i = start; i < p.size() && piece.size() < max; ++i) piece.push_back(p[i]);
      if (piece.size() >= 3) pieces.push_back(std::move(piece));
    }
    return pieces;
  }

  // Ear clipping: a concave outline becomes triangles.
  std::vector<Vec2> rest = p;
  while (rest.size() > 3) {
    bool clipped = false;
    for (size_t i = 0, n = rest.size(); i < n; ++i) {
      const Vec2 a = rest[(i + n - 1) % n], b = rest[i], c = rest[(i + 1) % n];
      if (Cross(a, b, c) <= 0) continue;  // reflex corner
      bool blocked = false;
      for (size_t j = 0; j < n && !blocked; ++j) {
        if (j == i || j == (i + n - 1) % n || j == (i + 1) % n) continue;
        blocked = InsideTriangle(rest[j], a, b, c);
      }
      if (blocked) continue;
      // A sliver is still clipped from the outline but yields no piece.
      if (std::fabs(Cross(a, b, c)) * 0.5f > kMinArea) pieces.push_back({a, b, c});
      rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(i));
      clipped = true;
      break;
    }
    if (!clipped) return {};  // self-intersecting outline
  }
  if (std::fabs(SignedArea(rest)) > kMinArea) pieces.push_back(rest);
  return MergedPieces(std::move(pieces), max);
}

}  // namespace platform
