#pragma once
// Names under which the synthesised sounds are registered.
namespace content::clips {

inline constexpr const char* kWaterPour = "WaterFall";
inline constexpr const char* kClick = "Click";
inline constexpr const char* kIceClick = "ClickIce";
inline constexpr const char* kToppingDrop[] = {"ToppingDrop1", "ToppingDrop2", "ToppingDrop3"};
inline constexpr const char* kMusic = "Music";
inline constexpr const char* kDrinkSip = "DrinkSip";
inline constexpr const char* kDrinkLoop = "DrinkLoop";

}  // namespace content::clips
