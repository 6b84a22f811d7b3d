#pragma once
// A native ad for tests: its parts are plain fields the test fills in, each
// registration is recorded ("NativeAd.RegisterIconImageGameObject", [object
// name]) and accepted unless the test refuses that asset; reports come when
// the test emits them: ad->GetReports().paid.Emit(value);
#include <memory>
#include <set>
#include <string>

#include "platform/sdk/call_log.h"
#include "platform/sdk/native_ad.h"

namespace platform::sdk {

class FakeNativeAd final : public NativeAd {
 public:
  explicit FakeNativeAd(std::weak_ptr<CallLog> calls) : calls_(std::move(calls)) {}

  NativeAdImage GetIconTexture() const override { return icon; }
  NativeAdImage GetAdChoicesLogoTexture() const override { return adChoices; }
  std::string GetHeadlineText() const override { return headline; }
  std::string GetBodyText() const override { return body; }
  std::string GetCallToActionText() const override { return callToAction; }
  std::string GetAdvertiserText() const override { return advertiser; }

  bool RegisterIconImageGameObject(Handle<GameObject> o) override { return Register("RegisterIconImageGameObject", o); }
  bool RegisterAdChoicesLogoGameObject(Handle<GameObject> o) override {
    return Register("RegisterAdChoicesLogoGameObject", o);
  }
  bool RegisterAdvertiserTextGameObject(Handle<GameObject> o) override {
    return Register("RegisterAdvertiserTextGameObject", o);
  }
  bool RegisterCallToActionGameObject(Handle<GameObject> o) override {
    return Register("RegisterCallToActionGameObject", o);
  }

  ResponseInfo GetResponseInfo() const override { return responseInfo; }
  void Destroy() override {
    Record("NativeAd.Destroy", nlohmann::json::array());
    destroyed = true;
  }

  // Registrations by these method names answer false.
  void Refuse(const std::string& registerMethod) { refused_.insert(registerMethod); }

  NativeAdImage icon{"fake_icon", 0, 0, {}};
  NativeAdImage adChoices{"fake_ad_choices", 0, 0, {}};
  std::string headline = "Headline", body = "Body text", callToAction = "Install", advertiser = "Advertiser";
  ResponseInfo responseInfo;
  bool destroyed = false;

 private:
  bool Register(const std::string& method, Handle<GameObject> object);
  void Record(const std::string& name, nlohmann::json args) {
    if (auto log = calls_.lock()) log->Record(name, std::move(args));
  }
  std::weak_ptr<CallLog> calls_;
  std::set<std::string> refused_;
};

}  // namespace platform::sdk
