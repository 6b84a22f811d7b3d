#pragma once
// The smallest popup: shows and hides its own object.
#include "platform/core/component.h"

class BasePopup : public platform::Component {
 public:
  virtual void Show();
  virtual void Hide();
  virtual void Btn_Reward_Click() {}
  virtual void Btn_Close_Click() { Hide(); }
};
