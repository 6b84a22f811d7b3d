/*
 * Sorts an object's components into the lists the UI walks need and keeps them on its
 * RectTransform. Of() compares the component count and the last id with the cached ones and
 * rebuilds on a difference; without a RectTransform it fills the caller's scratch every time.
 */
#include "platform/ui/ui_parts.h"

#include <typeinfo>

#include "platform/core/game_object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/layout_controller.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"

namespace platform::ui {
namespace {

void Build(const GameObject& object, UiParts& parts) {
  parts = {};
  for (auto& c : object.Components()) {
    Component* component = c.get();
    // Exact type checks first: the final classes need no hierarchy search.
    const std::type_info* type = &typeid(*component);
    if (type == &typeid(RectTransform)) continue;
    if (type == &typeid(CanvasGroup)) {
      parts.groups.push_back(static_cast<const CanvasGroup*>(component));
    } else if (type == &typeid(RectMask)) {
      // With several masks on one object, the last one counts.
      parts.mask = static_cast<const RectMask*>(component);
    } else if (auto* g = dynamic_cast<Graphic*>(component)) {
      parts.graphics.push_back(g);
    } else {
      // Two separate tests, because one component can be both.
      if (auto* s = dynamic_cast<Selectable*>(component)) parts.selectables.push_back(s);
      if (dynamic_cast<LayoutController*>(component)) parts.layout.push_back(component);
    }
  }
}

}  // namespace

const UiParts& UiParts::Of(const GameObject& object, const RectTransform* rect, UiParts& scratch) {
  if (!rect) {
    Build(object, scratch);
    return scratch;
  }
  auto& cache = rect->partsCache_;
  if (!cache) cache = std::make_unique<UiPartsCache>();
  const auto& components = object.Components();
  const ObjectId last = components.empty() ? ObjectId{} : components.back()->Id();
  // The id catches a swap that keeps the count: A, B, C turning into A, B, D is still three
  // components.
  if (cache->count != components.size() || !(cache->last == last)) {
    Build(object, cache->parts);
    cache->count = components.size();
    cache->last = last;
  }
  return cache->parts;
}

RectTransform* UiParts::RectOf(const GameObject& object) { return ExactComponent<RectTransform>(object); }

}  // namespace platform::ui
