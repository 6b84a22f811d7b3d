#pragma once
// The analytics service's standard event and parameter names used by the game.
namespace platform::sdk::analytics_names {

inline constexpr const char* kEventLevelUp = "level_reached";
inline constexpr const char* kParameterCharacter = "character_name";
inline constexpr const char* kParameterLevel = "level_number";
inline constexpr const char* kEventEarnVirtualCurrency = "currency_earned";
inline constexpr const char* kEventSpendVirtualCurrency = "currency_spent";
inline constexpr const char* kParameterValue = "amount";
inline constexpr const char* kParameterVirtualCurrencyName = "currency_name";

}  // namespace platform::sdk::analytics_names
