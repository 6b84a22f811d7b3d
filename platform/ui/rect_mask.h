#pragma once
// RectMask: clips everything below its element to the element's rectangle
// (its screen bounds), for the viewport of a scroll view or paged panel.
// Clipped-away parts are neither drawn nor pressable.
#include "platform/core/component.h"

namespace platform::ui {

class RectMask final : public Component {};

}  // namespace platform::ui
