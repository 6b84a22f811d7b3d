#pragma once
// A loaded native ad: the parts the game draws itself, and the registration
// of the scene objects that show them (the SDK measures impressions and
// clicks on those). Shared between the game and the SDK like AppOpenAd.
//
// Each Register* returns false when the SDK refuses the object (empty or
// destroyed handle, an object already registered for another asset, a
// destroyed ad). The paid report comes once, after the first accepted
// registration (the ad is on screen).
#include "platform/core/object.h"
#include "platform/sdk/ad_value.h"
#include "platform/sdk/native_ad_image.h"
#include "platform/sdk/report.h"
#include "platform/sdk/response_info.h"

namespace platform {
class GameObject;
}

namespace platform::sdk {

class NativeAd {
 public:
  struct Reports {
    Report<const AdValue&> paid;
    Report<> impression;
    Report<> clicked;
  };

  virtual ~NativeAd() = default;
  virtual NativeAdImage GetIconTexture() const = 0;
  virtual NativeAdImage GetAdChoicesLogoTexture() const = 0;
  virtual std::string GetHeadlineText() const = 0;
  virtual std::string GetBodyText() const = 0;
  virtual std::string GetCallToActionText() const = 0;
  virtual std::string GetAdvertiserText() const = 0;

  virtual bool RegisterIconImageGameObject(Handle<GameObject> object) = 0;
  virtual bool RegisterAdChoicesLogoGameObject(Handle<GameObject> object) = 0;
  virtual bool RegisterAdvertiserTextGameObject(Handle<GameObject> object) = 0;
  virtual bool RegisterCallToActionGameObject(Handle<GameObject> object) = 0;

  virtual ResponseInfo GetResponseInfo() const = 0;
  virtual void Destroy() = 0;

  Reports& GetReports() { return reports_; }

 protected:
  Reports reports_;
};

}  // namespace platform::sdk
