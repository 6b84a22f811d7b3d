#pragma once
// The notification through which the player opened the app.
#include <string>

#include "platform/sdk/local_notification.h"

namespace platform::sdk {

struct NotificationIntent {
  int id = 0;
  std::string channel;
  LocalNotification notification;
};

}  // namespace platform::sdk
