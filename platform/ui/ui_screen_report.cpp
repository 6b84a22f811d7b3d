/*
 * Lays the UI out once, walks the active root canvases to note each element's bounds, visible part
 * and raycast state, then turns these into top-left rectangles keyed by object. The collector only
 * records; the press checks follow after the walk, on that same layout.
 */
#include "platform/ui/ui_screen_report.h"

#include "platform/core/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"
#include "platform/ui/ui_event_system.h"
#include "platform/ui/ui_walk.h"

namespace platform::ui {
namespace {

struct Seen {
  const GameObject* object;
  Rect bounds;
  Rect visible;
  bool interactable;
  bool blocksRaycasts;
};

class Collector final : public UiVisitor {
 public:
  explicit Collector(Rect screen) : screen_(screen) {}
  bool Enter(UiNode& node) override {
    if (!node.rectTransform) return true;
    const Rect bounds = BoundsOf(node.toScreen, node.rect);
    Rect visible = node.clipped ? Intersect(node.clip, bounds) : bounds;
    visible = Intersect(visible, screen_);
    seen.push_back({node.object, bounds, visible, node.interactable, node.blocksRaycasts});
    return true;
  }
  std::vector<Seen> seen;

 private:
  Rect screen_;
};

// A rectangle at y 100 and 50 high on a 1920-pixel screen gets y 1770, its top edge measured from
// above.
Rect FromTop(Rect r, float screenHeight) { return {r.x, screenHeight - (r.y + r.height), r.width, r.height}; }

// An object without a Selectable passes; a single one that is not interactable is enough to fail.
bool IsInteractable(const GameObject& o) {
  for (auto& c : o.Components())
    if (auto* s = dynamic_cast<const Selectable*>(c.get()); s && !s->IsInteractable()) return false;
  return true;
}

}  // namespace

UiScreenReport UiScreenReport::Take(UiEventSystem& ui) {
  ui.UpdateLayout();
  const Vec2 size = ui.ScreenSize();
  Collector collector({0, 0, size.x, size.y});
  for (Canvas* c : ui.Canvases()) WalkCanvas(*c, collector);
  UiScreenReport report;
  for (const Seen& s : collector.seen) {
    UiOnScreen& e = report.entries_[s.object];
    e.bounds = FromTop(s.bounds, size.y);
    if (s.visible.width > 0 && s.visible.height > 0) e.visible = FromTop(s.visible, size.y);
    // The cheap checks come first, as ReachPoint runs a hit test over all canvases.
    e.pressable = e.visible && s.interactable && s.blocksRaycasts && UiEventSystem::TakesPresses(*s.object) &&
                  IsInteractable(*s.object) && ui.ReachPoint(*s.object).has_value();
  }
  return report;
}

const UiOnScreen* UiScreenReport::Find(const GameObject& object) const {
  auto it = entries_.find(&object);
  return it == entries_.end() ? nullptr : &it->second;
}

}  // namespace platform::ui
