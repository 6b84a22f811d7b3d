#pragma once
// The UI templates by name. A member's name is the template's file name in
// its folder, so ToString gives the names exactly as written here (the fruit
// panel is "GroupButtonFruit").
#include <cstdint>
#include <string>

enum class PrefabID : int32_t {
  ButtonCup = 0,
  ButtonWater = 1,
  ButtonTopping = 2,
  ButtonSticker = 3,
  GroupButtonWater = 4,
  GroupButtonCup = 5,
  GroupButtonIce = 6,
  GroupButtonPearl = 7,
  GroupButtonFruit = 8,
  GroupButtonCandy = 9,
  GroupButtonSticker = 10,
  PopupSetting = 11,
  PopupCollection = 12,
  ButtonCollection = 13,
  StarsPopup = 14,
  PopupEndGame = 15,
  AdsNative = 16,
};

// The member's name; a number that names no member gives its decimal text.
std::string ToString(PrefabID id);
