#pragma once
// One remote-configuration value. Values travel as text; the typed readers
// parse it and give the type's zero when it does not parse (logged nowhere:
// a wrong type is the publisher's mistake, and the game has a default). The
// checked readers (NumberValue, BooleanChoice) say "nothing" instead, so a
// caller can keep the value it has.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/sdk/remote_value_source.h"

namespace platform::sdk {

class RemoteConfigValue {
 public:
  RemoteConfigValue() = default;
  RemoteConfigValue(std::string text, RemoteValueSource source) : text_(std::move(text)), source_(source) {}

  const std::string& StringValue() const { return text_; }
  // "true", "1", "yes", "on" (any case) are true; everything else is false.
  bool BooleanValue() const;
  // A whole number ("30", or "30.0" as JSON writes it); "30.9" and "abc" give 0.
  int64_t LongValue() const;
  // Any decimal number; "abc" gives 0.
  double DoubleValue() const;
  // The finite decimal number the text is; nothing for "", "abc", "nan",
  // "inf", "0x10" or "1e400" (too large for a double).
  std::optional<double> NumberValue() const;
  // "true"/"false", "yes"/"no", "on"/"off" (any case), or a number that is
  // exactly 1 or 0; nothing for any other text.
  std::optional<bool> BooleanChoice() const;
  RemoteValueSource Source() const { return source_; }

 private:
  std::string text_;
  RemoteValueSource source_ = RemoteValueSource::Static;
};

}  // namespace platform::sdk
