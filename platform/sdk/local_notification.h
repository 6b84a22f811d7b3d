#pragma once
// One local notification to schedule.
#include <cstdint>
#include <string>

#include "platform/core/local_clock.h"

namespace platform::sdk {

struct LocalNotification {
  int id = 0;  // 0: the service picks one
  std::string title;
  std::string text;
  LocalDateTime fireTime;             // local date and time
  int64_t repeatIntervalSeconds = 0;  // 0: once
  std::string smallIcon;              // icon resource names of the app
  std::string largeIcon;
  std::string intentData;  // handed back when the player opens the app through it
};

}  // namespace platform::sdk
