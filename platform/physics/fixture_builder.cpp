/*
 * Maps circles, polygons and segments into body space and creates a fixture for each usable piece,
 * all with the same material. Each shape takes the same path: add the offset, apply the map, check
 * the result, create the fixture. What fails a check is only counted, so the caller decides
 * whether to log it.
 */
#include "platform/physics/fixture_builder.h"

#include <cmath>

namespace platform {
namespace {

// The definition only points at the shape, so the shape must live until CreateFixture, which
// clones it.
b2FixtureDef Def(const b2Shape& shape, const FixtureMaterial& m) {
  b2FixtureDef def;
  def.shape = &shape;
  def.density = m.density;
  def.friction = m.friction;
  def.restitution = m.restitution;
  def.isSensor = m.sensor;
  def.userData.pointer = m.userData;
  return def;
}

bool Finite(b2Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

}  // namespace

std::vector<b2Fixture*> BuildFixtures(b2Body& body, const ColliderGeometry& geometry, Vec2 offset,
                                      const LocalToBody& map, const FixtureMaterial& material, int& skipped) {
  std::vector<b2Fixture*> fixtures;
  const float radiusScale = map.RadiusScale();

  for (const auto& circle : geometry.circles) {
    const float radius = circle.radius * radiusScale;
    const b2Vec2 center = map.Apply(circle.center + offset);
    // Written as a negation so that a NaN radius fails as well.
    if (!(radius > 0.5f * b2_linearSlop) || !std::isfinite(radius) || !Finite(center)) {
      ++skipped;
      continue;
    }
    b2CircleShape shape;
    shape.m_p = center;
    shape.m_radius = radius;
    const b2FixtureDef def = Def(shape, material);
    fixtures.push_back(body.CreateFixture(&def));
  }

  for (const auto& polygon : geometry.polygons) {
    std::vector<Vec2> mapped;
    mapped.reserve(polygon.size());
    for (Vec2 p : polygon) {
      const b2Vec2 q = map.Apply(p + offset);
      mapped.push_back({q.x, q.y});
    }
    // Split after mapping, so that a mirroring scale, which flips the winding, is put right here:
    // the pieces come out counter-clockwise.
    const auto pieces = ConvexPieces(mapped, b2_maxPolygonVertices);
    if (pieces.empty()) ++skipped;
    for (const auto& piece : pieces) {
      // Corners that the map has brought too close together are welded; if fewer than three
      // remain, the size test drops the piece before Box2D sees it.
      const std::vector<Vec2> hull = ConvexHull(piece, 0.5f * b2_linearSlop);
      if (hull.size() < 3 || hull.size() > static_cast<size_t>(b2_maxPolygonVertices)) {
        ++skipped;
        continue;
      }
      b2Vec2 points[b2_maxPolygonVertices];
      for (size_t i = 0; i < hull.size(); ++i) points[i] = {hull[i].x, hull[i].y};
      b2PolygonShape shape;
      shape.Set(points, static_cast<int32>(hull.size()));
      const b2FixtureDef def = Def(shape, material);
      fixtures.push_back(body.CreateFixture(&def));
    }
  }

  for (const auto& segment : geometry.segments) {
    const b2Vec2 a = map.Apply(segment.a + offset), b = map.Apply(segment.b + offset);
    if (!Finite(a) || !Finite(b) || (b - a).Length() <= b2_linearSlop) {
      ++skipped;
      continue;
    }
    b2EdgeShape shape;
    shape.SetTwoSided(a, b);
    // With axes scaled by 2 and 3, a segment radius of 0.1 becomes 0.3; a radius of 0 falls back
    // to Box2D's own skin.
    shape.m_radius = b2Max(b2_polygonRadius, geometry.segmentRadius * radiusScale);
    const b2FixtureDef def = Def(shape, material);
    fixtures.push_back(body.CreateFixture(&def));
  }
  return fixtures;
}

}  // namespace platform
