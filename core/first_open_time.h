#pragma once
// The moment the app was first opened, kept as text under "FirstOpenTimeKey".
//
// Earlier versions wrote it in the device's culture format
// ("M/d/yyyy h:mm:ss AM"), which cannot be read back once the device's
// locale changes. New values are written as "YYYY-MM-DDTHH:MM:SS", which
// parses the same under every locale; both forms are read.
#include <optional>
#include <string>

#include "platform/core/local_clock.h"

namespace Scrips::V2 {

class FirstOpenTime {
 public:
  static constexpr const char* kKey = "FirstOpenTimeKey";

  // Writes `moment` in the locale-independent form.
  static void Store(const platform::LocalDateTime& moment);
  // The stored moment, or none when the key is absent or its text is neither form.
  static std::optional<platform::LocalDateTime> Read();
  static std::optional<platform::LocalDateTime> Parse(const std::string& text);
  // The stored moment; a missing or unreadable text is logged and replaced
  // by `now` (stored), so its time locks run their 24 hours from now
  // instead of never ending.
  static platform::LocalDateTime ReadOrRepair(const platform::LocalDateTime& now);
};

}  // namespace Scrips::V2
