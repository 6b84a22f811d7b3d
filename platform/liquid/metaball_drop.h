#pragma once
// One drop as the metaball pass draws it: a soft blob of its colour.
#include "platform/core/math_types.h"

namespace platform {

struct MetaballDrop {
  Vec2 position;
  // How far the blob reaches; the visible drop is smaller (see MetaballRenderer).
  float radius = 0.1f;
  Color color;
};

}  // namespace platform
