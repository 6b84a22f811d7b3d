#pragma once
// The mobile-ads SDK: app-open ads and native ads (its consent service is
// ConsentService).
//
// Rules:
// - Completions and reports arrive later, on the main thread, during a frame;
//   never inside the call that asked for them.
// - LoadAppOpenAd completes exactly once: with an ad and no error, or with no
//   ad and an error.
// - The SDK is started when Initialize has completed. Until then it serves
//   no ad: an app-open or native request made before is refused (completes
//   or reports with AdError::kNotStarted) and counted. The game starts the
//   SDK only once the consent step allows it, so a request before the start
//   is a request before consent.
// - Name() is the fixed word the game reports as "ad_platform".
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/object.h"
#include "platform/sdk/report.h"
#include "platform/sdk/sdk_backend.h"

namespace platform {
class GameObject;
}

namespace platform::sdk {

// Why a mobile-ads load or show failed.
struct AdError {
  int code = 0;
  std::string message;
  std::string domain;

  // Codes the simulated backend sends (a real SDK has its own list).
  static constexpr int kInternal = 0;
  static constexpr int kInvalidRequest = 1;
  static constexpr int kNoFill = 3;
  static constexpr int kNotStarted = 4;  // asked for before Initialize completed
  static constexpr int kAlreadyShown = 10;
  static constexpr int kDestroyed = 11;
  static constexpr int kAnotherAdShowing = 12;

  std::string Describe() const { return domain + " " + std::to_string(code) + ": " + message; }
};

// A mobile-ads request; the game always sends the default one.
struct AdRequest {
  std::vector<std::string> keywords;
};

// The money one mobile-ads impression earned, in millionths of a currency unit.
struct AdValue {
  enum class Precision { Unknown, Estimated, PublisherProvided, Precise };

  int64_t valueMicros = 0;
  std::string currencyCode;  // ISO 4217, e.g. "USD"
  Precision precision = Precision::Unknown;
};

inline const char* ToString(AdValue::Precision p) {
  switch (p) {
    case AdValue::Precision::Unknown: return "unknown";
    case AdValue::Precision::Estimated: return "estimated";
    case AdValue::Precision::PublisherProvided: return "publisher_provided";
    case AdValue::Precision::Precise: return "precise";
  }
  return "unknown";
}

// Where a loaded mobile ad came from: the response and the adapter (ad source)
// that filled it. The game reports the ad source's name and id with revenue.
struct ResponseInfo {
  struct Adapter {
    std::string adSourceId;
    std::string adSourceName;
    std::string adSourceInstanceId;
    std::string adSourceInstanceName;
    std::string adapterClassName;
    int64_t latencyMillis = 0;
  };

  std::string responseId;
  std::string mediationAdapterClassName;
  std::optional<Adapter> loadedAdapter;

  // One line for the debug log.
  std::string Describe() const {
    std::string text = "response " + responseId + " via " + mediationAdapterClassName;
    if (loadedAdapter) text += ", ad source " + loadedAdapter->adSourceName + " (" + loadedAdapter->adSourceId + ")";
    return text;
  }
};

// What the mobile-ads SDK reports when it has started: each adapter and
// whether it is ready.
struct MobileAdsInitStatus {
  std::map<std::string, bool> adapters;
};

// The reports of one full-screen mobile ad (the app-open ad). Order while it
// is shown: opened -> impression -> paid -> (clicked)* -> dismissed, or
// failedToShow instead of all of them.
struct FullScreenAdReports {
  Report<> opened;
  Report<const AdError&> failedToShow;
  Report<> dismissed;
  Report<> impression;
  Report<> clicked;
  Report<const AdValue&> paid;
};

// A loaded app-open ad. The game and the SDK share it (std::shared_ptr): the
// SDK keeps it alive while it is on screen, so a report handler may drop the
// ad it is being told about.
//
// An ad is shown at most once; Show on a shown or destroyed ad reports
// failedToShow. Destroy releases it; it sends nothing afterwards.
class AppOpenAd {
 public:
  virtual ~AppOpenAd() = default;
  virtual void Show() = 0;
  virtual void Destroy() = 0;
  virtual bool IsDestroyed() const = 0;
  virtual ResponseInfo GetResponseInfo() const = 0;
  FullScreenAdReports& Reports() { return reports_; }

 protected:
  FullScreenAdReports reports_;
};

// An image of a native ad (icon, AdChoices logo): a sprite name the content
// can draw, and the pixels when the network sent any (RGBA8, may be empty).
struct NativeAdImage {
  std::string name;
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;
};

// A loaded native ad: the parts the game draws itself, and the registration
// of the scene objects that show them (the SDK measures impressions and
// clicks on those). Shared between the game and the SDK like AppOpenAd.
//
// Each Register* returns false when the SDK refuses the object (empty or
// destroyed handle, an object already registered for another asset, a
// destroyed ad). The paid report comes once, after the first accepted
// registration (the ad is on screen).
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

// Loads native ads for one ad-unit id. The SDK keeps a loader alive while one
// of its loads is in flight, so the game may drop it right after LoadAd; the
// reports still come. Each LoadAd ends in exactly one report.
class NativeAdLoader {
 public:
  struct Reports {
    Report<const std::shared_ptr<NativeAd>&> nativeAdLoaded;
    Report<const AdError&> failedToLoad;
  };

  virtual ~NativeAdLoader() = default;
  virtual const std::string& AdUnitId() const = 0;
  virtual void LoadAd(const AdRequest& request) = 0;
  Reports& GetReports() { return reports_; }

 protected:
  Reports reports_;
};

class MobileAdsSdk : public SdkBackend {
 public:
  using InitDone = std::function<void(const MobileAdsInitStatus&)>;
  using AppOpenLoaded = std::function<void(std::shared_ptr<AppOpenAd> ad, std::optional<AdError> error)>;

  virtual std::string Name() const = 0;
  virtual void Initialize(InitDone done) = 0;
  // Initialize has completed.
  virtual bool Started() const = 0;
  // App-open and native requests made before the start (tests, state dumps).
  virtual size_t RequestsBeforeStart() const = 0;
  virtual void LoadAppOpenAd(const std::string& adUnitId, const AdRequest& request, AppOpenLoaded done) = 0;
  // A loader restricted to native ads.
  virtual std::shared_ptr<NativeAdLoader> CreateNativeAdLoader(const std::string& adUnitId) = 0;
};

}  // namespace platform::sdk
