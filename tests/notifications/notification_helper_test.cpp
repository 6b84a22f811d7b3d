/*
 * Runs NotificationHelper against a fake Android bridge, a fake notification service and a clock
 * set by hand, then reads back what was asked of the service and what is left scheduled. A launch
 * closes a stored gate flag, settles the notification permission, opens the gate and then, unless
 * something holds it back, replaces the old reminders with three a day for seven days. The Android
 * release, the stored values and the clock steer that path, so tests set them before the helper
 * starts. The fake keeps its call log apart from its schedule: clearing the log between arrange
 * and act leaves scheduled entries in place.
 */
#include "notifications/notification_helper.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/player_prefs_save.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/device/fake_android_bridge.h"
#include "platform/sdk/fake_local_notifications.h"
#include "platform/sdk/sdk_services.h"

using namespace platform;
using platform::sdk::FakeLocalNotifications;

namespace {

constexpr const char* kPermission = "android.permission.POST_NOTIFICATIONS";

LocalDateTime At(int year, int month, int day, int hour, int minute = 0, int second = 0) {
  return {year, month, day, hour, minute, second};
}

class NotificationHelperTest : public ::testing::Test {
 protected:
  // The engine takes ownership of the fakes, so each raw pointer is taken before its unique_ptr is
  // moved away. The clock starts at 09:30, after the morning slot and before the other two, which
  // the expected times in several tests depend on.
  NotificationHelperTest() {
    bridge = engine.AddSystem(std::make_unique<FakeAndroidBridge>(engine));
    auto fake = std::make_unique<FakeLocalNotifications>();
    notifications = fake.get();
    sdk::SdkServices::Of(engine).SetNotifications(std::move(fake));
    auto manualClock = std::make_unique<ManualLocalClock>(At(2026, 3, 10, 9, 30));
    clock = manualClock.get();
    engine.SetClock(std::move(manualClock));
  }
  // The permission step waits for Start, so one frame has to run before there is anything to
  // check. Set the build version, permission and any earlier notifications before calling this.
  NotificationHelper* Launch() {
    helper = GameObject::Create("NotificationHelper")->AddComponent<NotificationHelper>();
    engine.RunFrames(1);  // Start
    return helper;
  }

  // Keeps the order in which the reminders sit in the schedule. It does not sort by time, and the
  // expected lists rely on that.
  std::vector<std::string> FireTimes() const {
    std::vector<std::string> out;
    for (const auto& e : notifications->Schedule().scheduled) out.push_back(e.notification.fireTime.ToIsoString());
    return out;
  }

