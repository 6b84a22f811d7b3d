#pragma once
// A drink level: the drink pours by itself for `timeWater` seconds (at glass
// scale 1), then the listed components drop in on their own.
#include <vector>

#include "platform/core/math_types.h"

struct LevelDrink {
  int level = 0;
  float timeWater = 0;
  int idCoc = 0;                             // glass index
  std::vector<platform::Color> faucetColor;  // one per tap, 1 to 3
  std::vector<int> items;                    // 1-based component numbers

  template <class V>
  void Fields(V& v) {
    v("level", level);
    v("timeWater", timeWater);
    v("idCoc", idCoc);
    v("faucetColor", faucetColor);
    v("items", items);
  }
};
