#include "platform/sdk/revenue_text.h"

#include <charconv>
#include <cmath>

namespace platform::sdk {

std::string RevenueText(double value) {
  if (!std::isfinite(value)) return {};
  if (value == 0) return "0";  // -0 too
  // Fixed notation of the widest double (about 1.8e308, or a denormal near
  // 5e-324) needs a few hundred characters.
  char buffer[400];
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  if (ec != std::errc()) return {};
  return std::string(buffer, end);
}

}  // namespace platform::sdk
