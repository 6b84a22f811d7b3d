#pragma once
// A play level: the player pours with one tap per colour.
#include <vector>

#include "platform/core/math_types.h"

struct LevelPour {
  int level = 0;
  std::vector<platform::Color> faucetColor;  // one per tap, 1 to 3

  template <class V>
  void Fields(V& v) {
    v("level", level);
    v("faucetColor", faucetColor);
  }
};
