/*
 * Holds each permission request until a test answers it, then moves it into a deferred call that
 * updates the granted list and runs the matching callback. Toasts go both to a permanent record
 * and to the timed queue. FrameBegin advances the toast timers and runs the deferred calls, so a
 * test must keep calling it.
 */
#include "platform/device/fake_android_bridge.h"

#include <algorithm>

#include "platform/core/engine.h"

namespace platform {

FakeAndroidBridge::FakeAndroidBridge(Engine& engine) : engine_(engine), deferred_(engine.GetTime()) {}

void FakeAndroidBridge::ShowToast(const std::string& text, ToastLength length) {
  shown_.push_back(text);
  toasts_.Show(text, length == ToastLength::Long ? 3.5f : 2.0f);
}

bool FakeAndroidBridge::HasPermission(const std::string& permission) const {
  return std::find(granted_.begin(), granted_.end(), permission) != granted_.end();
}

void FakeAndroidBridge::SetPermission(const std::string& permission, bool granted) {
  // Erasing first keeps a name in the list at most once, so one revoke undoes any number of
  // grants.
  std::erase(granted_, permission);
  if (granted) granted_.push_back(permission);
}

void FakeAndroidBridge::RequestPermission(const std::string& permission, PermissionCallbacks callbacks) {
  requests_.push_back({permission, std::move(callbacks)});
}

std::vector<std::string> FakeAndroidBridge::PendingRequests() const {
  std::vector<std::string> names;
  for (const auto& r : requests_) names.push_back(r.permission);
  return names;
}

bool FakeAndroidBridge::Answer(const std::string& permission, bool granted) {
  auto it =
      std::find_if(requests_.begin(), requests_.end(), [&](const Request& r) { return r.permission == permission; });
  if (it == requests_.end()) return false;
  Request request = std::move(*it);
  requests_.erase(it);
  deferred_.Post(0, [this, granted, request = std::move(request)] {
    // A denial keeps a permission already held, though the denied callback still runs. The list
    // changes first, so the callback sees the new state.
    SetPermission(request.permission, granted || HasPermission(request.permission));
    const auto& answer = granted ? request.callbacks.granted : request.callbacks.denied;
    if (answer) answer(request.permission);
  });
  return true;
}

void FakeAndroidBridge::FrameBegin() {
  toasts_.Update(engine_.GetTime().UnscaledDeltaTime());
  deferred_.Run();
}

}  // namespace platform
