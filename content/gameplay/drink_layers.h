#pragma once
// Drawing orders of the decorating step's objects (the physics layers are the
// scene's, in gameplay_catalogue.h).
namespace content {

// Pieces draw over the cup's back and under its front glass and stickers.
inline constexpr int kToppingSortingOrder = 20;
inline constexpr int kStickerSortingOrder = 40;
inline constexpr int kPraiseSortingOrder = 60;
inline constexpr int kFireworkSortingOrder = 70;

}  // namespace content
