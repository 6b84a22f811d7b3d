#pragma once
// Test double: records every vibration that got past the player's switch.
#include <vector>

#include "platform/device/vibration.h"

namespace platform {

class FakeVibration final : public Vibration {
 public:
  explicit FakeVibration(Engine& engine) : Vibration(engine) {}
  const std::vector<int>& Calls() const { return calls_; }

 protected:
  void Buzz(int milliseconds) override { calls_.push_back(milliseconds); }

 private:
  std::vector<int> calls_;
};

}  // namespace platform
