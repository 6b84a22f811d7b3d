#pragma once
// Sizes the collection's three-column grid for the entries under its own
// object: the scrolled content's height, the left padding that centres the
// columns, and the scroll back to the top.
//
// It first sizes the grid one frame after it starts (or is shown again), and
// afterwards again whenever the number of entries changes, so entries that
// arrive one by one are always reachable; only the first sizing of a showing
// scrolls to the top.
#include "collection/grid_fit.h"
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"

namespace platform::ui {
class GridLayoutGroup;
class RectTransform;
class ScrollRect;
}  // namespace platform::ui

namespace Scrips::V2 {

class CollectionAlignment : public platform::Component {
 public:
  static constexpr int kColumns = 3;

  platform::Handle<platform::ui::GridLayoutGroup> layoutButton;
  platform::Handle<platform::ui::RectTransform> rectLayout;
  platform::Handle<platform::ui::RectTransform> rectGroup;
  platform::Handle<platform::ui::ScrollRect> scroll;

  float AlignLeft() const;
  // Number of entries the grid was last sized for (-1: not sized yet).
  int SizedFor() const { return sizedFor_; }

  void Start() override;
  void OnEnable() override;
  void LateUpdate() override;

 private:
  platform::Routine Arrange();
  GridParts Parts() const;
  void SizeFor(int count, bool scrollToTop);

  bool started_ = false;
  bool arranging_ = false;  // Arrange is waiting its frame
  int sizedFor_ = -1;
};

}  // namespace Scrips::V2
