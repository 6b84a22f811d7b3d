#include "platform/ui/canvas_drawer.h"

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
    for (const Graphic* g : parts.graphics)
      if (g->IsActiveAndEnabled()) g->Draw({renderer_, toPass, node.rect, node.alpha});
    const bool clips = parts.mask && parts.mask->IsActiveAndEnabled();
    if (clips) renderer_.PushClip(BoundsOf(toPass, node.rect));
    clipped_.push_back(clips);
    return true;
  }

  void Leave(const UiNode&) override {
    if (clipped_.back()) renderer_.PopClip();
    clipped_.pop_back();
  }

 private:
  Renderer2D& renderer_;
  Affine2 passFromScreen_;
  std::vector<bool> clipped_;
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
