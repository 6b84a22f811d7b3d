/*
 * Keeps calls in one list in arrival order; the queries here scan it by exact name and return
 * copies, so results stay valid after later records or a Clear.
 */
#include "platform/sdk/call_log.h"

#include <algorithm>

namespace platform::sdk {

void CallLog::Record(std::string name, nlohmann::json args) {
  // Guarantees that args is an array: a bare 5 is stored as [5], while an array, even an empty
  // one, is kept as it is.
  if (!args.is_array()) args = nlohmann::json::array({std::move(args)});
  calls_.push_back({std::move(name), std::move(args)});
}

std::vector<std::string> CallLog::Names() const {
  std::vector<std::string> names;
  names.reserve(calls_.size());
  for (const auto& c : calls_) names.push_back(c.name);
  return names;
}

std::vector<CallLog::Call> CallLog::Find(const std::string& name) const {
  std::vector<Call> found;
  for (const auto& c : calls_)
    if (c.name == name) found.push_back(c);
  return found;
}

std::optional<CallLog::Call> CallLog::Last(const std::string& name) const {
  // Scans from the end, so the newest match wins.
  for (auto it = calls_.rbegin(); it != calls_.rend(); ++it)
    if (it->name == name) return *it;
  return std::nullopt;
}

size_t CallLog::Count(const std::string& name) const {
  return static_cast<size_t>(
      std::count_if(calls_.begin(), calls_.end(), [&](const Call& c) { return c.name == name; }));
}

}  // namespace platform::sdk
