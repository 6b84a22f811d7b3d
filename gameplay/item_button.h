#pragma once
// The lock fields and the press flow that every item button shares (cups,
// taps, toppings, stickers).
//
// Press flow (PassLock): an ad-locked item asks for a rewarded ad and is
// unlocked for good when the reward comes (badge hidden, key stored), doing
// nothing else; a time-locked item shows "UNLOCK AFTER " + time; only an
// unlocked item passes, and the button then does its own action.
#include <string>

#include "gameplay/item.h"
#include "platform/core/component.h"
#include "platform/core/object.h"

namespace platform {
class GameObject;
}

namespace Scrips::V2 {

class ItemButton : public platform::Component {
 public:
  static constexpr const char* kUnlockAfter = "UNLOCK AFTER ";

  std::string id;
  Item::LockState lockState = Item::LockState::UnLock;
  platform::Handle<platform::GameObject> lockAdImage;
  platform::Handle<platform::GameObject> lockTimeImage;
  std::string time;

  const std::string& ID() const { return id; }
  void ID(std::string value) { id = std::move(value); }
  const std::string& Time() const { return time; }
  void Time(std::string value) { time = std::move(value); }

  // Stores the state and shows the badge that goes with it.
  void SetLock(Item::LockState state);
  // True when the item is unlocked; otherwise runs the locked part of the flow.
  bool PassLock();

 private:
  void OnRewarded();
};

}  // namespace Scrips::V2
