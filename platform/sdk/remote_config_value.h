#pragma once
// One remote-configuration value. Values travel as text; the typed readers
// parse it and give the type's zero when it does not parse (logged nowhere:
// a wrong type is the publisher's mistake, and the game has a default).
#include <cstdint>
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
  RemoteValueSource Source() const { return source_; }

 private:
  std::string text_;
  RemoteValueSource source_ = RemoteValueSource::Static;
};

}  // namespace platform::sdk
