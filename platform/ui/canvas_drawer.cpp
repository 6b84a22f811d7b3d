#include "platform/ui/canvas_drawer.h"

#include <algorithm>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/render/render_pass.h"
#include "platform/render/renderer2d.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"
#include "platform/ui/ui_event_system.h"
#include "platform/ui/ui_parts.h"
#include "platform/ui/ui_walk.h"

namespace platform::ui {
namespace {

class Drawer final : public UiVisitor {
 public:
  Drawer(Renderer2D& renderer, Affine2 passFromScreen) : renderer_(renderer), passFromScreen_(passFromScreen) {}

  bool Enter(UiNode& node) override {
    // A fully faded group hides everything in it.
    if (node.alpha <= 0) return false;
    const Affine2 toPass = passFromScreen_ * node.toScreen;
    UiParts scratch;
    const UiParts& parts = UiParts::Of(*node.object, node.rectTransform, scratch);
    // Controls first: their look (pressed, disabled) tints the graphics.
    for (Selectable* s : parts.selectables)
      if (s->IsActiveAndEnabled()) s->UpdateLook(node.interactable);
    const Rect bounds = BoundsOf(toPass, node.rect);
    // A long scrolled list is mostly outside its mask: those graphics are
    // not drawn at all. Their children are still visited, as a child may sit
    // outside its parent's rectangle.
    if (!OutsideClip(bounds))
      for (const Graphic* g : parts.graphics)
        if (g->IsActiveAndEnabled()) g->Draw({renderer_, toPass, node.rect, node.alpha});
    const bool clips = parts.mask && parts.mask->IsActiveAndEnabled();
    if (clips) {
      renderer_.PushClip(bounds);
      clipRects_.push_back(clipRects_.empty() ? bounds : Intersect(clipRects_.back(), bounds));
    }
    clipped_.push_back(clips);
    return true;
  }

  void Leave(const UiNode&) override {
    if (clipped_.back()) {
      renderer_.PopClip();
      clipRects_.pop_back();
    }
    clipped_.pop_back();
  }

 private:
  static Rect Intersect(Rect a, Rect b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
  }
  // Fully outside the innermost mask, with a margin for what a graphic may
  // draw past its rectangle (outlines, shadows, overflowing text).
  bool OutsideClip(Rect r) const {
    if (clipRects_.empty()) return false;
    const Rect& c = clipRects_.back();
    const float margin = 0.5f * std::max(r.width, r.height);
    return r.x - margin > c.x + c.width || r.x + r.width + margin < c.x || r.y - margin > c.y + c.height ||
           r.y + r.height + margin < c.y;
  }

  Renderer2D& renderer_;
  Affine2 passFromScreen_;
  std::vector<bool> clipped_;
  std::vector<Rect> clipRects_;  // the masks in force, intersected, in pass pixels
};

}  // namespace

void DrawCanvases(UiEventSystem& ui, Renderer2D& renderer, const RenderPass& pass) {
  const Vec2 screen = ui.ScreenSize();
  const Affine2 passFromScreen = Affine2::Scale({pass.width / screen.x, pass.height / screen.y});
  ui.UpdateLayout();
  Drawer drawer(renderer, passFromScreen);
  for (Canvas* canvas : ui.Canvases()) WalkCanvas(*canvas, drawer);
}

}  // namespace platform::ui
