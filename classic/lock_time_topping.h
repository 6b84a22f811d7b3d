#pragma once
// A timed lock: component `id` opens `duration` (x hours, y minutes) after
// the first launch. Stored as a wrapped list under "DataTimeToppingKey".
#include "platform/core/math_types.h"

struct LockTimeTopping {
  int id = 0;  // 0-based component index
  platform::Vec2 duration;

  template <class V>
  void Fields(V& v) {
    v("id", id);
    v("duration", duration);
  }
};
