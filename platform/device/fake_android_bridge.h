#pragma once
// Test double of the Android bridge: the test sets the build version and the
// permissions, sees every toast and request, and answers requests itself.
// Answers are delivered in the FrameBegin after Answer(), like the phone's.
#include <string>
#include <vector>

#include "platform/device/android_bridge.h"
#include "platform/device/deferred_calls.h"

namespace platform {

class Engine;

class FakeAndroidBridge final : public AndroidBridge {
 public:
  explicit FakeAndroidBridge(Engine& engine);

  void ShowToast(const std::string& text, ToastLength length = ToastLength::Short) override;
  std::optional<ToastView> CurrentToast() const override { return toasts_.Current(); }
  int BuildVersionSdkInt() const override { return sdkInt_; }
  std::string BuildVersionRelease() const override { return release_; }
  bool HasPermission(const std::string& permission) const override;
  void RequestPermission(const std::string& permission, PermissionCallbacks callbacks) override;

  void SetBuildVersion(int sdkInt, std::string release) {
    sdkInt_ = sdkInt;
    release_ = std::move(release);
  }
  void SetPermission(const std::string& permission, bool granted);
  const std::vector<std::string>& Toasts() const { return shown_; }
  // Requests not answered yet, oldest first.
  std::vector<std::string> PendingRequests() const;
  // Answers the oldest open request for `permission`; false when there is none.
  bool Answer(const std::string& permission, bool granted);

  void FrameBegin() override;

 private:
  struct Request {
    std::string permission;
    PermissionCallbacks callbacks;
  };
  Engine& engine_;
  DeferredCalls deferred_;
  ToastQueue toasts_;
  std::vector<std::string> shown_;
  std::vector<std::string> granted_;
  std::vector<Request> requests_;
  int sdkInt_ = 33;
  std::string release_ = "13";
};

}  // namespace platform
