/*
 * Gives each banner edge its lower-case text; whatever is not Top reads "bottom".
 */
#pragma once
namespace platform::sdk {

enum class BannerPosition { Top, Bottom };

inline const char* ToString(BannerPosition p) { return p == BannerPosition::Top ? "top" : "bottom"; }

}  // namespace platform::sdk
