#pragma once
// `expect PATH OP VALUE` and `until`: a dot path into the state dump, an
// operator and a literal. Numbers compare as numbers, everything else as text;
// `contains` looks into lists (an object path also matches on "/" + VALUE)
// and into strings.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace platform::script {

using Json = nlohmann::ordered_json;

// The value at "a.b.0.c", or nullopt when any step is missing.
std::optional<Json> Lookup(const Json& root, const std::string& path);

bool IsKnownOperator(const std::string& op);

struct Verdict {
  bool holds = false;
  std::string seen;  // what the path held, for the failure message
};

Verdict Check(const Json& root, const std::string& path, const std::string& op, const std::string& value);

}  // namespace platform::script