  Engine engine;
  FakeAndroidBridge* bridge = nullptr;
  FakeLocalNotifications* notifications = nullptr;
  ManualLocalClock* clock = nullptr;
  NotificationHelper* helper = nullptr;
};

// What the permission step does, by Android release and answer.
struct GateCase {
  const char* name;
  const char* release;
  bool alreadyGranted;
  // None marks the rows where no question is put; the answer is read only when asks is true.
  enum class Answer { None, Granted, Denied } answer;
  bool asks;
  // False does not mean that there are no reminders: release 7 and texts that give no usable
  // version skip the channel but still schedule 21.
  bool channelRegistered;
  // 21 is three slots a day over seven days; 0 appears only for the denied permission.
  size_t reminders;
};

class NotificationGateTest : public NotificationHelperTest, public ::testing::WithParamInterface<GateCase> {};

// Follows one launch in two steps: the gate must be closed as soon as the component is added, and
// open once the question is settled. When nothing is asked, the first frame settles it; otherwise
// the answer and one more frame do.
TEST_P(NotificationGateTest, GateOpensOnceThePermissionQuestionIsSettled) {
  const GateCase& c = GetParam();
  // The first number stays 33 even for the row with release 7, so the rows differ only by the
  // release text, the permission and the answer.
  bridge->SetBuildVersion(33, c.release);
  bridge->SetPermission(kPermission, c.alreadyGranted);
  engine.Store().SetInt("IsAcceptNotiAndroid13", 1);  // left open by an earlier launch

  auto* o = GameObject::Create("NotificationHelper");
  o->AddComponent<NotificationHelper>();
  // Checked before any frame runs, so it is adding the component that closes the gate, not Start.
  // The 1 stored above would show through if that reset were lost.
  EXPECT_FALSE(PlayerPrefsSave::IsAcceptNotiAndroid13()) << "every launch starts with the gate closed";
  engine.RunFrames(1);

  EXPECT_EQ(bridge->PendingRequests().size(), c.asks ? 1u : 0u);
  if (c.asks) {
    EXPECT_EQ(bridge->PendingRequests().front(), kPermission);
    EXPECT_FALSE(PlayerPrefsSave::IsAcceptNotiAndroid13());
    EXPECT_TRUE(notifications->Calls().Empty()) << "nothing is touched before the answer";
    ASSERT_TRUE(bridge->Answer(kPermission, c.answer == GateCase::Answer::Granted));
    engine.RunFrames(1);
  }
  // Expected after a denial too: the flag says that the question is settled, not that the player
  // agreed. The denied row differs in having no channel and no reminders.
  EXPECT_TRUE(PlayerPrefsSave::IsAcceptNotiAndroid13());
  EXPECT_EQ(notifications->Calls().Count("RegisterChannel"), c.channelRegistered ? 1u : 0u);
  EXPECT_EQ(notifications->Schedule().scheduled.size(), c.reminders);
}

// 12.5 parses and lies below 13, so it behaves like 12: no question, but a channel. The texts that
// do not parse end up with the same results as release 7.
INSTANTIATE_TEST_SUITE_P(
    Releases, NotificationGateTest,
    ::testing::Values(GateCase{"Android12", "12", false, GateCase::Answer::None, false, true, 21},
                      GateCase{"Android13Granted", "13", true, GateCase::Answer::None, false, true, 21},
                      GateCase{"Android14AskedGranted", "14", false, GateCase::Answer::Granted, true, true, 21},
                      GateCase{"Android13AskedDenied", "13", false, GateCase::Answer::Denied, true, false, 0},
                      GateCase{"DecimalRelease", "12.5", false, GateCase::Answer::None, false, true, 21},
                      // Three-part releases do not parse: version 0, no question, no channel.
                      GateCase{"ThreePartRelease", "8.1.0", false, GateCase::Answer::None, false, false, 21},
                      GateCase{"Android7", "7", false, GateCase::Answer::None, false, false, 21},
                      GateCase{"Garbage", "Tiramisu", false, GateCase::Answer::None, false, false, 21},
                      GateCase{"Empty", "", false, GateCase::Answer::None, false, false, 21}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// At 09:30 the 08:00 slot has passed and starts tomorrow, while 12:00 and 20:00 still start today.
// The schedule is ordered day by day with the three slots in fixed order, so the first entry fires
// later than the two after it.
TEST_F(NotificationHelperTest, TwentyOneRemindersFromAHalfPastNineLaunch) {
  bridge->SetBuildVersion(31, "12");
  Launch();
  const auto& scheduled = notifications->Schedule().scheduled;
  ASSERT_EQ(scheduled.size(), 21u);
  struct Slot {
    const char* title;
    const char* body;
    const char* firstFire;
  };
  const Slot slots[3] = {
      {"Good Morning!", "Start your morning with lots of energy with Fizzmug!", "2026-03-11T08:00:00"},
      {"Joy n Friends!", "Exciting afternoon with loved ones, chillllllllllll !!!", "2026-03-10T12:00:00"},
      {"Chill in night!", "Fizzmug chills with great drinks that you mix yourself!", "2026-03-10T20:00:00"},
  };
  // The remainder picks the slot and the quotient the day. Reminder 20 is slot 2 on day 6, so it
  // fires six days after 2026-03-10T20:00:00, at 2026-03-16T20:00:00.
  for (size_t i = 0; i < scheduled.size(); ++i) {
    const Slot& slot = slots[i % 3];
    const auto& e = scheduled[i];
    SCOPED_TRACE("reminder " + std::to_string(i));
    EXPECT_EQ(e.channel, "notify_daily_reminder");
    EXPECT_EQ(e.notification.title, slot.title);
    EXPECT_EQ(e.notification.text, slot.body);
    EXPECT_EQ(e.notification.smallIcon, "icon");
    EXPECT_EQ(e.notification.largeIcon, "logo");
    const LocalDateTime first = *LocalDateTime::ParseIso(slot.firstFire);
    EXPECT_EQ(e.notification.fireTime.ToIsoString(),
              first.AddSeconds(86400 * static_cast<int64_t>(i / 3)).ToIsoString());
  }
  // The channel registered must carry the same id that the reminders were sent to.
  const auto channel = notifications->Calls().Last("RegisterChannel");
  ASSERT_TRUE(channel.has_value());
  EXPECT_EQ(channel->args[0], "notify_daily_reminder");
}

// The first fire time of each slot, by launch moment.
struct FirstFireCase {
  LocalDateTime launch;
  // In schedule order, not by time: in the New Year row the evening slot still fires on 31
  // December but stands third, after two times in January.
  std::vector<std::string> firstThree;
  // One short of 21 when the launch falls exactly on a slot, because that day's reminder is
  // dropped and not moved to a later day.
  size_t count;
};

// Launching at 07:59:59 keeps the morning reminder one second ahead. At 08:00:00 it is lost, so
// the list opens with noon and the next morning comes third.
TEST_F(NotificationHelperTest, EachSlotFiresAtItsNextOccurrence) {
  const FirstFireCase cases[] = {
      // The morning slot at exactly 08:00:00 is not in the future: skipped.
      {At(2026, 3, 10, 8, 0, 0), {"2026-03-10T12:00:00", "2026-03-10T20:00:00", "2026-03-11T08:00:00"}, 20},
      {At(2026, 3, 10, 7, 59, 59), {"2026-03-10T08:00:00", "2026-03-10T12:00:00", "2026-03-10T20:00:00"}, 21},
      {At(2026, 3, 10, 23, 0), {"2026-03-11T08:00:00", "2026-03-11T12:00:00", "2026-03-11T20:00:00"}, 21},
      // Across the end of February.
      {At(2026, 2, 28, 21, 15), {"2026-03-01T08:00:00", "2026-03-01T12:00:00", "2026-03-01T20:00:00"}, 21},
      // Across the end of the year.
      {At(2026, 12, 31, 12, 30), {"2027-01-01T08:00:00", "2027-01-01T12:00:00", "2026-12-31T20:00:00"}, 21},
  };
  bridge->SetBuildVersion(31, "12");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.launch.ToIsoString());
    clock->Set(c.launch);
    notifications->Calls().Clear();
    NotificationHelper probe;  // a detached helper, only to call the scheduling directly
    // Set by hand because the launch path, which leaves it true, is not run for this probe.
    probe.checkInit = true;
    probe.Schedule_Daily_Reminder();
    const auto times = FireTimes();
    ASSERT_EQ(times.size(), c.count);
    EXPECT_EQ(std::vector<std::string>(times.begin(), times.begin() + 3), c.firstThree);
    // Cancelling first is what keeps the counts right across the loop: without it the second case
    // would find its 21 reminders on top of the 20 from the first.
    EXPECT_EQ(notifications->Calls().Names().front(), "CancelAllScheduledNotifications");
  }
}

// Plants an old reminder directly in the service, then checks both the order of the launch calls
// and that the planted entry is gone. The log is cleared after planting so that the first name
// belongs to the launch.
TEST_F(NotificationHelperTest, RenewalClearsTheTrayAndReplacesTheOldSchedule) {
  bridge->SetBuildVersion(31, "12");
  sdk::LocalNotification old;
  old.title = "stale";
  old.fireTime = At(2026, 3, 12, 10, 0);
  notifications->SendNotification(old, "notify_daily_reminder");
  notifications->Calls().Clear();
  Launch();
  const auto names = notifications->Calls().Names();
  ASSERT_GE(names.size(), 3u);
  EXPECT_EQ(names[0], "CancelAllDisplayedNotifications");
  EXPECT_EQ(names[1], "RegisterChannel");
  EXPECT_EQ(names[2], "CancelAllScheduledNotifications");
  for (const auto& e : notifications->Schedule().scheduled) EXPECT_NE(e.notification.title, "stale");
  EXPECT_TRUE(helper->checkInit);
}

// The stored intent says that the app was opened from notification id. The launch then clears the
// tray but neither registers a channel nor cancels the schedule, so the one earlier entry stays.
// The gate opens all the same.
TEST_F(NotificationHelperTest, LaunchFromAReminderKeepsTheScheduleOfThePreviousLaunch) {
  bridge->SetBuildVersion(31, "12");
  sdk::LocalNotification earlier;
  earlier.title = "Good Morning!";
  earlier.fireTime = At(2026, 3, 11, 8, 0);
  const int id = notifications->SendNotification(earlier, "notify_daily_reminder");
  sdk::NotificationIntent intent;
  intent.id = id;
  notifications->SetLastNotificationIntent(intent);
  notifications->Calls().Clear();

  Launch();
  EXPECT_EQ(notifications->Calls().Names(), std::vector<std::string>{"CancelAllDisplayedNotifications"});
  EXPECT_EQ(notifications->Schedule().scheduled.size(), 1u);
  // The id is remembered as text. That memory is what lets the second call below renew the
  // schedule although the intent is still set.
  EXPECT_EQ(NotificationHelper::Handled_Ids(), std::vector<std::string>{std::to_string(id)});
  EXPECT_TRUE(PlayerPrefsSave::IsAcceptNotiAndroid13());

  // The same notification seen again in this process no longer holds the renewal back.
  helper->IntialNoti();
  EXPECT_EQ(notifications->Schedule().scheduled.size(), 21u);
}

// Only the word false, in any case, turns reminders off; other text such as "no", or an empty
// value, leaves them on. When off, the channel is not registered either.
TEST_F(NotificationHelperTest, StoredNotificationsFalseInAnyCaseTurnsTheRemindersOff) {
  bridge->SetBuildVersion(31, "12");
  const std::pair<const char*, size_t> cases[] = {{"FALSE", 0}, {"false", 0}, {"False", 0},
                                                  {"true", 21}, {"no", 21},   {"", 21}};
  for (const auto& [value, expected] : cases) {
    SCOPED_TRACE(value);
    engine.Store().SetString("notifications", value);
    // Empties what the previous row scheduled, so that each count belongs to its own row.
    notifications->CancelAllScheduledNotifications();
    notifications->Calls().Clear();
    NotificationHelper probe;
    probe.IntialNoti();
    EXPECT_EQ(notifications->Schedule().scheduled.size(), expected);
    EXPECT_EQ(notifications->Calls().Count("RegisterChannel"), expected ? 1u : 0u);
  }
}

// Pausing adds one entry to the 21, three hours after the moment of the pause: 14:05 gives 17:05.
// Resuming takes it out again and leaves the daily reminders alone.
TEST_F(NotificationHelperTest, WelcomeBackIsPendingOnlyWhileTheAppIsInTheBackground) {
  bridge->SetBuildVersion(31, "12");
  Launch();
  clock->Set(At(2026, 3, 10, 14, 5));
  engine.SetApplicationPaused(true);
  const auto& scheduled = notifications->Schedule().scheduled;
  ASSERT_EQ(scheduled.size(), 22u);
  const auto& back = scheduled.back();
  EXPECT_EQ(back.notification.title, "Welcome Back!");
  EXPECT_EQ(back.notification.text, "Fizzmug is ready to serve, waiting for you to enjoy!");
  EXPECT_EQ(back.notification.fireTime.ToIsoString(), "2026-03-10T17:05:00");
  EXPECT_EQ(back.channel, "notify_daily_reminder");
  // The helper keeps the id because resuming cancels by id, as the check after the resume shows.
  EXPECT_EQ(helper->_IdChannelOffline, back.notification.id);

  engine.SetApplicationPaused(false);
  EXPECT_EQ(notifications->Calls().Last("CancelScheduledNotification")->args[0], helper->_IdChannelOffline);
  EXPECT_EQ(notifications->Schedule().scheduled.size(), 21u);
  for (const auto& e : notifications->Schedule().scheduled) EXPECT_NE(e.notification.title, "Welcome Back!");
}

TEST_F(NotificationHelperTest, PauseBeforeTheRemindersAreSetUpDoesNothing) {
  bridge->SetBuildVersion(33, "13");
  Launch();  // waiting for the permission answer
  engine.SetApplicationPaused(true);
  engine.SetApplicationPaused(false);
  EXPECT_TRUE(notifications->Calls().Empty());
  // The date is far ahead of the clock, so the -1 comes from the missing set-up and not from a
  // time that has passed.
  EXPECT_EQ(helper->ScheduleNotification("t", "b", At(2027, 1, 1, 0)), -1);
}

// The limit is strict: a time equal to now is refused just like one a minute ago. A refusal
// returns -1 and never reaches the service, hence a single SendNotification for three attempts.
TEST_F(NotificationHelperTest, ADeliveryTimeThatIsNotInTheFutureIsNeverSent) {
  bridge->SetBuildVersion(31, "12");
  Launch();
  notifications->Calls().Clear();
  const LocalDateTime now = engine.Clock().Now();
  EXPECT_EQ(helper->ScheduleNotification("t", "b", now), -1);
  EXPECT_EQ(helper->ScheduleNotification("t", "b", now.AddSeconds(-60)), -1);
  EXPECT_GT(helper->ScheduleNotification("t", "b", now.AddSeconds(60)), 0);
  EXPECT_EQ(notifications->Calls().Count("SendNotification"), 1u);
}

// Each load of Home creates a helper. The first survives the second load, and the copy made by
// that load must remove itself without touching the shared gate flag.
TEST_F(NotificationHelperTest, TheFirstHelperOutlivesTheSceneAndALaterCopyLeavesTheGateAlone) {
  bridge->SetBuildVersion(31, "12");
  engine.Scenes().Register(
      "Home", [](Scene&) { GameObject::Create("NotificationHelper")->AddComponent<NotificationHelper>(); });
  ASSERT_TRUE(engine.LoadSceneNow("Home"));
  engine.RunFrames(1);
  NotificationHelper* first = NotificationHelper::Instance();
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->Owner()->SurvivesSceneLoads());
  // Must hold before the reload; otherwise the later check could not tell whether the copy had
  // closed the gate.
  ASSERT_TRUE(PlayerPrefsSave::IsAcceptNotiAndroid13());

  ASSERT_TRUE(engine.LoadSceneNow("Home"));
  engine.RunFrames(1);
  EXPECT_EQ(NotificationHelper::Instance(), first);
  EXPECT_TRUE(PlayerPrefsSave::IsAcceptNotiAndroid13()) << "the copy destroyed itself before closing the gate";
  int helpers = 0;
  engine.ForEachRoot(
      [&](const GameObject& root) { helpers += root.GetComponentsInChildren<NotificationHelper>().size(); });
  EXPECT_EQ(helpers, 1);
}

}  // namespace
