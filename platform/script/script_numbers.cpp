/*
 * Turns script words into bounded numbers with std::from_chars. A word must be consumed to its end
 * to count as a number; only then do the limits matter, so a malformed word and one too large get
 * different messages. The check functions run the same readers and keep only the reason, so a
 * check and a later read agree.
 */
#include "platform/script/script_numbers.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace platform::script {
namespace {

// Fifteen significant digits keep a limit such as 5184000 written out, where plain %g would give
// 5.184e+06.
std::string Plain(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.15g", value);
  return text;
}

std::string RangeText(const NumberLimits& limits) {
  std::string range = Plain(limits.min) + " to " + Plain(limits.max);
  if (*limits.unit) range += std::string(" ") + limits.unit;
  return range;
}

std::optional<double> Refuse(std::string* why, std::string reason) {
  if (why) *why = std::move(reason);
  return std::nullopt;
}

// from_chars takes no leading '+'; a script writer may.
const char* Start(const std::string& text) {
  // "+5" is read from the "5". "+-5" keeps its plus, so from_chars stops at once and the word is
  // refused.
  const bool plus = text.size() > 1 && text[0] == '+' && text[1] != '-' && text[1] != '+';
  return text.c_str() + (plus ? 1 : 0);
}

}  // namespace

std::optional<double> ReadNumber(const std::string& text, const NumberLimits& limits, std::string* why) {
  double value = 0;
  const char* end = text.c_str() + text.size();
  const auto [stop, error] = std::from_chars(Start(text), end, value);
  if (text.empty() || stop != end || (error != std::errc() && error != std::errc::result_out_of_range))
    return Refuse(why, "'" + text + "' is not a number");
  // "1e999" leaves `value` at 0, which could pass the limits, so the error code is tested too.
  // "inf" and "nan" do parse, and isfinite stops them here.
  if (error == std::errc::result_out_of_range || !std::isfinite(value) || value < limits.min || value > limits.max)
    return Refuse(why, "'" + text + "' is out of range (" + RangeText(limits) + ")");
  return value;
}

std::optional<long long> ReadWhole(const std::string& text, const NumberLimits& limits, std::string* why) {
  long long value = 0;
  const char* end = text.c_str() + text.size();
  const auto [stop, error] = std::from_chars(Start(text), end, value);
  // "2.5" stops at the dot, short of `end`, so it is refused and not cut to 2.
  if (text.empty() || stop != end || (error != std::errc() && error != std::errc::result_out_of_range)) {
    if (why) *why = "'" + text + "' is not a whole number";
    return std::nullopt;
  }
  if (error == std::errc::result_out_of_range || static_cast<double>(value) < limits.min ||
      static_cast<double>(value) > limits.max) {
    if (why) *why = "'" + text + "' is out of range (" + RangeText(limits) + ")";
    return std::nullopt;
  }
  return value;
}

std::string CheckNumber(const std::string& text, const NumberLimits& limits) {
  std::string why;
  return ReadNumber(text, limits, &why) ? "" : why;
}

std::string CheckWhole(const std::string& text, const NumberLimits& limits) {
  std::string why;
  return ReadWhole(text, limits, &why) ? "" : why;
}

}  // namespace platform::script
