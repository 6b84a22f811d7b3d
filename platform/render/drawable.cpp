/*
 * Moves a drawable's local bounds into world space, or gives nullopt when it is unbounded or has
 * no owner.
 */
#include "platform/render/drawable.h"

#include "platform/render/world_matrix.h"

namespace platform {

std::optional<Rect> Drawable::Bounds() const {
  const std::optional<Rect> local = LocalBounds();
  if (!local || !Owner()) return std::nullopt;
  return TransformedBounds(WorldMatrix(GetTransform()), *local);
}

}  // namespace platform
