#pragma once
// The walk over a canvas's tree that layout, drawing and hit testing share:
// parents before children, children in sibling order (the drawing order),
// skipping inactive objects and objects being destroyed. Each node carries
// what its ancestors decide for it: the matrix to screen pixels, the fade of
// the groups above, whether it may be pressed and the masks' clip.
#include "platform/core/math_types.h"
#include "platform/render/affine2.h"

namespace platform {
class GameObject;
}

namespace platform::ui {

class Canvas;

class RectTransform;

struct UiNode {
  GameObject* object = nullptr;
  RectTransform* rectTransform = nullptr;  // nullptr for plain objects
  bool isCanvas = false;                   // the root canvas the walk started at
  Affine2 toScreen;                        // own space to screen pixels
  Rect rect;                               // own rectangle (empty for objects without a RectTransform)
  Vec2 localPosition;                      // the pivot in the parent's space
  float alpha = 1;                         // product of the fade groups down to this node
  bool interactable = true;
  bool blocksRaycasts = true;
  bool clipped = false;
  Rect clip;  // screen pixels, when clipped
};

class UiVisitor {
 public:
  virtual ~UiVisitor() = default;
  // Returns false to skip the node's children. The node's rectangle is read
  // again after Enter, so a layout step may resize it.
  virtual bool Enter(UiNode& node) = 0;
  virtual void Leave(const UiNode& /*node*/) {}
};

// Walks a root canvas; does nothing for a canvas that is not a root.
void WalkCanvas(Canvas& canvas, UiVisitor& visitor);

Rect Intersect(Rect a, Rect b);

}  // namespace platform::ui
