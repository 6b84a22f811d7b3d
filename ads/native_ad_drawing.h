#pragma once
// Drawing a loaded native ad into its slot's views, shared by both loaders:
// the icon and AdChoices pictures, the body and call-to-action texts, and
// the registration of those four objects with the ad (which is how the SDK
// measures impressions and clicks).
//
// Clears LoadAds. A refused registration is logged and the next one is still
// tried; a slot without an ad only has its flag cleared. Showing the tile is
// the caller's business.
struct InfoNative;

void DrawNativeAd(InfoNative& info);
