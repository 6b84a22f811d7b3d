#pragma once
// The UI components of one element, found once and kept by its
// RectTransform: the per-frame walks (layout, drawing, hit testing) visit
// every element, and searching each one's components every time was most of
// their cost. The list is rebuilt when the object's components change.
// Whether a part is enabled is checked where it is used.
#include <cstddef>
#include <typeinfo>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/object.h"

namespace platform::ui {

class CanvasGroup;
class Graphic;
class LayoutController;
class RectMask;
class RectTransform;
class Selectable;

struct UiParts {
  std::vector<const CanvasGroup*> groups;
  const RectMask* mask = nullptr;
  std::vector<Graphic*> graphics;
  std::vector<Selectable*> selectables;
  std::vector<Component*> layout;  // components that are LayoutControllers

  // The parts of `object`: cached on `rect` when it has one, else found
  // into `scratch`.
  static const UiParts& Of(const GameObject& object, const RectTransform* rect, UiParts& scratch);
  // The object's RectTransform, without a type search in the common case.
  static RectTransform* RectOf(const GameObject& object);
};

// The component of exactly type T (a final class) on `object`, found by
// comparing type identities rather than by a cast search, which costs a
// string comparison per mismatch. The game links statically, so each type
// has one type_info object.
template <class T>
T* ExactComponent(const GameObject& object) {
  for (auto& c : object.Components())
    if (&typeid(*c) == &typeid(T)) return static_cast<T*>(c.get());
  return nullptr;
}

// What a RectTransform keeps: the parts and the state of the component list
// they were found in (components are only ever appended, and removal
// shrinks the list, so the count and the last one's id tell a change).
struct UiPartsCache {
  size_t count = static_cast<size_t>(-1);
  ObjectId last;
  UiParts parts;
};

}  // namespace platform::ui
