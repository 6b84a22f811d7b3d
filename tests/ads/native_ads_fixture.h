/*
 * Puts fake mobile ads, mediation, analytics and attribution services into an engine, so the ad
 * code under test reaches them through SdkServices as it would reach real ones. The services own
 * the fakes and the fixture keeps plain pointers to them. A test builds slots, lets a fake loader
 * or ad emit a report, runs frames, and then reads the views and the call logs. Both the loader
 * tests and the tile tests derive from this fixture.
 */
#pragma once
// A test engine whose SDK slots hold fakes, with helpers to build native
// slots (a tile with its four views) and to read what the fakes were told.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ads/info_native.h"
#include "core/event_dispatcher.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/log/log.h"
#include "platform/render/sprite_registry.h"
#include "platform/sdk/fake_analytics.h"
#include "platform/sdk/fake_attribution.h"
#include "platform/sdk/fake_mediation_sdk.h"
#include "platform/sdk/fake_mobile_ads_sdk.h"
#include "platform/sdk/sdk_services.h"
#include "platform/ui/label.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/rect_transform.h"

namespace native_testing {

// Every log line, info included, while it lives.
class LogLines {
 public:
  LogLines() {
    // The sink holds this object's address, so the object must stay where it is for as long as the
    // sink is set.
    platform::Log::SetSink([this](platform::LogLevel, std::string_view line) { lines.emplace_back(line); });
  }
  // Takes the sink off before the vector dies; a later log line would otherwise be written into
  // freed memory.
  ~LogLines() { platform::Log::SetSink(nullptr); }
  // A copy's destructor would remove the sink while the first object is still collecting.
  LogLines(const LogLines&) = delete;
  LogLines& operator=(const LogLines&) = delete;
  // Counts lines, not occurrences: a line that holds the part twice adds one.
  size_t CountContaining(std::string_view part) const {
    size_t n = 0;
    for (const auto& l : lines)
      if (l.find(part) != std::string::npos) ++n;
    return n;
  }
  std::vector<std::string> lines;
};

class NativeAdsTest : public ::testing::Test {
 protected:
  NativeAdsTest() {
    auto& services = platform::sdk::SdkServices::Of(engine);
    auto mobile = std::make_unique<platform::sdk::FakeMobileAdsSdk>();
    mobile->SetName("test_mobile_ads");
    mobile->SetStarted(true);  // as the consent step leaves it; a test of the time before undoes this
    // The plain pointer is taken before the move, because the unique_ptr is empty afterwards. The
    // same order is kept for the other three fakes.
    ads = mobile.get();
    services.SetMobileAds(std::move(mobile));
    auto fakeMediation = std::make_unique<platform::sdk::FakeMediationSdk>();
    fakeMediation->SetName("test_mediation");
    mediation = fakeMediation.get();
    services.SetMediation(std::move(fakeMediation));
    auto a = std::make_unique<platform::sdk::FakeAnalytics>();
    analytics = a.get();
    services.SetAnalytics(std::move(a));
    auto t = std::make_unique<platform::sdk::FakeAttribution>();
    attribution = t.get();
    services.SetAttribution(std::move(t));
    sprites = engine.AddSystem(std::make_unique<platform::SpriteRegistry>());
    // The result is dropped; the call is made for its effect alone, before a test posts or listens
    // to events.
    EventDispatcher::Instance();
  }

  // A slot whose views are children of a fresh tile object named `name`.
  InfoNative Slot(const std::string& id, const std::string& name = "Tile") {
    InfoNative info;
    info.IdNative = id;
    platform::GameObject* tile = platform::GameObject::Create(name);
    tile->AddComponent<platform::ui::RectTransform>();
    auto view = [&](const char* part) { return platform::GameObject::Create(name + part, tile); };
    info.InfoNativeItem.ObjNativeAds = tile;
    info.InfoNativeItem.AdIcon = view("Icon")->AddComponent<platform::ui::RawImage>();
    info.InfoNativeItem.AdChoice = view("Choice")->AddComponent<platform::ui::RawImage>();
    info.InfoNativeItem.BodyText = view("Body")->AddComponent<platform::ui::Label>();
    info.InfoNativeItem.AdCallToAction = view("Action")->AddComponent<platform::ui::Label>();
    return info;
  }

  // The loaders made for one ad-unit id, oldest first.
  std::vector<std::shared_ptr<platform::sdk::FakeNativeAdLoader>> LoadersFor(const std::string& id) const {
    std::vector<std::shared_ptr<platform::sdk::FakeNativeAdLoader>> out;
    for (const auto& l : ads->Loaders())
      if (l->AdUnitId() == id) out.push_back(l);
    return out;
  }

  // The texts follow from `body`, so "Fresh" gives the action "Get Fresh". Both pictures carry a
  // name and no pixels; a test that wants to see the icon registers a sprite under that name
  // first.
  std::shared_ptr<platform::sdk::FakeNativeAd> MakeAd(const std::string& body) {
    auto ad = ads->MakeNativeAd();
    ad->body = body;
    ad->callToAction = "Get " + body;
    ad->icon = {"native_icon_lemon", 0, 0, {}};
    ad->adChoices = {"ad_choices", 0, 0, {}};
    return ad;
  }

  static platform::sdk::ResponseInfo::Adapter Adapter(const std::string& id, const std::string& name) {
    platform::sdk::ResponseInfo::Adapter adapter;
    adapter.adSourceId = id;
    adapter.adSourceName = name;
    return adapter;
  }

  // The "ad_impression" events the analytics service got.
  std::vector<platform::sdk::CallLog::Call> Impressions() const {
    std::vector<platform::sdk::CallLog::Call> out;
    // The first argument of a logged call is the event's name and the second its list of
    // parameters.
    for (const auto& c : analytics->Calls().Find("LogEvent"))
      if (c.args[0] == "ad_impression") out.push_back(c);
    return out;
  }

  platform::Engine engine;
  // These pointers do not own anything. They stay valid while the engine's services hold the
  // fakes, so a test must not replace a service and go on using its pointer.
  platform::sdk::FakeMobileAdsSdk* ads = nullptr;
  platform::sdk::FakeMediationSdk* mediation = nullptr;
  platform::sdk::FakeAnalytics* analytics = nullptr;
  platform::sdk::FakeAttribution* attribution = nullptr;
  platform::SpriteRegistry* sprites = nullptr;
};

}  // namespace native_testing
