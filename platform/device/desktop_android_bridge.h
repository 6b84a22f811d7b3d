#pragma once
// The Android bridge on a desktop.
//
// Settings (section "android"):
//   build.sdk_int, build.release          what the build version reads
//   toast.short_seconds, toast.long_seconds
//   permissions.granted                   names authorised from the start
//   permissions.answers                   name -> "granted" | "denied" | "prompt"
//   permissions.default_answer            for names not listed
//   permissions.answer_delay_seconds      real time before an answer arrives
// "prompt" hands the question to the prompt set with SetPermissionPrompt
// (an on-screen dialog); without one it is logged and denied.
#include <memory>
#include <set>
#include <string>

#include "platform/device/android_bridge.h"
#include "platform/device/deferred_calls.h"

namespace platform {

class Engine;

class DesktopAndroidBridge final : public AndroidBridge {
 public:
  // Called with the permission and a function to call, once, with the
  // player's answer (at any later time; extra calls are ignored).
  using PermissionPrompt = std::function<void(const std::string& permission, std::function<void(bool granted)> answer)>;

  explicit DesktopAndroidBridge(Engine& engine);
  ~DesktopAndroidBridge() override;

  void ShowToast(const std::string& text, ToastLength length = ToastLength::Short) override;
  std::optional<ToastView> CurrentToast() const override { return toasts_.Current(); }
  int BuildVersionSdkInt() const override;
  std::string BuildVersionRelease() const override;
  bool HasPermission(const std::string& permission) const override { return granted_.count(permission) != 0; }
  void RequestPermission(const std::string& permission, PermissionCallbacks callbacks) override;

  void SetPermissionPrompt(PermissionPrompt prompt) { prompt_ = std::move(prompt); }

  void FrameBegin() override;

 private:
  void Deliver(const std::string& permission, bool granted, const PermissionCallbacks& callbacks);
  std::string AnswerFor(const std::string& permission) const;

  Engine& engine_;
  DeferredCalls deferred_;
  ToastQueue toasts_;
  std::set<std::string> granted_;
  PermissionPrompt prompt_;
  // Answers handed to a prompt check this before touching the bridge.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace platform
