/*
 * Settles the notification permission, then renews the pending reminders and keeps one more
 * notification for time spent in the background. Awake reads the channel texts, Start either asks
 * for the permission or goes straight on, and the answer arrives through the two
 * PermissionCallbacks methods. A grant leads through IntialNoti to Setup_Notifications, which
 * deals with the channel before the reminders are sent to it. The flag checkInit, set in
 * IntialNoti, guards the scheduling methods and the pause handling, so they do nothing until then.
 */
#include "notifications/notification_helper.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <exception>

#include "core/player_prefs_save.h"
#include "core/run_state.h"
#include "notifications/daily_reminders.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/device/android_bridge.h"
#include "platform/log/log.h"
#include "platform/sdk/sdk_services.h"
#include "platform/settings/settings.h"

namespace {

// These full names are the section and keys used in RegisterSettingsDefaults, joined by a dot;
// change both places together, or the lookup in Awake no longer meets the registered default.
constexpr const char* kTitleSetting = "notifications.channelTitle";
constexpr const char* kDescriptionSetting = "notifications.channelDescription";
constexpr const char* kDefaultTitle = "Daily reminders";
constexpr const char* kDefaultDescription = "A friendly nudge when a fresh drink is waiting";
constexpr int64_t kDaySeconds = 86400;

platform::sdk::LocalNotifications& Notifications() {
  return platform::sdk::SdkServices::Of(platform::Engine::Current()).Notifications();
}

platform::LocalDateTime Now() { return platform::Engine::Current().Clock().Now(); }

struct HandledIds {
  std::vector<std::string> ids;
};

std::string Lower(std::string text) {
  // std::tolower is undefined for negative values other than EOF, so each char goes through
  // unsigned char first.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

std::string Trim(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  // Blank text has to leave here: substr with npos as its start would throw std::out_of_range.
  if (first == std::string::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

}  // namespace

void NotificationHelper::RegisterSettingsDefaults(platform::Settings& settings) {
  settings.RegisterDefaults("notifications",
                            {{"channelTitle", kDefaultTitle}, {"channelDescription", kDefaultDescription}});
}

void NotificationHelper::Awake() {
  if (!ClaimInstance()) return;
  const platform::Settings& settings = platform::Settings::Current();
  _Channel_Title = settings.GetString(kTitleSetting, kDefaultTitle);
  _Channel_Description = settings.GetString(kDescriptionSetting, kDefaultDescription);
  // Every launch starts with the gate closed.
  PlayerPrefsSave::IsAcceptNotiAndroid13(false);
}

void NotificationHelper::Start() {
  platform::AndroidBridge* bridge = platform::AndroidBridge::Find();
  if (GetVersionAndroid() >= 13 && bridge && !bridge->HasPermission(kPermission)) {
    // The answer may come after this object is gone, so the callbacks hold a Handle and test it
    // instead of capturing this.
    platform::Handle<NotificationHelper> self(this);
    bridge->RequestPermission(kPermission, {
                                               [self](const std::string& p) {
                                                 if (self) self->PermissionCallbacks_PermissionGranted(p);
                                               },
                                               [self](const std::string& p) {
                                                 if (self) self->PermissionCallbacks_PermissionDenied(p);
                                               },
                                           });
    PlayerPrefsSave::IsAcceptNotiAndroid13(false);
    return;
  }
  PlayerPrefsSave::IsAcceptNotiAndroid13(true);
  IntialNoti();
}

float NotificationHelper::GetVersionAndroid() const {
  const platform::AndroidBridge* bridge = platform::AndroidBridge::Find();
  if (!bridge) return 0;
  const std::string release = Trim(bridge->BuildVersionRelease());
  float version = 0;
  const char* begin = release.data();
  const char* end = begin + release.size();
  // from_chars skips no leading whitespace, hence the Trim. It stops at the first character it
  // cannot use and still reports success, so ptr must have reached the end: "13" gives 13, while
  // "8.1.0" stops after 8.1 and is refused. It also accepts "inf" and "nan", which isfinite turns
  // away.
  auto [ptr, ec] = std::from_chars(begin, end, version);
  if (release.empty() || ec != std::errc() || ptr != end || !std::isfinite(version)) {
    platform::Log::Info("notifications: Android release '", release, "' is not a plain number; counted as 0");
    return 0;
  }
  return version;
}

void NotificationHelper::PermissionCallbacks_PermissionGranted(const std::string& permission) {
  platform::Log::Info("notifications: ", permission, " granted");
  PlayerPrefsSave::IsAcceptNotiAndroid13(true);
  IntialNoti();
}

std::vector<std::string>& NotificationHelper::Handled_Ids() {
  return Scrips::GameManagement::RunState::Get<HandledIds>().ids;
}

// Opens the gate as a grant does, because the gate stands for a settled question and not for
// consent. checkInit is left unset, so neither the reminders nor the welcome-back notification are
// scheduled.
void NotificationHelper::PermissionCallbacks_PermissionDenied(const std::string& permission) {
  platform::Log::Info("notifications: ", permission, " denied; no reminders in this launch");
  PlayerPrefsSave::IsAcceptNotiAndroid13(true);
}

void NotificationHelper::IntialNoti() {
  // Set before the early return below, so the welcome-back notification works even when the daily
  // schedule is left alone or turned off.
  checkInit = true;
  Notifications().CancelAllDisplayedNotifications();
  if (auto intent = Notifications().GetLastNotificationIntent()) {
    const std::string id = std::to_string(intent->id);
    std::vector<std::string>& handled = Handled_Ids();
    // An id already listed falls through to the renewal below, so an intent that is reported again
    // does not block it a second time.
    if (std::find(handled.begin(), handled.end(), id) == handled.end()) {
      // Opened from a reminder: the schedule it belongs to stays as it is.
      handled.push_back(id);
      platform::Log::Info("notifications: opened from notification ", id);
      return;
    }
  }
  const std::string value = platform::Engine::Current().Store().GetString(kNotificationsKey, "");
  if (Lower(value) != "false") Setup_Notifications();
}

void NotificationHelper::Setup_Notifications() {
  Initialize();
  platform::Log::Info("Setup Nortification");
  Schedule_Daily_Reminder();
}

void NotificationHelper::Initialize() {
  if (GetVersionAndroid() < 8) return;  // channels came with Android 8
  platform::sdk::NotificationChannel channel;
  channel.id = _Channel_Id;
  channel.name = _Channel_Title;
  channel.description = _Channel_Description;
  channel.importance = platform::sdk::NotificationImportance::Default;
  Notifications().RegisterChannel(channel);
}

void NotificationHelper::Schedule_Daily_Reminder() {
  if (!checkInit) return;
  // Clears the pending set first; the loop below sends up to 21 notifications (7 days times 3
  // reminders), which would otherwise pile up on those of an earlier launch.
  Notifications().CancelAllScheduledNotifications();
  const platform::LocalDateTime now = Now();
  for (int day = 0; day < kReminderDays; ++day) {
    for (const DailyReminder& reminder : kDailyReminders) {
      platform::LocalDateTime at = now;
      at.hour = reminder.hour;
      at.minute = 0;
      at.second = 0;
      // Renormalise through serial seconds so the derived fields are right.
      int64_t serial = at.ToSerialSeconds();
      // An hour already past today moves that reminder's whole row by one day. At 09:30 the 8
      // o'clock reminder runs from tomorrow to seven days ahead, while those at 12 and 20 run from
      // today to six days ahead.
      if (serial < now.ToSerialSeconds()) serial += kDaySeconds;
      serial += day * kDaySeconds;
      ScheduleNotification(reminder.title, reminder.body, platform::LocalDateTime::FromSerialSeconds(serial));
    }
  }
}

int NotificationHelper::ScheduleNotification(const std::string& title, const std::string& body,
                                             const platform::LocalDateTime& deliveryTime) {
  if (!checkInit || !(Now() < deliveryTime)) return -1;
  platform::Log::Info("Schedule notification: ", deliveryTime.ToIsoString());
  platform::sdk::LocalNotification notification;
  notification.title = title;
  notification.text = body;
  notification.smallIcon = _Icon_Small;
  notification.fireTime = deliveryTime;
  notification.largeIcon = _Icon_Large;
  return Notifications().SendNotification(notification, _Channel_Id);
}

void NotificationHelper::OnApplicationPause(bool paused) {
  if (!checkInit) return;
  // A failure here must never reach the engine's pause handling.
  try {
    // The id kept on pause is what the resume branch cancels, so a return within three hours takes
    // the notification back before it is due.
    if (paused) {
      _IdChannelOffline =
          ScheduleNotification(kWelcomeBackTitle, kWelcomeBackBody, Now().AddSeconds(kWelcomeBackDelaySeconds));
    } else {
      Notifications().CancelScheduledNotification(_IdChannelOffline);
    }
  } catch (const std::exception& e) {
    platform::Log::Warn("notifications: ", paused ? "pause" : "resume", " handling failed: ", e.what());
  } catch (...) {
    platform::Log::Warn("notifications: ", paused ? "pause" : "resume", " handling failed");
  }
}
