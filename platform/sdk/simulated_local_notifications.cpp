/*
 * Keeps a notification schedule in memory and rewrites it whole to a JSON file after a change, so
 * a later launch can read it back. The constructor loads that file first and then builds the
 * launch intent from what it loaded; later sends and cancels leave the intent alone. The id is the
 * key throughout: a send replaces the entry that has the same id, and a cancel removes by it.
 */
#include "platform/sdk/simulated_local_notifications.h"

#include <algorithm>
#include <climits>

#include "platform/core/engine.h"
#include "platform/log/log.h"

namespace platform::sdk {

SimulatedLocalNotifications::SimulatedLocalNotifications(Engine& engine, Options options) : files_(engine.Files()) {
  if (auto text = files_.ReadText(kFileName)) schedule_ = NotificationSchedule::FromJsonText(*text, kFileName);
  if (options.openedFromId != 0) {
    // The launch intent is fixed for the process, like the device's.
    NotificationIntent intent;
    intent.id = options.openedFromId;
    // An id that matches no stored entry still gives an intent, with only its id filled in here.
    for (const auto& e : schedule_.scheduled)
      if (e.notification.id == options.openedFromId) {
        intent.channel = e.channel;
        intent.notification = e.notification;
      }
    intent_ = intent;
  }
}

void SimulatedLocalNotifications::Save() {
  if (!files_.WriteText(kFileName, schedule_.ToJsonText()))
    Log::Warn("notifications: could not write ", kFileName, "; the schedule is kept in memory");
}

void SimulatedLocalNotifications::RegisterChannel(const NotificationChannel& channel) {
  if (channel.id.empty()) {
    Log::Warn("notifications: a channel needs an id; ignored");
    return;
  }
  auto it = std::find_if(schedule_.channels.begin(), schedule_.channels.end(),
                         [&](const NotificationChannel& c) { return c.id == channel.id; });
  if (it != schedule_.channels.end())
    *it = channel;
  else
    schedule_.channels.push_back(channel);
  Save();
}

int SimulatedLocalNotifications::SendNotification(const LocalNotification& notification, const std::string& channelId) {
  if (notification.id < 0) {
    Log::Warn("notifications: negative id ", notification.id, "; refused");
    return -1;
  }
  auto& list = schedule_.scheduled;
  auto taken = [&](int id) {
    return std::any_of(list.begin(), list.end(), [id](const auto& e) { return e.notification.id == id; });
  };
  int id = notification.id;
  if (id == 0) {
    // The search starts at the stored counter: with nextId 5 and ids 5 and 6 in use, the result is
    // 7 and nextId becomes 8. The INT_MAX tests keep both increments from overflowing.
    id = schedule_.nextId;
    while (taken(id) && id < INT_MAX) ++id;
    if (taken(id)) {
      Log::Error("notifications: no free id left; refused");
      return -1;
    }
    schedule_.nextId = id < INT_MAX ? id + 1 : INT_MAX;
  }
  // Removing the old entry first keeps ids unique. A replacement therefore moves to the end of the
  // list.
  std::erase_if(list, [id](const auto& e) { return e.notification.id == id; });
  NotificationSchedule::Entry entry{channelId, notification};
  entry.notification.id = id;
  list.push_back(std::move(entry));
  // An unknown channel is no reason to refuse; the entry is already in the list and gets saved.
  if (std::none_of(schedule_.channels.begin(), schedule_.channels.end(),
                   [&](const NotificationChannel& c) { return c.id == channelId; }))
    Log::Info("notifications: channel '", channelId, "' is not registered (a device before Android 8 has none)");
  Save();
  return id;
}

void SimulatedLocalNotifications::CancelScheduledNotification(int id) {
  // An id that is not scheduled changes nothing, so the file is not rewritten.
  if (std::erase_if(schedule_.scheduled, [id](const auto& e) { return e.notification.id == id; }) > 0) Save();
}

void SimulatedLocalNotifications::CancelAllScheduledNotifications() {
  schedule_.scheduled.clear();
  Save();
}

void SimulatedLocalNotifications::CancelAllDisplayedNotifications() {
  // Nothing is ever displayed here; the tray is always empty.
}

}  // namespace platform::sdk
