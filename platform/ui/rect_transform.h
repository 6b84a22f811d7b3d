#pragma once
// RectTransform: the rectangle of a UI element, placed relative to its
// parent's rectangle by anchors.
//
// Units are canvas units (the canvas scaler turns them into pixels). The
// element's own space has its pivot at the origin, y up.
// - anchorMin / anchorMax: corners of the anchor box as fractions of the
//   parent rectangle (equal anchors pin a point, 0..1 stretches).
// - pivot: the element's origin as a fraction of its own size.
// - anchoredPosition: the pivot's offset from the anchor box's pivot point.
// - sizeDelta: the size beyond the anchor box (the whole size when the
//   anchors are one point).
//
// Rules:
// - The rectangle and the GameObject transform agree on the position: the
//   layout pass writes the transform's local x and y from the rectangle
//   every frame (z is kept), so world positions of UI objects read as
//   screen pixels under a root canvas; and when other code moves the
//   transform (a world-space Position, a move tween), the move is taken
//   into AnchoredPosition the next time the rectangle is computed. Layout
//   groups still override the children they place. The transform's
//   rotation and scale apply as they are.
// - Geometry is computed on demand from the parents, so it is always fresh;
//   an object without a RectTransform under a canvas counts as an empty
//   rectangle at its transform position.
#include <memory>

#include "platform/core/component.h"
#include "platform/core/math_types.h"
#include "platform/render/affine2.h"

namespace platform::ui {

class Canvas;
struct UiPartsCache;

// Where an element sits in its parent: its rectangle in its own space and
// its pivot in the parent's space.
struct Placement {
  Rect rect;
  Vec2 position;
};

class RectTransform final : public Component {
 public:
  RectTransform();
  ~RectTransform() override;

  Vec2 AnchorMin() const { return anchorMin_; }
  void AnchorMin(Vec2 v);
  Vec2 AnchorMax() const { return anchorMax_; }
  void AnchorMax(Vec2 v);
  Vec2 Pivot() const { return pivot_; }
  void Pivot(Vec2 v);
  Vec2 AnchoredPosition() const;
  void AnchoredPosition(Vec2 v);
  Vec2 SizeDelta() const { return sizeDelta_; }
  void SizeDelta(Vec2 v);

  void Anchors(Vec2 min, Vec2 max);
  // Fills the parent: anchors 0..1, no offset, no extra size.
  void Stretch();
  // Changes sizeDelta so the rectangle gets this size with the anchors it has.
  void SetSize(Vec2 size);
  void SetWidth(float width);
  void SetHeight(float height);

  // For layout controllers: sets the placement without writing the
  // transform (the layout pass writes it when it reaches the element).
  void DriveByLayout(Vec2 anchorMin, Vec2 anchorMax, Vec2 anchoredPosition, Vec2 sizeDelta);

  // An extra scale about the pivot for feedback effects (a pressed button),
  // on top of the transform's scale and without touching it.
  float VisualScale() const { return visualScale_; }
  void VisualScale(float s) { visualScale_ = s; }

  // The rectangle in the element's own space (pivot at the origin).
  Rect LocalRect() const;
  Vec2 Size() const;
  // The pivot in the parent's space.
  Vec2 LocalPosition() const;
  // Own space to the parent's space, and to screen pixels.
  Affine2 LocalMatrix() const;
  Affine2 LocalToScreen() const;
  // Screen-pixel bounds of the (possibly rotated) rectangle.
  Rect ScreenRect() const;
  Vec2 ScreenToLocal(Vec2 screen) const;
  Vec2 LocalToScreenPoint(Vec2 local) const;
  bool ContainsScreenPoint(Vec2 screen) const;
  // The canvas this element is drawn by, or nullptr outside any canvas.
  Canvas* RootCanvas() const;

  // Writes the transform's local x and y from the rectangle.
  void SyncTransform();
  // Writes the transform's local x and y (the layout pass, which knows them).
  void WriteTransform(Vec2 localPosition);

  // The placement maths, shared with the layout and drawing walks.
  static Placement Place(Rect parentRect, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 anchoredPosition,
                         Vec2 sizeDelta);
  Placement PlaceIn(Rect parentRect) const;
  // Rotation and scale from the transform, translation from `position`.
  Affine2 MatrixAt(Vec2 position) const;

 private:
  friend struct UiParts;
  Rect ParentRect() const;
  // Takes a move of the transform since the last write into the anchored
  // position; const because every geometry query must see it.
  void AdoptTransformMove() const;

  Vec2 anchorMin_{0.5f, 0.5f};
  Vec2 anchorMax_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  mutable Vec2 anchoredPosition_{};
  mutable Vec2 writtenPosition_{};  // the transform's local x, y as last written
  mutable bool written_ = false;
  Vec2 sizeDelta_{100, 100};
  float visualScale_ = 1;
  mutable std::unique_ptr<UiPartsCache> partsCache_;
};

// Helpers for objects that may or may not carry a RectTransform.
Affine2 UiLocalMatrix(const GameObject& object);
Affine2 UiLocalToScreen(const GameObject& object);
Rect UiLocalRect(const GameObject& object);
Rect BoundsOf(const Affine2& m, Rect r);

}  // namespace platform::ui
