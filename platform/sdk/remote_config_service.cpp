/*
 * Parses a remote value's text afresh on each typed read. NumberValue holds the strict decimal
 * parser, and DoubleValue, LongValue's fallback and BooleanChoice's last step go through it. A
 * failed parse becomes false or 0 in the plain readers and nullopt in the checked ones.
 */
#include "platform/sdk/remote_config_service.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace platform::sdk {
namespace {

std::string Trimmed(const std::string& s) {
  size_t b = 0, e = s.size();
  while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
  return s.substr(b, e - b);
}

}  // namespace

bool RemoteConfigValue::BooleanValue() const {
  std::string t = Trimmed(text_);
  std::transform(t.begin(), t.end(), t.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return t == "true" || t == "1" || t == "yes" || t == "on";
}

int64_t RemoteConfigValue::LongValue() const {
  const std::string t = Trimmed(text_);
  int64_t v = 0;
  auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
  // Integers are tried first because a double cannot hold 9007199254740993 exactly. For "30.0"
  // parsing stops at the dot, so the end check passes it on.
  if (ec == std::errc() && end == t.data() + t.size()) return v;
  // JSON writes a whole double as "30.0"; that is still a whole number.
  const double d = DoubleValue();
  // The bound stays below the int64_t limit of about 9.22e18, so the cast cannot overflow.
  if (d != std::floor(d) || std::fabs(d) > 9.0e18) return 0;
  return static_cast<int64_t>(d);
}

double RemoteConfigValue::DoubleValue() const { return NumberValue().value_or(0); }

std::optional<double> RemoteConfigValue::NumberValue() const {
  const std::string t = Trimmed(text_);
  if (t.empty()) return std::nullopt;
  // strtod accepts "inf", "nan" and hex; the service's values are plain decimals.
  const bool plain = std::all_of(t.begin(), t.end(), [](char c) {
    return std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E';
  });
  if (!plain) return std::nullopt;
  char* end = nullptr;
  const double v = std::strtod(t.c_str(), &end);
  // "1-2" passes the character test, but strtod stops at the "-", so the end check rejects it.
  if (end != t.c_str() + t.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

std::optional<bool> RemoteConfigValue::BooleanChoice() const {
  std::string t = Trimmed(text_);
  std::transform(t.begin(), t.end(), t.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (t == "true" || t == "yes" || t == "on") return true;
  if (t == "false" || t == "no" || t == "off") return false;
  // "1.0" is true here, though BooleanValue reads it as false; "2" gives nothing.
  const std::optional<double> number = NumberValue();
  if (number && (*number == 1 || *number == 0)) return *number == 1;
  return std::nullopt;
}

}  // namespace platform::sdk
