#pragma once
// The pictures native ads name: the icons of the simulated ads' content
// ("native_icon_lemon", "native_icon_bubble", "native_icon_cake", and the
// built-in "ad_icon") and the AdChoices mark ("ad_choices"). Each is painted
// only when no one has registered that name already.
namespace platform {
class SpriteRegistry;
}

namespace content {

void RegisterNativeAdArt(platform::SpriteRegistry& sprites);

}  // namespace content
