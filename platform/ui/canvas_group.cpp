/*
 * Combines the enabled groups from an object upwards: alphas multiply, so 0.5 inside 0.5 gives
 * 0.25, and one false flag is enough to switch it off.
 */
#include "platform/ui/canvas_group.h"

#include "platform/core/game_object.h"

namespace platform::ui {

CanvasGroup::Effect CanvasGroup::EffectOn(const GameObject& object) {
  Effect e;
  for (const GameObject* o = &object; o; o = o->Parent()) {
    bool stop = false;
    for (auto& c : o->Components()) {
      const auto* g = dynamic_cast<const CanvasGroup*>(c.get());
      if (!g || !g->Enabled()) continue;
      e.alpha *= g->alpha_;
      e.interactable = e.interactable && g->interactable_;
      e.blocksRaycasts = e.blocksRaycasts && g->blocksRaycasts_;
      stop = stop || g->ignoreParentGroups_;
    }
    // Checked after the whole object, so its own groups still count.
    if (stop) break;
  }
  return e;
}

}  // namespace platform::ui
