#pragma once
// Local notifications: channels, scheduling and cancelling, and the
// notification that opened the app. Main thread only. The device's Android
// version and the notification permission are the device layer's business.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/local_clock.h"
#include "platform/sdk/sdk_backend.h"

namespace platform::sdk {

// How insistently a channel's notifications interrupt (Android's scale; Default is 3).
enum class NotificationImportance { None = 0, Min = 1, Low = 2, Default = 3, High = 4 };

// A notification channel: the device groups and mutes notifications by it.
struct NotificationChannel {
  std::string id;
  std::string name;
  NotificationImportance importance = NotificationImportance::Default;
  std::string description;
};

// One local notification to schedule.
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

// The notification through which the player opened the app.
struct NotificationIntent {
  int id = 0;
  std::string channel;
  LocalNotification notification;
};

// The schedule a simulated device keeps, and its JSON form in
// `notifications.json` (meant to be read by a person):
//   {"next_id": 4,
//    "channels": [{"id": "...", "name": "...", "importance": 3, "description": "..."}],
//    "scheduled": [{"id": 1, "channel": "...", "title": "...", "text": "...",
//                   "fire_time": "2026-01-02T08:00:00", "repeat_seconds": 0,
//                   "small_icon": "icon", "large_icon": "logo", "intent_data": ""}]}
// Reading is forgiving: a malformed file gives an empty schedule, a malformed
// entry is skipped; both are logged.
struct NotificationSchedule {
  struct Entry {
    std::string channel;
    LocalNotification notification;  // with its id set
  };

  int nextId = 1;
  std::vector<NotificationChannel> channels;
  std::vector<Entry> scheduled;

  std::string ToJsonText() const;
  // `origin` names the source in log lines.
  static NotificationSchedule FromJsonText(const std::string& text, const std::string& origin);
};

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
