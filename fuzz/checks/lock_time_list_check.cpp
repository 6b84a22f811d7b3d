#include <optional>
#include <string>
#include <vector>

#include "classic/lock_time_topping.h"
#include "core/json_helper.h"
#include "fuzz/checks/reader_checks.h"

namespace fuzz {
namespace {

bool SameLocks(const std::vector<LockTimeTopping>& a, const std::vector<LockTimeTopping>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i].id != b[i].id || !(a[i].duration == b[i].duration)) return false;
  return true;
}

}  // namespace

std::string CheckLockTimeList(Bytes bytes) {
  const std::string text(bytes.begin(), bytes.end());
  const auto locks = JsonHelper::FromJsonList<LockTimeTopping>(text);

  // The classic screen stores the list back as it read it; an empty list is
  // stored as no text at all.
  const std::optional<std::string> stored = JsonHelper::ToJson(locks);
  if (locks.empty() != !stored.has_value()) return "an empty list must store as no text, and only it";
  const auto loaded = JsonHelper::FromJsonList<LockTimeTopping>(stored.value_or(""));
  if (!SameLocks(locks, loaded)) return "the list changed across a store and a load: " + stored.value_or("");
  if (JsonHelper::ToJson(loaded) != stored) return "storing the loaded list gives other text";
  return "";
}

}  // namespace fuzz
