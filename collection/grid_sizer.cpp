/*
 * Resolves the four handles into plain pointers afresh on each call.
 */
#include "collection/grid_sizer.h"

namespace Scrips::V2 {

GridParts GridSizer::Parts() const { return {layoutButton.Get(), rectLayout.Get(), rectGroup.Get(), scroll.Get()}; }

}  // namespace Scrips::V2
