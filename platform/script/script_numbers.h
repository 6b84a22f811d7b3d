#pragma once
// The numbers a script may give. Every verb reads its numbers through these,
// when the script is checked and again when the line runs, so a number out
// of its verb's range is a script error before anything has run, with the
// same words whichever verb it is. Numbers are plain decimals; "nan", "inf"
// and anything past a verb's limits are refused, never clamped or wrapped.
#include <cfloat>
#include <climits>
#include <optional>
#include <string>

namespace platform::script {

struct NumberLimits {
  double min = 0;
  double max = 0;
  const char* unit = "";  // for messages: "seconds", "frames", ""
};

// A day of game time: the longest a script waits, holds or waits for a
// state. Headless that is well over an hour of work, so no script wants more.
inline constexpr double kMaxScriptSeconds = 86400;
inline constexpr NumberLimits kSeconds{0, kMaxScriptSeconds, "seconds"};
// The same day in frames at the game's 60 frames a second.
inline constexpr NumberLimits kFrames{0, kMaxScriptSeconds * 60, "frames"};
// Acceleration in g; a phone's sensor reads a few g at most.
inline constexpr NumberLimits kAcceleration{-100, 100, "g"};
// What the store holds: a 32-bit int, a float.
inline constexpr NumberLimits kStoreInt{INT_MIN, INT_MAX, ""};
inline constexpr NumberLimits kStoreFloat{-FLT_MAX, FLT_MAX, ""};

// The finite number `text` holds within `limits`; otherwise nullopt, and
// `why` (when given) says what is wrong.
std::optional<double> ReadNumber(const std::string& text, const NumberLimits& limits, std::string* why = nullptr);
// The same for a whole number (no fraction, no exponent).
std::optional<long long> ReadWhole(const std::string& text, const NumberLimits& limits, std::string* why = nullptr);

// Empty when `text` reads, else why not (for a verb's check).
std::string CheckNumber(const std::string& text, const NumberLimits& limits);
std::string CheckWhole(const std::string& text, const NumberLimits& limits);

}  // namespace platform::script
