#include "collection/collection_alignment.h"

#include "platform/core/game_object.h"
#include "platform/ui/grid_layout_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"

namespace Scrips::V2 {

float CollectionAlignment::AlignLeft() const { return static_cast<float>(GridAlignLeft(Parts(), kColumns)); }

void CollectionAlignment::Start() {
  started_ = true;
  StartRoutine(Arrange());
}

void CollectionAlignment::OnEnable() {
  // Shown again: size afresh (routines stopped when it was hidden).
  if (!started_) return;
  sizedFor_ = -1;
  arranging_ = false;
  StartRoutine(Arrange());
}

platform::Routine CollectionAlignment::Arrange() {
  arranging_ = false;
  if (Owner()->ChildCount() == 0) co_return;
  arranging_ = true;
  co_await platform::NextFrame{};
  arranging_ = false;
  SizeFor(static_cast<int>(Owner()->ChildCount()), true);
}

void CollectionAlignment::LateUpdate() {
  if (!started_ || arranging_) return;
  const int count = static_cast<int>(Owner()->ChildCount());
  // A grid that started empty is sized, from the top, when its first entry arrives.
  if (sizedFor_ < 0 && count > 0)
    SizeFor(count, true);
  else if (sizedFor_ >= 0 && count != sizedFor_)
    SizeFor(count, false);
}

void CollectionAlignment::SizeFor(int count, bool scrollToTop) {
  ApplyGridFit(Parts(), count, kColumns, scrollToTop);
  sizedFor_ = count;
}

}  // namespace Scrips::V2
