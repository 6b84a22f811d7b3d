#pragma once
// An app-open ad for tests. Its calls go to the call log of the fake SDK that
// made it ("AppOpenAd.Show", "AppOpenAd.Destroy"); reports come when the test
// emits them: ad->Reports().dismissed.Emit();
#include <memory>

#include "platform/sdk/app_open_ad.h"
#include "platform/sdk/call_log.h"

namespace platform::sdk {

class FakeAppOpenAd final : public AppOpenAd {
 public:
  FakeAppOpenAd(std::weak_ptr<CallLog> calls, ResponseInfo info) : calls_(std::move(calls)), info_(std::move(info)) {}

  void Show() override { Record("AppOpenAd.Show"); }
  void Destroy() override {
    Record("AppOpenAd.Destroy");
    destroyed_ = true;
  }
  bool IsDestroyed() const override { return destroyed_; }
  ResponseInfo GetResponseInfo() const override { return info_; }
  void SetResponseInfo(ResponseInfo info) { info_ = std::move(info); }

 private:
  void Record(const char* name) {
    if (auto log = calls_.lock()) log->Record(name);
  }
  std::weak_ptr<CallLog> calls_;
  ResponseInfo info_;
  bool destroyed_ = false;
};

}  // namespace platform::sdk
