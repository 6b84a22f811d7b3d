#pragma once
// The schedule a simulated device keeps, and its JSON form in
// `notifications.json` (meant to be read by a person):
//   {"next_id": 4,
//    "channels": [{"id": "...", "name": "...", "importance": 3, "description": "..."}],
//    "scheduled": [{"id": 1, "channel": "...", "title": "...", "text": "...",
//                   "fire_time": "2026-01-02T08:00:00", "repeat_seconds": 0,
//                   "small_icon": "icon", "large_icon": "logo", "intent_data": ""}]}
// Reading is forgiving: a malformed file gives an empty schedule, a malformed
// entry is skipped; both are logged.
#include <string>
#include <vector>

#include "platform/sdk/local_notification.h"
#include "platform/sdk/notification_channel.h"

namespace platform::sdk {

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

}  // namespace platform::sdk
