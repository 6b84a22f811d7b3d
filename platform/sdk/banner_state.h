#pragma once
// The simulated banner strip as the UI draws it.
#include "platform/sdk/banner_position.h"
#include "platform/sdk/banner_size.h"

namespace platform::sdk {

struct BannerState {
  bool loaded = false;
  bool visible = false;  // loaded and not hidden
  BannerPosition position = BannerPosition::Bottom;
  BannerSize size = BannerSize::Standard;
  bool adaptive = false;
};

}  // namespace platform::sdk
