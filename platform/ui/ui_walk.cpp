/*
 * Walks a canvas's tree depth first, handing each node to a visitor with its matrix, rectangle,
 * fade and clip worked out. WalkCanvas() fills in the root node, and Visit() derives each child
 * from a copy of its parent, so siblings cannot affect one another.
 */
#include "platform/ui/ui_walk.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_parts.h"

namespace platform::ui {
namespace {

// Under a parent alpha of 0.5, a group at 0.5 gives 0.25, or 0.5 if it ignores parent groups. The
// mask is returned, not applied, because it clips the children and not its own object.
const RectMask* ApplyGroups(const GameObject& object, UiNode& node) {
  UiParts scratch;
  const UiParts& parts = UiParts::Of(object, node.rectTransform, scratch);
  for (const CanvasGroup* g : parts.groups) {
    if (!g->IsActiveAndEnabled()) continue;
    if (g->IgnoreParentGroups()) {
      node.alpha = g->Alpha();
      node.interactable = g->Interactable();
      node.blocksRaycasts = g->BlocksRaycasts();
    } else {
      node.alpha *= g->Alpha();
      node.interactable = node.interactable && g->Interactable();
      node.blocksRaycasts = node.blocksRaycasts && g->BlocksRaycasts();
    }
  }
  return parts.mask && parts.mask->IsActiveAndEnabled() ? parts.mask : nullptr;
}

void Visit(UiNode& node, const Rect& parentRect, UiVisitor& visitor) {
  GameObject& object = *node.object;
  const RectMask* mask = ApplyGroups(object, node);
  // Skipping the children also skips Leave() for this node.
  if (!visitor.Enter(node)) return;
  // Layout may have resized this node in Enter.
  if (!node.isCanvas && node.rectTransform) node.rect = node.rectTransform->PlaceIn(parentRect).rect;

  UiNode base = node;
  if (mask) {
    const Rect bounds = BoundsOf(node.toScreen, node.rect);
    // Nested masks narrow the clip, so a child shows only where all the enabled masks above it
    // overlap.
    base.clip = node.clipped ? Intersect(node.clip, bounds) : bounds;
    base.clipped = true;
  }
  for (size_t i = 0; i < object.ChildCount(); ++i) {
    GameObject* child = object.Child(i);
    if (!child->ActiveSelf() || child->IsDestroyPending()) continue;
    UiNode c = base;
    c.object = child;
    c.isCanvas = false;
    c.rectTransform = UiParts::RectOf(*child);
    if (const RectTransform* rt = c.rectTransform) {
      // Uses the rectangle read again after Enter(), so children follow a resize in the same walk.
      const Placement p = rt->PlaceIn(node.rect);
      c.toScreen = node.toScreen * rt->MatrixAt(p.position);
      c.rect = p.rect;
      c.localPosition = p.position;
    } else {
      c.toScreen = node.toScreen * UiLocalMatrix(*child);
      // Any RectTransform below a plain object is therefore placed in an empty rectangle.
      c.rect = {};
      const Vec3 lp = child->GetTransform().LocalPosition();
      c.localPosition = {lp.x, lp.y};
    }
    Visit(c, node.rect, visitor);
  }
  visitor.Leave(node);
}

}  // namespace

Rect Intersect(Rect a, Rect b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
  // Spans 0 to 100 and 80 to 200 give x 80, width 20. Spans that do not meet give width 0, never a
  // negative one.
  return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

void WalkCanvas(Canvas& canvas, UiVisitor& visitor) {
  GameObject* object = canvas.Owner();
  if (!object || !canvas.IsRootCanvas() || !object->ActiveInHierarchy() || object->IsDestroyPending()) return;
  UiNode root;
  root.object = object;
  root.rectTransform = object->GetComponent<RectTransform>();
  root.isCanvas = true;
  // The root's matrix and rectangle come from the canvas, not from PlaceIn() as for its
  // descendants.
  root.toScreen = canvas.RootToScreen();
  root.rect = canvas.RootRect();
  Visit(root, root.rect, visitor);
}

}  // namespace platform::ui
