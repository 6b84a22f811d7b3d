/*
 * Checks that a NotificationSchedule survives being written as JSON text and read back, and that
 * reading copes with damaged text. Sample builds the schedule for the round trip, while the other
 * tests hand literal text straight to FromJsonText. Broken text as a whole yields an empty
 * schedule, whereas a broken entry costs only itself.
 */
#include <gtest/gtest.h>

#include "platform/sdk/local_notifications.h"

using namespace platform;
using namespace platform::sdk;

namespace {

// The two entries differ where a default could hide a loss: one repeats daily and carries intent
// data, the other has a zero interval, empty data and a channel missing from the channel list.
// nextId is one past the highest id, 2, so reading has no cause to raise it.
NotificationSchedule Sample() {
  NotificationSchedule s;
  s.nextId = 3;
  s.channels.push_back({"notify_daily_reminder", "Daily reminders", NotificationImportance::Default, "Three a day"});
  LocalNotification morning;
  morning.id = 1;
  morning.title = "Good Morning!";
  // Quotes and non-ASCII letters make the text depend on correct escaping and UTF-8 handling.
  morning.text = "Start your morning with \"lots\" of energy — ünïcode too";
  morning.fireTime = {2026, 1, 2, 8, 0, 0};
  morning.repeatIntervalSeconds = 86400;
  morning.smallIcon = "icon";
  morning.largeIcon = "logo";
  morning.intentData = "slot=0";
  s.scheduled.push_back({"notify_daily_reminder", morning});
  LocalNotification back = morning;
  back.id = 2;
  back.repeatIntervalSeconds = 0;
  back.intentData = "";
  s.scheduled.push_back({"other", back});
  return s;
}

}  // namespace

TEST(NotificationScheduleTest, RoundTripKeepsEveryField) {
  const NotificationSchedule original = Sample();
  const NotificationSchedule back = NotificationSchedule::FromJsonText(original.ToJsonText(), "test");
  EXPECT_EQ(back.nextId, 3);
  ASSERT_EQ(back.channels.size(), 1u);
  EXPECT_EQ(back.channels[0].id, "notify_daily_reminder");
  EXPECT_EQ(back.channels[0].name, "Daily reminders");
  EXPECT_EQ(back.channels[0].importance, NotificationImportance::Default);
  EXPECT_EQ(back.channels[0].description, "Three a day");
  // ASSERT rather than EXPECT, because the loop below indexes both entries.
  ASSERT_EQ(back.scheduled.size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    const auto& a = original.scheduled[i];
    const auto& b = back.scheduled[i];
    EXPECT_EQ(b.channel, a.channel);
    EXPECT_EQ(b.notification.id, a.notification.id);
    EXPECT_EQ(b.notification.title, a.notification.title);
    EXPECT_EQ(b.notification.text, a.notification.text);
    EXPECT_EQ(b.notification.fireTime, a.notification.fireTime);
    EXPECT_EQ(b.notification.repeatIntervalSeconds, a.notification.repeatIntervalSeconds);
    EXPECT_EQ(b.notification.smallIcon, a.notification.smallIcon);
    EXPECT_EQ(b.notification.largeIcon, a.notification.largeIcon);
    EXPECT_EQ(b.notification.intentData, a.notification.intentData);
  }
  // Writing the copy again must give identical text, which also covers order and anything the
  // field checks above leave out.
  EXPECT_EQ(back.ToJsonText(), original.ToJsonText());
}

TEST(NotificationScheduleTest, MalformedFilesGiveAnEmptySchedule) {
  // The first two are not JSON at all; the rest parse but have no object at the top.
  for (const char* text : {"", "{", "[]", "null", "\"schedule\""}) {
    SCOPED_TRACE(text);
    const auto s = NotificationSchedule::FromJsonText(text, "test");
    EXPECT_TRUE(s.scheduled.empty());
    EXPECT_TRUE(s.channels.empty());
    EXPECT_EQ(s.nextId, 1);
  }
}

TEST(NotificationScheduleTest, BadEntriesAreSkippedAndIdsNeverCollide) {
  const auto s = NotificationSchedule::FromJsonText(R"({
    "next_id": 2,
    "channels": [{"name": "no id"}, {"id": "c", "importance": 99}, 7],
    "scheduled": [
      {"id": 5, "fire_time": "2026-01-02T08:00:00", "title": "ok"},
      {"id": 5, "fire_time": "2026-01-03T08:00:00", "title": "duplicate"},
      {"id": "6", "fire_time": "2026-01-02T08:00:00"},
      {"id": 7, "fire_time": "tomorrow"},
      {"id": -1, "fire_time": "2026-01-02T08:00:00"},
      {"id": 8, "fire_time": "2026-01-02T08:00:00", "repeat_seconds": -5, "title": 12},
      "junk"
    ]})",
                                                    "test");
  // Only "c" survives: the first channel has no id and 7 is no object.
  ASSERT_EQ(s.channels.size(), 1u);
  EXPECT_EQ(s.channels[0].importance, NotificationImportance::High) << "clamped to the scale";
  // Ids 5 and 8 remain. The repeated 5, the text "6", the unreadable time, the negative id and the
  // bare string are each dropped.
  ASSERT_EQ(s.scheduled.size(), 2u);
  EXPECT_EQ(s.scheduled[0].notification.title, "ok");
  EXPECT_EQ(s.scheduled[1].notification.id, 8);
  // A bad optional field falls back instead of costing the entry: -5 becomes 0 and the numeric
  // title becomes empty.
  EXPECT_EQ(s.scheduled[1].notification.repeatIntervalSeconds, 0);
  EXPECT_EQ(s.scheduled[1].notification.title, "");
  // The file says 2, but 8 is still in use, so the counter moves to 8 + 1.
  EXPECT_EQ(s.nextId, 9) << "past every id still scheduled";
}
