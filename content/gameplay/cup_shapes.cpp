#include "content/gameplay/cup_shapes.h"

#include <algorithm>
#include <cmath>

#include "content/gameplay/catalogue.h"

namespace content::gameplay {

float CupShape::OuterHalfWidth(float h) const {
  if (outer.empty()) return 0;
  if (h <= outer.front().h) return outer.front().hw;
  for (size_t i = 1; i < outer.size(); ++i) {
    // The earlier tests have failed by now, so h lies above a.h and t falls in (0, 1]. CupClassic
    // at h = 1.025 gives t = 0.5 and a half width of 0.72.
    if (h <= outer[i].h) {
      const ProfilePoint& a = outer[i - 1];
      const ProfilePoint& b = outer[i];
      const float t = b.h > a.h ? (h - a.h) / (b.h - a.h) : 1;
      return a.hw + (b.hw - a.hw) * t;
    }
  }
  return outer.back().hw;
}

float CupShape::MaxHalfWidth() const {
  float m = 0;
  for (const ProfilePoint& p : outer) m = std::max(m, p.hw);
  return m;
}

std::vector<platform::Vec2> CupShape::InnerChain() const {
  // Starts with the floor and adds just the points strictly above it, so CupGoblet's point at
  // 0.86, equal to its floor, isn't doubled. Its five heights become a chain of ten points.
  std::vector<float> heights{innerBottom};
  for (const ProfilePoint& p : outer)
    if (p.h > innerBottom) heights.push_back(p.h);
  std::vector<platform::Vec2> chain;
  for (auto it = heights.rbegin(); it != heights.rend(); ++it) chain.push_back({-InnerHalfWidth(*it), *it});
  for (float h : heights) chain.push_back({InnerHalfWidth(h), h});
  return chain;
}

// A drop running over the rim leaves it sideways at about 1.2 units a second
// and falls, so below the rim it is at least sqrt(depth) * 0.54 out; the
// extra thickness keeps under that with a margin. Without continuous
// collision a wall must be thicker than twice (a step's travel less a
// drop's radius): 10 units a second, the hardest the liquid is thrown across
// a glass (about 8) with a margin, moves 0.2 in a 0.02 s step, so from a
// quarter unit below the rim the wall holds it; the top of the wall, thinner,
// still holds a drop at 9 units a second 0.1 below the rim.
float CupShape::WallThickness(float depth) const {
  constexpr float kGrowth = 0.45f;
  return std::clamp(wall + kGrowth * std::sqrt(std::max(depth, 0.f)), wall, std::max(wall, kWallColliderThickness));
}

std::vector<std::vector<platform::Vec2>> CupShape::WallPieces(int side) const {
  const float s = side < 0 ? -1.f : 1.f;
  std::vector<float> corners{innerBottom};
  for (const ProfilePoint& p : outer)
    if (p.h > innerBottom + 1e-4f) corners.push_back(p.h);
  // The outside face curves near the rim: a few samples there (with the two
  // ends, at most the six outside corners a piece may have).
  static constexpr float kSampleDepths[] = {0.6f, 0.3f, 0.15f, 0.05f};
  std::vector<std::vector<platform::Vec2>> pieces;
  for (size_t i = 1; i < corners.size(); ++i) {
    const float low = corners[i - 1], high = corners[i];
    std::vector<float> heights{low};
    for (float depth : kSampleDepths)
      if (Rim() - depth > low + 0.01f && Rim() - depth < high - 0.01f) heights.push_back(Rim() - depth);
    heights.push_back(high);
    std::vector<platform::Vec2> piece{{s * InnerHalfWidth(high), high}, {s * InnerHalfWidth(low), low}};
    for (float h : heights) piece.push_back({s * (InnerHalfWidth(h) + WallThickness(Rim() - h)), h});
    pieces.push_back(std::move(piece));
  }
  return pieces;
}

std::array<platform::Vec2, 5> CupShape::StickerPlaces() const {
  static constexpr float kHeight[5] = {0.62f, 0.62f, 0.32f, 0.32f, 0.86f};
  static constexpr float kSide[5] = {-0.45f, 0.45f, -0.42f, 0.42f, 0.f};
  std::array<platform::Vec2, 5> places{};
  for (int i = 0; i < 5; ++i) {
    // Both tables hold fractions, of the inside height and of the inner half width there, so
    // stickers follow each cup's shape. CupClassic's first lands at h = 1.33, x = -0.30.
    const float h = innerBottom + (Rim() - innerBottom) * kHeight[i];
    places[static_cast<size_t>(i)] = {kSide[i] * InnerHalfWidth(h), h};
  }
  return places;
}

const std::vector<CupShape>& CupShapes() {
  static const std::vector<CupShape> shapes = [] {
    std::vector<CupShape> out;
    for (const CupEntry& cup : GetCatalogue().cups) out.push_back(cup.shape);
    return out;
  }();
  return shapes;
}

const CupShape* FindCupShape(const std::string& name) {
  for (const CupShape& s : CupShapes())
    if (s.name == name) return &s;
  return nullptr;
}

}  // namespace content::gameplay
