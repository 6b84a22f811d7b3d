#pragma once
// Local notifications: channels, scheduling and cancelling, and the
// notification that opened the app. Main thread only. The device's Android
// version and the notification permission are the device layer's business.
#include <optional>
#include <string>

#include "platform/sdk/local_notification.h"
#include "platform/sdk/notification_channel.h"
#include "platform/sdk/notification_intent.h"
#include "platform/sdk/sdk_backend.h"

namespace platform::sdk {

class LocalNotifications : public SdkBackend {
 public:
  // A channel registered again with the same id is updated.
  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  // Returns the notification's id (notification.id when set, else a new one),
  // or -1 when it was refused. The same id again replaces the earlier one.
  virtual int SendNotification(const LocalNotification& notification, const std::string& channelId) = 0;
  virtual void CancelScheduledNotification(int id) = 0;
  virtual void CancelAllScheduledNotifications() = 0;
  virtual void CancelAllDisplayedNotifications() = 0;
  virtual std::optional<NotificationIntent> GetLastNotificationIntent() const = 0;
};

}  // namespace platform::sdk
