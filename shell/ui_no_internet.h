#pragma once
// The no-internet panel: while it is up the whole game is frozen (time scale
// 0) until its retry button finds a connection. The first live panel
// controller is Instance(); a later one destroys its own scene object.
#include "core/one_instance.h"
#include "platform/core/component.h"
#include "platform/core/object.h"

class UINoInternet
    : public Scrips::GameManagement::OneInstance<UINoInternet, Scrips::GameManagement::InstanceRule::FirstStays> {
 public:
  // The panel itself (message and retry button).
  platform::Handle<platform::GameObject> uiNoInternet;

  // Shows the panel and freezes the game.
  void Show();
  // Hides the panel; the time scale is left as it is.
  void Hide();
  // The retry button: with a connection the game runs again and
  // OnRetryCheckInternet is posted; without one the panel stays up.
  void Btn_NoInternte_Click();

  bool IsShowing() const;
};
