#pragma once
// A launch of the real "Home_halo" scene on the virtual clock, with every
// SDK and device layer replaced by its test double and the process-wide
// flags set as a fresh process has them.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/event_id.h"
#include "core/event_param.h"
#include "platform/core/engine.h"
#include "platform/core/local_clock.h"

namespace platform {
class FakeAndroidBridge;
class FakeNetworkStatus;
namespace sdk {
class FakeAnalytics;
class FakeAttribution;
class FakeConsentService;
class FakeLocalNotifications;
class FakeMediationSdk;
class FakeMobileAdsSdk;
}  // namespace sdk
}  // namespace platform

class LoadingManager;
class GDPRScript;
class RemoteConfigControl;

class LaunchTest : public ::testing::Test {
 protected:
  LaunchTest();

  // Builds "Home_halo" as the app's first scene would be.
  void Launch();
  // Loads "Home_halo" again (back from a drink).
  void ComeHome();
  // Frames until `done` holds; false after `seconds` of virtual time.
  bool RunUntil(const std::function<bool()>& done, double seconds = 20);
  // The consent step with no form needed and ads allowed.
  void PassConsent();

  LoadingManager* Overlay() const;
  GDPRScript* Consent() const;
  RemoteConfigControl& Remote() const;
  double Scaled() { return engine.GetTime().TimeSinceStart(); }
  double Real() { return engine.GetTime().RealTimeSinceStart(); }
  // Events posted on the bus since the test began, in order.
  std::vector<std::string> Posted() const;
  size_t CountPosted(const std::string& event) const;

  platform::Engine engine;
  platform::FakeAndroidBridge* bridge = nullptr;
  platform::FakeNetworkStatus* network = nullptr;
  platform::ManualLocalClock* clock = nullptr;
  platform::sdk::FakeConsentService* consent = nullptr;
  platform::sdk::FakeMobileAdsSdk* mobileAds = nullptr;
  platform::sdk::FakeMediationSdk* mediation = nullptr;
  platform::sdk::FakeAnalytics* analytics = nullptr;
  platform::sdk::FakeAttribution* attribution = nullptr;
  platform::sdk::FakeLocalNotifications* notifications = nullptr;

 private:
  void Record(EventID id, const char* name);
  std::vector<std::string> posted_;
};
