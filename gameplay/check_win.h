#pragma once
// The fill check: a trigger area at the cup's fill line. The first liquid
// drop that reaches it opens the decorating step, shows the Finish button
// and, during the tutorial, points the hand at the first topping tab. It
// fires once per arming; Remove re-arms it, and so does switching it off.
#include "core/singleton.h"

namespace Scrips::V2 {

class CheckWin : public Scrips::GameManagement::Singleton<CheckWin> {
 public:
  // The tutorial hand's entry for the first topping tab.
  static constexpr int kFirstToppingHandEntry = 2;

  bool CheckStep1() const { return _checkStep1; }
  void CheckStep1(bool value) { _checkStep1 = value; }

  void OnTriggerEnter2D(platform::Collider2D& other) override;
  void OnDisable() override;

 private:
  bool _checkStep1 = false;
};

}  // namespace Scrips::V2
