/*
 * Hands `quantity` to the shared grid fit after the one-frame wait, so a value set during that
 * frame still counts.
 */
#include "collection/scale_content.h"

#include "platform/ui/grid_layout_group.h"
#include "platform/ui/rect_transform.h"

namespace Scrips::V2 {

float ScaleContent::AlignLeft() const { return static_cast<float>(GridAlignLeft(Parts(), kColumns)); }

platform::Routine ScaleContent::CalculateContent() {
  co_await platform::NextFrame{};
  ApplyGridFit(Parts(), quantity, kColumns, true);
}

}  // namespace Scrips::V2
