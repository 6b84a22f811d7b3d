#pragma once
// The item catalogue of one option panel and the lock rules every item
// button shares.
//
// An item is free (UnLock), unlocked by a rewarded ad (LockAd), or unlocked
// for good 24 hours after the app was first opened (LockTime). An unlocked
// item has an integer stored under its own name (value 0; only the key's
// presence counts), so item names share the key space of the whole store and
// must not equal any other key of the app. Unlock keys are never removed.
#include <cstdint>
#include <string>
#include <vector>

namespace Scrips::V2 {

class Item {
 public:
  enum class LockState : int32_t { UnLock = 0, LockAd = 1, LockTime = 2 };

  static constexpr int64_t kUnlockDelaySeconds = 24 * 3600;

  // The three lists have the same length, in item order.
  std::vector<std::string> nameItems;
  std::vector<std::string> icons;  // registered sprite names
  std::vector<LockState> isFirstLock;

  // Seconds from now until 24 hours after the first opening; negative once
  // they have passed. The same deadline for every item.
  static int64_t CheckTime(const std::string& id);
  // The current state of item `id` (one of nameItems).
  LockState IsLockNow(const std::string& id) const;
  // The same rule over any parallel lists of names and first states (the tap
  // panel keeps its own lists). An unknown id counts as free.
  static LockState LockNow(const std::vector<std::string>& names, const std::vector<LockState>& firstLocks,
                           const std::string& id);
  static void SetUnLock(const std::string& id);
  static bool IsUnlockedInStore(const std::string& id);
  // The waiting text of a time lock: whole hours, "H", minutes, "M" (3 hours
  // 7 minutes give "3H7M"), in plain decimal.
  static std::string TimeText(int64_t remainingSeconds);
};

const char* ToString(Item::LockState state);

}  // namespace Scrips::V2
