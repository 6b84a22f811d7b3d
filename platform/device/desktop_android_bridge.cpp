#include "platform/device/desktop_android_bridge.h"

#include "platform/core/engine.h"
#include "platform/log/log.h"
#include "platform/settings/settings.h"

namespace platform {

DesktopAndroidBridge::DesktopAndroidBridge(Engine& engine) : engine_(engine), deferred_(engine.GetTime()) {
  Settings& settings = Settings::Of(engine);
  settings.RegisterDefaults("android", {
                                           {"build", {{"sdk_int", 33}, {"release", "13"}}},
                                           {"toast", {{"short_seconds", 2.0}, {"long_seconds", 3.5}}},
                                           {"permissions",
                                            {{"granted", nlohmann::json::array()},
                                             {"answers", nlohmann::json::object()},
                                             {"default_answer", "granted"},
                                             {"answer_delay_seconds", 0.3}}},
                                       });
  const nlohmann::json granted = settings.GetValue("android.permissions.granted");
  if (granted.is_array()) {
    for (const auto& name : granted)
      if (name.is_string()) granted_.insert(name.get<std::string>());
  } else {
    Log::Warn("android: settings 'android.permissions.granted' is not a list; no permission starts granted");
  }
}

// Prompt answers may arrive after the bridge is gone. They hold a weak pointer to this flag, and
// clearing it also turns away an answer that comes while the members are being destroyed.
DesktopAndroidBridge::~DesktopAndroidBridge() { *alive_ = false; }

void DesktopAndroidBridge::ShowToast(const std::string& text, ToastLength length) {
  const Settings& settings = Settings::Of(engine_);
  const float seconds = length == ToastLength::Long ? settings.GetFloat("android.toast.long_seconds", 3.5f)
                                                    : settings.GetFloat("android.toast.short_seconds", 2.0f);
  toasts_.Show(text, seconds);
}

int DesktopAndroidBridge::BuildVersionSdkInt() const {
  return Settings::Of(engine_).GetInt("android.build.sdk_int", 33);
}

std::string DesktopAndroidBridge::BuildVersionRelease() const {
  return Settings::Of(engine_).GetString("android.build.release", "13");
}

std::string DesktopAndroidBridge::AnswerFor(const std::string& permission) const {
  const Settings& settings = Settings::Of(engine_);
  // Looked up as one key: permission names contain dots themselves.
  const nlohmann::json answers = settings.GetObject("android.permissions.answers");
  // A missing entry, or one that is not a string, falls through to the default answer.
  auto it = answers.find(permission);
  if (it != answers.end() && it->is_string()) return it->get<std::string>();
  return settings.GetString("android.permissions.default_answer", "granted");
}

void DesktopAndroidBridge::RequestPermission(const std::string& permission, PermissionCallbacks callbacks) {
  const double delay = Settings::Of(engine_).GetDouble("android.permissions.answer_delay_seconds", 0.3);
  if (HasPermission(permission)) {
    // Capturing this needs no alive check here, because the queue is a member and its calls go
    // away with the bridge.
    deferred_.Post(delay, [this, permission, callbacks] { Deliver(permission, true, callbacks); });
    return;
  }
  const std::string answer = AnswerFor(permission);
  Log::Info("android: permission ", permission, " requested; answer: ", answer);
  if (answer == "prompt" && prompt_) {
    // Shared by every copy of the callback, so only the first answer counts however often the
    // prompt calls back.
    auto answered = std::make_shared<bool>(false);
    std::weak_ptr<bool> alive = alive_;
    prompt_(permission, [this, alive, answered, permission, callbacks](bool granted) {
      auto live = alive.lock();
      if (!live || !*live || *answered) return;
      *answered = true;
      // Even an answer given at once arrives on a later frame.
      deferred_.Post(0, [this, permission, granted, callbacks] { Deliver(permission, granted, callbacks); });
    });
    return;
  }
  // "prompt" also gets here when no prompt is set, and like any unknown word it ends as a denial.
  if (answer != "granted" && answer != "denied") {
    Log::Warn("android: no way to answer '", answer, "' for ", permission, "; denied");
  }
  const bool granted = answer == "granted";
  deferred_.Post(delay, [this, permission, granted, callbacks] { Deliver(permission, granted, callbacks); });
}

void DesktopAndroidBridge::Deliver(const std::string& permission, bool granted, const PermissionCallbacks& callbacks) {
  if (granted) {
    // Stored before the callback runs, so the grant is already in place for whatever the callback
    // does. A denial is not stored.
    granted_.insert(permission);
    if (callbacks.granted) callbacks.granted(permission);
  } else if (callbacks.denied) {
    callbacks.denied(permission);
  }
}

void DesktopAndroidBridge::FrameBegin() {
  // Toasts advance before the answers run, so a toast shown by an answer's callback does not lose
  // this frame's time. Unscaled time keeps toasts moving while the game's time scale is 0.
  toasts_.Update(engine_.GetTime().UnscaledDeltaTime());
  deferred_.Run();
}

}  // namespace platform
