#pragma once
namespace platform::sdk {

// Standard is the phone banner strip; adaptive (a per-size flag of the SDK)
// stretches it to the screen width.
enum class BannerSize { Standard, Large, Rectangle };

inline const char* ToString(BannerSize s) {
  switch (s) {
    case BannerSize::Standard:
      return "standard";
    case BannerSize::Large:
      return "large";
    case BannerSize::Rectangle:
      return "rectangle";
  }
  return "standard";
}

}  // namespace platform::sdk
