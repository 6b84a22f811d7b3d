/*
 * Logs each call as it was passed, then applies it to the in-memory schedule. Channel ids and
 * notification ids stay unique there, because an add first erases the entry with the same id.
 */
#include "platform/sdk/fake_local_notifications.h"

#include <algorithm>

namespace platform::sdk {

void FakeLocalNotifications::RegisterChannel(const NotificationChannel& channel) {
  calls_.Record("RegisterChannel", nlohmann::json::array({channel.id, channel.name,
                                                          static_cast<int>(channel.importance), channel.description}));
  std::erase_if(schedule_.channels, [&](const NotificationChannel& c) { return c.id == channel.id; });
  schedule_.channels.push_back(channel);
}

int FakeLocalNotifications::SendNotification(const LocalNotification& n, const std::string& channelId) {
  calls_.Record("SendNotification",
                nlohmann::json::array({n.title, n.text, n.fireTime.ToIsoString(), n.repeatIntervalSeconds, n.smallIcon,
                                       n.largeIcon, n.id, channelId}));
  // Checked after recording and before choosing an id, so a refused send is logged but uses up no
  // id and leaves the schedule as it was.
  if (refuse_) return -1;
  // A positive id is kept and leaves the counter alone; zero or less takes the next one. With
  // nextId 3, id 7 returns 7, and id 0 returns 3 and leaves nextId at 4.
  const int id = n.id > 0 ? n.id : schedule_.nextId++;
  std::erase_if(schedule_.scheduled, [id](const auto& e) { return e.notification.id == id; });
  NotificationSchedule::Entry entry{channelId, n};
  entry.notification.id = id;
  schedule_.scheduled.push_back(std::move(entry));
  return id;
}

void FakeLocalNotifications::CancelScheduledNotification(int id) {
  calls_.Record("CancelScheduledNotification", {id});
  std::erase_if(schedule_.scheduled, [id](const auto& e) { return e.notification.id == id; });
}

void FakeLocalNotifications::CancelAllScheduledNotifications() {
  calls_.Record("CancelAllScheduledNotifications");
  // Channels and nextId stay, so later ids continue the sequence.
  schedule_.scheduled.clear();
}

}  // namespace platform::sdk
