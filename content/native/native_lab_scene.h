#pragma once
// The "NativeAdsLab" test screen (kNativeAdsLabScene in native_content.h).
namespace platform {
class Engine;
}

namespace content {

void RegisterNativeAdsLab(platform::Engine& engine);

}  // namespace content
