#pragma once
// The end-of-drink popup ("UIPrefabs/GroupPopup/PopupEndGame"): a card with
// three stars, one of ten praise texts and the "again" button, with its
// opening and closing clips.
#include <array>
#include <string>

namespace platform {
class Resources;
}

namespace content {

const std::array<std::string, 10>& EndOfDrinkTexts();
void RegisterEndOfDrinkPopup(platform::Resources& resources);

}  // namespace content
