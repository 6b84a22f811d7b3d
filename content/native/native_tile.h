#pragma once
// One native tile: a grid cell whose card (the part hidden until the ad is
// drawn) has the ad's icon, the AdChoices mark in its corner, an "Ad" badge,
// the body text and a call-to-action pill. Sizes follow the cell, so the
// tile fits whatever grid borrows it.
#include <string>

#include "ads/info_native_item.h"

namespace platform {
class GameObject;
}

namespace content {

struct NativeTile {
  platform::GameObject* root = nullptr;
  InfoNativeItem views;
};

NativeTile BuildNativeTile(const std::string& name, platform::GameObject* parent);

}  // namespace content
