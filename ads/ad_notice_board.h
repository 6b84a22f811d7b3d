#pragma once
// Where the ads show a short notice drawn by the game itself ("Ads not ready
// yet!"). The screens' message spawner fills it in (shell/message_spawner.h);
// with none alive the ads fall back to the platform's toast.
#include <string>

#include "core/upward_link.h"

class AdNoticeBoard : public Scrips::GameManagement::UpwardLink<AdNoticeBoard> {
 public:
  virtual void SpawnMessage(const std::string& text) = 0;

 protected:
  ~AdNoticeBoard() = default;
};
