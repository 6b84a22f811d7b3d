/*
 * Checks the simulated notification device through its lasting store, a JSON file in the engine's
 * files. Each SimulatedLocalNotifications made on the same engine stands for a launch on the same
 * device: it reads the schedule the previous one left, and sending or cancelling writes it back.
 * Ids, channels and the notification a launch was opened from are checked across such launches.
 */
#include "platform/sdk/simulated_local_notifications.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/core/engine.h"

using namespace platform;
using namespace platform::sdk;

namespace {

// Leaves id unset so that the device assigns one. The fire time is on the day after the engine's
// clock starts, so nothing falls due in these tests.
LocalNotification Reminder(const char* title, int hour) {
  LocalNotification n;
  n.title = title;
  n.text = "text";
  n.fireTime = {2026, 1, 2, hour, 0, 0};
  n.smallIcon = "icon";
  n.largeIcon = "logo";
  return n;
}

}  // namespace

TEST(SimulatedLocalNotificationsTest, TheScheduleIsKeptInAFileAndReadBackAtTheNextLaunch) {
  Engine engine;
  {
    SimulatedLocalNotifications device(engine, {});
    device.RegisterChannel({"notify_daily_reminder", "Daily", NotificationImportance::Default, "desc"});
    EXPECT_EQ(device.SendNotification(Reminder("Good Morning!", 8), "notify_daily_reminder"), 1);
    EXPECT_EQ(device.SendNotification(Reminder("Joy n Friends!", 12), "notify_daily_reminder"), 2);
    EXPECT_EQ(device.SendNotification(Reminder("Chill in night!", 20), "notify_daily_reminder"), 3);
    device.CancelScheduledNotification(2);
    device.CancelScheduledNotification(42);  // unknown: nothing happens
  }
  const auto text = engine.Files().ReadText(SimulatedLocalNotifications::kFileName);
  ASSERT_TRUE(text);
  // Parses without exceptions: bad text gives a discarded value, which the is_object check then
  // reports together with the text.
  const auto json = nlohmann::json::parse(*text, nullptr, false);
  ASSERT_TRUE(json.is_object()) << "a person can read it: " << *text;
  EXPECT_EQ(json["scheduled"].size(), 2u);

  SimulatedLocalNotifications next(engine, {});
  ASSERT_EQ(next.Schedule().scheduled.size(), 2u);
  EXPECT_EQ(next.Schedule().scheduled[0].notification.title, "Good Morning!");
  EXPECT_EQ(next.Schedule().scheduled[1].notification.fireTime.hour, 20);
  EXPECT_EQ(next.Schedule().channels.size(), 1u);
  // Ids 1 to 3 have been given out; the cancelled 2 is not used again, so the next one is 4.
  EXPECT_EQ(next.SendNotification(Reminder("Welcome Back!", 15), "notify_daily_reminder"), 4)
      << "ids go on from the last launch";
  next.CancelAllScheduledNotifications();
  EXPECT_TRUE(next.Schedule().scheduled.empty());
  next.CancelAllDisplayedNotifications();
  // A new instance reads the file, which shows that the cancellation was written and not just
  // applied in memory.
  EXPECT_TRUE(SimulatedLocalNotifications(engine, {}).Schedule().scheduled.empty());
}

TEST(SimulatedLocalNotificationsTest, AGivenIdReplacesTheEarlierNotificationAndNegativeIdsAreRefused) {
  Engine engine;
  SimulatedLocalNotifications device(engine, {});
  auto n = Reminder("first", 8);
  n.id = 10;
  EXPECT_EQ(device.SendNotification(n, "c"), 10);
  n.title = "second";
  EXPECT_EQ(device.SendNotification(n, "c"), 10);
  // The id is the key: sending 10 twice leaves one entry, holding the later title.
  ASSERT_EQ(device.Schedule().scheduled.size(), 1u);
  EXPECT_EQ(device.Schedule().scheduled[0].notification.title, "second");
  n.id = -3;
  EXPECT_EQ(device.SendNotification(n, "c"), -1);
}

TEST(SimulatedLocalNotificationsTest, AMalformedFileFromAnEarlierRunStartsAnEmptySchedule) {
  Engine engine;
  engine.Files().WriteText(SimulatedLocalNotifications::kFileName, "{\"scheduled\": [ {\"id\": 1,");
  SimulatedLocalNotifications device(engine, {});
  EXPECT_TRUE(device.Schedule().scheduled.empty());
  EXPECT_EQ(device.SendNotification(Reminder("a", 8), "c"), 1);
  // The next write replaces the damaged file with a good one.
  EXPECT_EQ(SimulatedLocalNotifications(engine, {}).Schedule().scheduled.size(), 1u);
}

TEST(SimulatedLocalNotificationsTest, TheLaunchIntentIsTheScheduledNotificationTheSettingsName) {
  Engine engine;
  {
    SimulatedLocalNotifications device(engine, {});
    EXPECT_FALSE(device.GetLastNotificationIntent());
    device.SendNotification(Reminder("Good Morning!", 8), "notify_daily_reminder");
  }
  SimulatedLocalNotifications::Options options;
  // The first id given out on an empty schedule is 1, so this names the reminder sent above.
  options.openedFromId = 1;
  SimulatedLocalNotifications opened(engine, options);
  auto intent = opened.GetLastNotificationIntent();
  ASSERT_TRUE(intent);
  EXPECT_EQ(intent->id, 1);
  EXPECT_EQ(intent->channel, "notify_daily_reminder");
  EXPECT_EQ(intent->notification.title, "Good Morning!");
  opened.CancelAllScheduledNotifications();
  EXPECT_TRUE(opened.GetLastNotificationIntent()) << "the intent belongs to the launch";
}
