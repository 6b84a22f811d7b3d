#pragma once
// Sizes a four-column grid for a fixed number of items (`quantity`), one
// frame after it starts: the scrolled content's height, the left padding
// that centres the columns, and the scroll back to the top.
#include "collection/grid_sizer.h"
#include "platform/core/routine.h"

namespace Scrips::V2 {

class ScaleContent : public GridSizer {
 public:
  static constexpr int kColumns = 4;

  int quantity = 0;

  float AlignLeft() const;

  void Start() override { StartRoutine(CalculateContent()); }

 private:
  platform::Routine CalculateContent();
};

}  // namespace Scrips::V2
