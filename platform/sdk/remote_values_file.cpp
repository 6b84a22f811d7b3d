/*
 * Loads published values from a JSON file into a map from key to text. Read enforces the size
 * limit and hands the text to Parse, which enforces the depth limit and converts each member. A
 * failure of the whole file gives nullopt, while a null member only loses its own key.
 */
#include "platform/sdk/remote_values_file.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/log/log.h"

namespace platform::sdk {

std::optional<RemoteValuesFile::Values> RemoteValuesFile::Parse(const std::string& text, const std::string& origin) {
  bool tooDeep = false;
  auto parsed = nlohmann::json::parse(
      text,
      [&tooDeep](int depth, nlohmann::json::parse_event_t event, nlohmann::json&) {
        using Event = nlohmann::json::parse_event_t;
        // The outermost object arrives with depth 0, so depths 0 to 99 are the 100 permitted
        // levels.
        if ((event == Event::object_start || event == Event::array_start) && depth >= kMaxDepth) tooDeep = true;
        return !tooDeep;  // nothing more is kept once the file is refused
      },
      /*allow_exceptions=*/false);
  // Tested first because refusing a value also discards the result, which would otherwise be
  // logged as invalid JSON.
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
    // dump would put quotes around a string, so strings are taken directly; 30 becomes "30".
    values[it.key()] = v.is_string() ? v.get<std::string>() : v.dump();
  }
  return values;
}

std::optional<RemoteValuesFile::Values> RemoteValuesFile::Read(const std::string& path) {
  if (path.empty()) {
    Log::Warn("remote config: no published-values file is configured");
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    Log::Warn("remote config: cannot read ", path);
    return std::nullopt;
  }
  std::string text;
  // The one extra byte tells a file of exactly kMaxBytes from a larger one without reading the
  // rest.
  text.resize(kMaxBytes + 1);
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  text.resize(static_cast<size_t>(in.gcount()));
  if (text.size() > kMaxBytes) {
    Log::Warn("remote config: ", path, " is larger than ", kMaxBytes, " bytes; ignored");
    return std::nullopt;
  }
  return Parse(text, path);
}

}  // namespace platform::sdk
