/*
 * Turns a template id into its file name by using the id's number as a table index.
 */
#include "core/prefab_id.h"

#include <array>
#include <string_view>

namespace {

// Order must follow the enum values: index 8 is "GroupButtonFruit".
constexpr std::array<std::string_view, 17> kNames = {
    "ButtonCup",          "ButtonWater",    "ButtonTopping",    "ButtonSticker",    "GroupButtonWater",
    "GroupButtonCup",     "GroupButtonIce", "GroupButtonPearl", "GroupButtonFruit", "GroupButtonCandy",
    "GroupButtonSticker", "PopupSetting",   "PopupCollection",  "ButtonCollection", "StarsPopup",
    "PopupEndGame",       "AdsNative",
};

}  // namespace

std::string ToString(PrefabID id) {
  const auto value = static_cast<int32_t>(id);
  // The sign is tested before the unsigned cast; -1 and 17 both fall through to "-1" and "17".
  if (value >= 0 && static_cast<size_t>(value) < kNames.size()) return std::string(kNames[static_cast<size_t>(value)]);
  return std::to_string(value);
}
