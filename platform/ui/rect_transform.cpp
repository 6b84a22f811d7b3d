/*
 * Turns anchors, pivot, offset and size into a rectangle and a matrix, climbing the parents on
 * each query until a root canvas supplies its own rectangle and screen matrix. Setters store their
 * value and then push the resulting position into the transform. The position last written there
 * is remembered, so a later difference is recognised as an outside move and folded into the
 * anchored position before the next placement.
 */
#include "platform/ui/rect_transform.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_parts.h"

namespace platform::ui {
namespace {

Vec2 Mul(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }

// A nested canvas gives nullptr here, so it is placed like an ordinary element.
const Canvas* RootCanvasOn(const GameObject& object) {
  const Canvas* c = ExactComponent<Canvas>(object);
  return c && c->IsRootCanvas() ? c : nullptr;
}

Affine2 PlainMatrix(const GameObject& object) {
  const Transform& t = object.GetTransform();
  const Vec3 p = t.LocalPosition(), s = t.LocalScale();
  return Affine2::TRS({p.x, p.y}, t.LocalRotation(), {s.x, s.y});
}

}  // namespace

RectTransform::RectTransform() = default;
RectTransform::~RectTransform() = default;

// The parent rectangle is in the parent's own space, so its corner is usually negative. With
// parent {-100, -50, 200, 100}, anchors 0..1, a centred pivot, offset (10, 0) and sizeDelta (-20,
// -20), the box is 200 x 100, the pivot lands at (10, 0) and the rectangle is {-90, -40, 180, 80}.
Placement RectTransform::Place(Rect parent, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 anchoredPosition,
                               Vec2 sizeDelta) {
  const Vec2 origin{parent.x, parent.y}, parentSize{parent.width, parent.height};
  const Vec2 boxMin = origin + Mul(anchorMin, parentSize);
  const Vec2 boxMax = origin + Mul(anchorMax, parentSize);
  const Vec2 box = boxMax - boxMin;
  const Vec2 size = box + sizeDelta;
  Placement p;
  p.position = boxMin + Mul(box, pivot) + anchoredPosition;
  p.rect = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
  return p;
}

void RectTransform::AdoptTransformMove() const {
  // Before the first write there is no baseline to compare with, so the transform's position is
  // ignored.
  if (!written_ || !Owner()) return;
  const Vec2 now = Owner()->GetTransform().LocalPosition().xy();
  if (now == writtenPosition_) return;
  // The offset enters the position as a plain sum, so a move from x 10 to 15 adds exactly 5 to it.
  // Advancing the baseline keeps the move from being counted twice.
  anchoredPosition_ = anchoredPosition_ + (now - writtenPosition_);
  writtenPosition_ = now;
}

Placement RectTransform::PlaceIn(Rect parentRect) const {
  AdoptTransformMove();
  return Place(parentRect, anchorMin_, anchorMax_, pivot_, anchoredPosition_, sizeDelta_);
}

void RectTransform::AnchorMin(Vec2 v) {
  anchorMin_ = v;
  SyncTransform();
}
void RectTransform::AnchorMax(Vec2 v) {
  anchorMax_ = v;
  SyncTransform();
}
void RectTransform::Pivot(Vec2 v) {
  // The offset is kept, so the rectangle shifts: a 100 wide element on point anchors going from
  // pivot x 0.5 to 0 moves 50 units right.
  pivot_ = v;
  SyncTransform();
}
Vec2 RectTransform::AnchoredPosition() const {
  AdoptTransformMove();
  return anchoredPosition_;
}

void RectTransform::AnchoredPosition(Vec2 v) {
  // Consumes a pending move first; otherwise SyncTransform would add it on top of the new value.
  AdoptTransformMove();
  anchoredPosition_ = v;
  SyncTransform();
}
void RectTransform::SizeDelta(Vec2 v) {
  sizeDelta_ = v;
  SyncTransform();
}
void RectTransform::Anchors(Vec2 min, Vec2 max) {
  anchorMin_ = min;
  anchorMax_ = max;
  SyncTransform();
}
void RectTransform::Stretch() {
  AdoptTransformMove();
  anchorMin_ = {0, 0};
  anchorMax_ = {1, 1};
  anchoredPosition_ = {};
  sizeDelta_ = {};
  SyncTransform();
}

void RectTransform::DriveByLayout(Vec2 anchorMin, Vec2 anchorMax, Vec2 anchoredPosition, Vec2 sizeDelta) {
  // A pending move of the transform is overruled by the layout, not kept
  // for later.
  AdoptTransformMove();
  // No sync here: the transform still matches the old baseline, so queries made before the layout
  // pass writes it see no false move.
  anchorMin_ = anchorMin;
  anchorMax_ = anchorMax;
  anchoredPosition_ = anchoredPosition;
  sizeDelta_ = sizeDelta;
}

void RectTransform::SetSize(Vec2 size) {
  const Rect parent = ParentRect();
  const Vec2 box = Mul(anchorMax_ - anchorMin_, {parent.width, parent.height});
  // Under a 200 wide parent with anchors 0..1, asking for width 150 stores -50. The pivot stays
  // put and the edges move around it.
  sizeDelta_ = size - box;
  SyncTransform();
}
void RectTransform::SetWidth(float width) { SetSize({width, Size().y}); }
void RectTransform::SetHeight(float height) { SetSize({Size().x, height}); }

Rect RectTransform::ParentRect() const {
  const GameObject* parent = Owner() ? Owner()->Parent() : nullptr;
  return parent ? UiLocalRect(*parent) : Rect{};
}

// A root canvas ignores its own anchors and ends the climb through the parents.
Rect RectTransform::LocalRect() const {
  if (Owner())
    if (const Canvas* c = RootCanvasOn(*Owner())) return c->RootRect();
  return PlaceIn(ParentRect()).rect;
}

Vec2 RectTransform::Size() const {
  const Rect r = LocalRect();
  return {r.width, r.height};
}

Vec2 RectTransform::LocalPosition() const { return PlaceIn(ParentRect()).position; }

Affine2 RectTransform::MatrixAt(Vec2 position) const {
  if (!Owner()) return Affine2::Translate(position);
  const Transform& t = Owner()->GetTransform();
  const Vec3 s = t.LocalScale();
  // The pivot is the origin of this space, so rotation and both scales act about it.
  return Affine2::TRS(position, t.LocalRotation(), {s.x * visualScale_, s.y * visualScale_});
}

Affine2 RectTransform::LocalMatrix() const {
  if (Owner())
    if (const Canvas* c = RootCanvasOn(*Owner())) return c->RootToScreen();
  return MatrixAt(LocalPosition());
}

Affine2 RectTransform::LocalToScreen() const { return Owner() ? UiLocalToScreen(*Owner()) : LocalMatrix(); }

Rect RectTransform::ScreenRect() const { return BoundsOf(LocalToScreen(), LocalRect()); }
Vec2 RectTransform::ScreenToLocal(Vec2 screen) const { return LocalToScreen().Inverse().Apply(screen); }
Vec2 RectTransform::LocalToScreenPoint(Vec2 local) const { return LocalToScreen().Apply(local); }
// Testing in the element's own space respects rotation, which the ScreenRect bounds would not.
bool RectTransform::ContainsScreenPoint(Vec2 screen) const { return LocalRect().Contains(ScreenToLocal(screen)); }

Canvas* RectTransform::RootCanvas() const {
  Canvas* found = nullptr;
  for (const GameObject* o = Owner(); o; o = o->Parent())
    if (Canvas* c = o->GetComponent<Canvas>()) found = c;
  return found;
}

void RectTransform::SyncTransform() {
  GameObject* owner = Owner();
  if (!owner) return;
  Transform& t = owner->GetTransform();
  if (const Canvas* c = RootCanvasOn(*owner)) {
    const Vec2 screen = c->ScreenSize();
    const float s = c->ScaleFactor();
    // The root's transform goes to the screen centre, (960, 540) for 1920 x 1080. No baseline is
    // recorded on this path.
    t.Position({screen.x * 0.5f, screen.y * 0.5f, t.Position().z});
    t.LocalScale({s, s, t.LocalScale().z});
    return;
  }
  // LocalPosition adopts a pending move before this overwrites the transform.
  WriteTransform(LocalPosition());
}

// Does not adopt: a move still pending at this point is overwritten and lost, so compute the
// position through PlaceIn first.
void RectTransform::WriteTransform(Vec2 p) {
  GameObject* owner = Owner();
  if (!owner) return;
  Transform& t = owner->GetTransform();
  t.LocalPosition({p.x, p.y, t.LocalPosition().z});
  // Read back rather than copied from p, because AdoptTransformMove compares exactly and a value
  // stored differently would pass for a move.
  writtenPosition_ = t.LocalPosition().xy();
  written_ = true;
}

Affine2 UiLocalMatrix(const GameObject& object) {
  if (const RectTransform* rt = UiParts::RectOf(object)) return rt->LocalMatrix();
  if (const Canvas* c = RootCanvasOn(object)) return c->RootToScreen();
  return PlainMatrix(object);
}

Affine2 UiLocalToScreen(const GameObject& object) {
  const Affine2 local = UiLocalMatrix(object);
  // The root matrix already ends in screen pixels, so going on to its parents would transform
  // twice.
  if (RootCanvasOn(object)) return local;
  const GameObject* parent = object.Parent();
  return parent ? UiLocalToScreen(*parent) * local : local;
}

Rect UiLocalRect(const GameObject& object) {
  if (const RectTransform* rt = UiParts::RectOf(object)) return rt->LocalRect();
  if (const Canvas* c = RootCanvasOn(object)) return c->RootRect();
  return {};
}

// Taking the extremes of all four corners copes with rotation and mirroring: a 100 x 100 square
// turned 45 degrees gives bounds about 141 on a side.
Rect BoundsOf(const Affine2& m, Rect r) {
  const Vec2 corners[4] = {m.Apply({r.x, r.y}), m.Apply({r.x + r.width, r.y}), m.Apply({r.x + r.width, r.y + r.height}),
                           m.Apply({r.x, r.y + r.height})};
  float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
  for (const Vec2& c : corners) {
    x0 = std::min(x0, c.x);
    x1 = std::max(x1, c.x);
    y0 = std::min(y0, c.y);
    y1 = std::max(y1, c.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace platform::ui
