#pragma once
// The bridge to the Android classes the game uses: toasts, the build version
// and runtime permissions. Desktop: DesktopAndroidBridge (toasts drawn by our
// UI, answers from settings or an on-screen prompt); tests: FakeAndroidBridge.
//
// Permission answers always arrive on the main thread on a later frame than
// the request, never inside RequestPermission.
#include <functional>
#include <optional>
#include <string>

#include "platform/core/system.h"
#include "platform/device/toast_queue.h"

namespace platform {

enum class ToastLength { Short, Long };

// Each gets the permission's name; either may be empty.
struct PermissionCallbacks {
  std::function<void(const std::string&)> granted;
  std::function<void(const std::string&)> denied;
};

class AndroidBridge : public System {
 public:
  // The current engine's bridge, or nullptr.
  static AndroidBridge* Find();

  virtual void ShowToast(const std::string& text, ToastLength length = ToastLength::Short) = 0;
  // The toast on screen now, for the overlay.
  virtual std::optional<ToastView> CurrentToast() const = 0;

  // android.os.Build.VERSION.SDK_INT and .RELEASE (e.g. 33 and "13").
  virtual int BuildVersionSdkInt() const = 0;
  virtual std::string BuildVersionRelease() const = 0;

  virtual bool HasPermission(const std::string& permission) const = 0;
  virtual void RequestPermission(const std::string& permission, PermissionCallbacks callbacks) = 0;
};

}  // namespace platform
