#pragma once
// The file of published remote values that the simulated service "fetches":
// one JSON object of key -> value, e.g. {"ads_interval": 30, "resume_ads": true}.
// Values become text as the service sends them: strings as they are, true and
// false, numbers in their shortest form, objects and arrays as JSON text.
// Null values are skipped.
#include <map>
#include <optional>
#include <string>

namespace platform::sdk {

class RemoteValuesFile {
 public:
  using Values = std::map<std::string, std::string>;

  // Larger files are refused: they are not remote values.
  static constexpr size_t kMaxBytes = 1 << 20;
  // So are files nested deeper (objects and arrays, the file's own object
  // being the first level): writing such a value out again would run the
  // stack dry.
  static constexpr int kMaxDepth = 100;

  // nullopt (and a log line naming `origin`) when the text is not a JSON object.
  static std::optional<Values> Parse(const std::string& text, const std::string& origin);
  // nullopt when the file is missing, too large or malformed (logged).
  static std::optional<Values> Read(const std::string& path);
};

}  // namespace platform::sdk
