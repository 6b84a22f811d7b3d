#pragma once
// Local notifications for tests: records every call, keeps the schedule in
// memory for inspection, hands out ids 1, 2, 3, ... (or what the test sets)
// and returns the launch intent the test sets.
#include "platform/sdk/call_log.h"
#include "platform/sdk/local_notifications.h"

namespace platform::sdk {

class FakeLocalNotifications final : public LocalNotifications {
 public:
  void RegisterChannel(const NotificationChannel& channel) override;
  int SendNotification(const LocalNotification& notification, const std::string& channelId) override;
  void CancelScheduledNotification(int id) override;
  void CancelAllScheduledNotifications() override;
  void CancelAllDisplayedNotifications() override { calls_.Record("CancelAllDisplayedNotifications"); }
  std::optional<NotificationIntent> GetLastNotificationIntent() const override { return intent_; }

  CallLog& Calls() { return calls_; }
  const NotificationSchedule& Schedule() const { return schedule_; }
  void SetLastNotificationIntent(std::optional<NotificationIntent> intent) { intent_ = std::move(intent); }
  void SetNextId(int id) { schedule_.nextId = id; }
  // SendNotification answers -1 from now on (a device that refuses).
  void RefuseSends(bool refuse) { refuse_ = refuse; }

 private:
  CallLog calls_;
  NotificationSchedule schedule_;
  std::optional<NotificationIntent> intent_;
  bool refuse_ = false;
};

}  // namespace platform::sdk
