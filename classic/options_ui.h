#pragma once
// The classic component list: one button and one lock badge per component
// index; each button's third child is its timed-lock badge. On a drink level
// only the level's own components are shown.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"

namespace platform {
class GameObject;
namespace ui {
class Button;
}
}  // namespace platform

class OptionsUI : public platform::Component {
 public:
  static constexpr const char* kUnlockAfterFormat = "Unlock after {0}h {1}m";

  std::vector<platform::Handle<platform::ui::Button>> btnOptions;
  std::vector<platform::Handle<platform::GameObject>> ImgLock;

  void AddActionButton();
  // Option button `index` was pressed: drops it, or tells how long its
  // timed lock still holds.
  void OnOptionPressed(int index);
  // The timed-lock badge of option button `index`, or nullptr.
  platform::GameObject* TimedLockBadge(int index) const;

  void OnEnable() override { AddActionButton(); }
};
