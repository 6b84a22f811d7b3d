#pragma once
// The topping piece templates ("UIPrefabs/Topping/" + name): physics pieces
// that fall into the cup and settle among the liquid; and the sticker images
// ("UIPrefabs/Topping/Sticker/" + name), from which a recorded sticker name
// gets its picture back.
namespace platform {
class Resources;
}

namespace content {

void RegisterToppingPieces(platform::Resources& resources);
void RegisterStickerImages(platform::Resources& resources);

}  // namespace content
