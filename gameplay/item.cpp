/*
 * Works out whether an item is locked from its first state and the presence of its key in the
 * store. SetUnLock writes that key, and LockNow reads it through IsUnlockedInStore. LockNow never
 * looks at the clock, so an expired time lock stays LockTime until SetUnLock is called for it.
 */
#include "gameplay/item.h"

#include <algorithm>

#include "core/first_open_time.h"
#include "platform/core/engine.h"

namespace Scrips::V2 {

// Five hours after the first opening this gives 86400 - 18000 = 68400 seconds, which TimeText
// shows as "19H0M".
int64_t Item::CheckTime(const std::string& /*id*/) {
  const platform::LocalDateTime now = platform::Engine::Current().Clock().Now();
  const platform::LocalDateTime firstOpen = FirstOpenTime::ReadOrRepair(now);
  return firstOpen.ToSerialSeconds() + kUnlockDelaySeconds - now.ToSerialSeconds();
}

Item::LockState Item::IsLockNow(const std::string& id) const { return LockNow(nameItems, isFirstLock, id); }

Item::LockState Item::LockNow(const std::vector<std::string>& names, const std::vector<LockState>& firstLocks,
                              const std::string& id) {
  const auto it = std::find(names.begin(), names.end(), id);
  const auto index = static_cast<size_t>(it - names.begin());
  // A name with no matching lock entry counts as free, just like an unknown id.
  if (it == names.end() || index >= firstLocks.size()) return LockState::UnLock;
  const LockState first = firstLocks[index];
  if (first == LockState::UnLock) return LockState::UnLock;
  return IsUnlockedInStore(id) ? LockState::UnLock : first;
}

void Item::SetUnLock(const std::string& id) { platform::Engine::Current().Store().SetInt(id, 0); }

bool Item::IsUnlockedInStore(const std::string& id) { return platform::Engine::Current().Store().HasKey(id); }

std::string Item::TimeText(int64_t remainingSeconds) {
  // Whole hours of the span, so a full day reads 24H0M rather than 0H0M;
  // below a day this is the span's hours component. Negative spans truncate
  // towards zero in both parts.
  const int64_t hours = remainingSeconds / 3600;
  // Leftover seconds are dropped: 11279 gives 3 hours, and the remaining 479 seconds give 7
  // minutes.
  const int64_t minutes = (remainingSeconds % 3600) / 60;
  return std::to_string(hours) + "H" + std::to_string(minutes) + "M";
}

const char* ToString(Item::LockState state) {
  switch (state) {
    case Item::LockState::UnLock: return "UnLock";
    case Item::LockState::LockAd: return "LockAd";
    case Item::LockState::LockTime: return "LockTime";
  }
  return "UnLock";
}

}  // namespace Scrips::V2
