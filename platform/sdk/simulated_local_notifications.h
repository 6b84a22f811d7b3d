#pragma once
// Local notifications of the desktop and headless builds: the schedule lives
// in `notifications.json` in the data folder, written after every change and
// read back at the next launch (a missing or malformed file: an empty
// schedule, logged). Nothing is ever delivered.
//
// The notification that "opened the app" is the scheduled one whose id the
// settings name (0: the app was opened normally), so a script can replay a
// launch from a reminder.
#include <optional>

#include "platform/sdk/local_notifications.h"

namespace platform {
class DataFolder;
class Engine;
}  // namespace platform

namespace platform::sdk {

class SimulatedLocalNotifications final : public LocalNotifications {
 public:
  static constexpr const char* kFileName = "notifications.json";

  struct Options {
    int openedFromId = 0;
  };

  SimulatedLocalNotifications(Engine& engine, Options options);

  void RegisterChannel(const NotificationChannel& channel) override;
  int SendNotification(const LocalNotification& notification, const std::string& channelId) override;
  void CancelScheduledNotification(int id) override;
  void CancelAllScheduledNotifications() override;
  void CancelAllDisplayedNotifications() override;
  std::optional<NotificationIntent> GetLastNotificationIntent() const override { return intent_; }

  const NotificationSchedule& Schedule() const { return schedule_; }

 private:
  void Save();

  DataFolder& files_;
  NotificationSchedule schedule_;
  std::optional<NotificationIntent> intent_;
};

}  // namespace platform::sdk
