#pragma once
// Sizes the collection's three-column grid for the entries under its own
// object: the scrolled content's height, the left padding that centres the
// columns, and the scroll back to the top.
//
// It first sizes the grid one frame after it starts (or is shown again), and
// afterwards again whenever the number of entries changes, so entries that
// arrive one by one are always reachable; only the first sizing of a showing
// scrolls to the top.
#include "collection/grid_sizer.h"
#include "platform/core/routine.h"

namespace Scrips::V2 {

class CollectionAlignment : public GridSizer {
 public:
  static constexpr int kColumns = 3;

  float AlignLeft() const;
  // Number of entries the grid was last sized for (-1: not sized yet).
  int SizedFor() const { return sizedFor_; }

  void Start() override;
  void OnEnable() override;
  void LateUpdate() override;

 private:
  platform::Routine Arrange();
  void SizeFor(int count, bool scrollToTop);

  bool started_ = false;
  bool arranging_ = false;  // Arrange is waiting its frame
  int sizedFor_ = -1;
};

}  // namespace Scrips::V2
