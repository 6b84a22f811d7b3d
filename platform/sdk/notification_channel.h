#pragma once
#include <string>

#include "platform/sdk/notification_importance.h"

namespace platform::sdk {

// A notification channel: the device groups and mutes notifications by it.
struct NotificationChannel {
  std::string id;
  std::string name;
  NotificationImportance importance = NotificationImportance::Default;
  std::string description;
};

}  // namespace platform::sdk
