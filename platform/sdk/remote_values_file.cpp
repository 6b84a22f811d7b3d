/*
 * Loads a JSON object from a file and flattens it into a map of key to text. Read opens the file,
 * enforces the size limit and hands the bytes to Parse, with the path as the name for log lines. A
 * refusal at any step is logged and gives nullopt, whereas an empty object gives an empty map.
 */
#include "platform/sdk/remote_values_file.h"

#include <nlohmann/json.hpp>

#include "platform/files/folder_file.h"
#include "platform/log/log.h"

namespace platform::sdk {

std::optional<RemoteValuesFile::Values> RemoteValuesFile::Parse(const std::string& text, const std::string& origin) {
  bool tooDeep = false;
  auto parsed = nlohmann::json::parse(
      text,
      [&tooDeep](int depth, nlohmann::json::parse_event_t event, nlohmann::json&) {
        using Event = nlohmann::json::parse_event_t;
        // The parser counts the outermost object as depth 0, so 100 nested levels pass and the
        // opening of the 101st sets the flag.
        if ((event == Event::object_start || event == Event::array_start) && depth >= kMaxDepth) tooDeep = true;
        return !tooDeep;  // nothing more is kept once the file is refused
      },
      /*allow_exceptions=*/false);
  // Tested before is_discarded, since refusing events in the callback also discards the result and
  // would be logged as invalid JSON.
  if (tooDeep) {
    Log::Warn("remote config: ", origin, " is nested deeper than ", kMaxDepth, " levels");
    return std::nullopt;
  }
  if (parsed.is_discarded()) {
    Log::Warn("remote config: ", origin, " is not valid JSON");
    return std::nullopt;
  }
  if (!parsed.is_object()) {
    Log::Warn("remote config: ", origin, " must hold a JSON object of key -> value");
    return std::nullopt;
  }
  Values values;
  for (auto it = parsed.begin(); it != parsed.end(); ++it) {
    const auto& v = it.value();
    if (v.is_null()) {
      Log::Warn("remote config: ", origin, ": '", it.key(), "' is null; skipped");
      continue;
    }
    // dump() would put quotes around a string, so strings are copied directly; 30.0 becomes "30.0"
    // and true becomes "true".
    values[it.key()] = v.is_string() ? v.get<std::string>() : v.dump();
  }
  return values;
}

std::optional<RemoteValuesFile::Values> RemoteValuesFile::Read(const std::string& path) {
  if (path.empty()) {
    Log::Warn("remote config: no published-values file is configured");
    return std::nullopt;
  }
  // By default the file lies in the data folder: a link in its place is not followed.
  FolderFile in = FolderFile::OpenForReading(path);
  if (!in.IsOpen()) {
    Log::Warn("remote config: cannot read ", path, " (", in.Problem(), ")");
    return std::nullopt;
  }
  const auto bytes = in.ReadAll(kMaxBytes);
  if (!bytes) {
    Log::Warn("remote config: ", path, " is unreadable or larger than ", kMaxBytes, " bytes; ignored");
    return std::nullopt;
  }
  return Parse(std::string(bytes->begin(), bytes->end()), path);
}

}  // namespace platform::sdk
