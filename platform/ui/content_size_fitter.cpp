/*
 * Resizes an element to the preferred size of its grid or graphic, and leaves it alone when it has
 * neither.
 */
#include "platform/ui/content_size_fitter.h"

#include "platform/core/game_object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/grid_layout_group.h"
#include "platform/ui/rect_transform.h"

namespace platform::ui {

void ContentSizeFitter::LayoutSelf() {
  if (horizontal_ == FitMode::Unconstrained && vertical_ == FitMode::Unconstrained) return;
  RectTransform* rt = GetComponent<RectTransform>();
  if (!rt) return;
  Vec2 preferred;
  // An enabled grid wins over a graphic; a disabled one is passed over.
  if (const GridLayoutGroup* grid = GetComponent<GridLayoutGroup>(); grid && grid->Enabled()) {
    preferred = grid->PreferredSize();
  } else if (const Graphic* g = GetComponent<Graphic>()) {
    preferred = g->PreferredSize();
  } else {
    return;
  }
  // Starts from the current size so that an unconstrained axis keeps its value.
  Vec2 size = rt->Size();
  if (horizontal_ == FitMode::PreferredSize) size.x = preferred.x;
  if (vertical_ == FitMode::PreferredSize) size.y = preferred.y;
  rt->SetSize(size);
}

}  // namespace platform::ui
