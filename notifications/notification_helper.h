#pragma once
// The daily reminders and the notification-permission gate of the launch.
//
// Every launch starts with the gate PlayerPrefsSave::IsAcceptNotiAndroid13
// closed; this component opens it once the permission question is settled
// (at once where the Android version asks none), and the loading screen and
// the consent flow wait for it. Then the three daily reminders are renewed
// for the coming seven days, unless the app was opened from a notification
// not seen before in this process or the stored "notifications" value is
// "false" (any case). While the app is in the background a welcome-back
// notification is pending for three hours after the pause.
//
// The first NotificationHelper of the process keeps its object across scene
// loads, so the welcome-back notification follows the player into a drink;
// a copy brought along by a later home visit destroys its own object at
// once, before it touches the gate.
#include <string>
#include <vector>

#include "core/one_instance.h"
#include "platform/core/component.h"
#include "platform/core/local_clock.h"

namespace platform {
class Settings;
}

class NotificationHelper
    : public Scrips::GameManagement::OneInstance<NotificationHelper,
                                                 Scrips::GameManagement::InstanceRule::FirstSurvives> {
 public:
  static constexpr const char* kPermission = "android.permission.POST_NOTIFICATIONS";
  // The persisted text that turns the reminders off when it reads "false".
  static constexpr const char* kNotificationsKey = "notifications";

  // Channel title and description are settings ("notifications.channelTitle",
  // "notifications.channelDescription"); this registers their defaults.
  static void RegisterSettingsDefaults(platform::Settings& settings);

  std::string _Channel_Id = "notify_daily_reminder";
  std::string _Icon_Small = "icon";
  std::string _Icon_Large = "logo";
  std::string _Channel_Title;
  std::string _Channel_Description;
  int _IdChannelOffline = 0;
  bool checkInit = false;
  // Ids, as decimal text, of the notifications that opened the app in this
  // run (core/run_state.h).
  static std::vector<std::string>& Handled_Ids();

  // The device's Android release as a number; 0 when it is missing or not a
  // plain decimal number (so "8.1.0" counts as 0).
  float GetVersionAndroid() const;
  void PermissionCallbacks_PermissionGranted(const std::string& permission);
  void PermissionCallbacks_PermissionDenied(const std::string& permission);
  void IntialNoti();
  void Setup_Notifications();
  void Initialize();
  void Schedule_Daily_Reminder();
  // The platform's id of the scheduled notification, or -1 when nothing was
  // scheduled (not initialised, or the time is not in the future).
  int ScheduleNotification(const std::string& title, const std::string& body,
                           const platform::LocalDateTime& deliveryTime);

  void Awake() override;
  void Start() override;
  void OnApplicationPause(bool paused) override;
};
