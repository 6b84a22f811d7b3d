/*
 * Builds an engine in which device, clock and SDK layers are test doubles, then lets a test launch
 * the home scene and step it frame by frame. The constructor does the wiring, and scene loading
 * waits for `Launch`, so a test can adjust the doubles in between. The doubles belong to the
 * engine or its services, and the fixture keeps raw pointers to steer them. Four dispatcher events
 * are copied into `posted_`, which `Posted` and `CountPosted` read back.
 */
#include "tests/support/launch_fixture.h"

#include <algorithm>
#include <memory>

#include "ads/gdpr_script.h"
#include "analytics/analytics_helper.h"
#include "analytics/remote_config_control.h"
#include "content/home/home_content.h"
#include "content/shell/services_content.h"
#include "core/event_dispatcher.h"
#include "core/util.h"
#include "platform/core/game_object.h"
#include "platform/device/fake_android_bridge.h"
#include "platform/device/fake_network_status.h"
#include "platform/sdk/fake_analytics.h"
#include "platform/sdk/fake_attribution.h"
#include "platform/sdk/fake_consent_service.h"
#include "platform/sdk/fake_local_notifications.h"
#include "platform/sdk/fake_mediation_sdk.h"
#include "platform/sdk/fake_mobile_ads_sdk.h"
#include "platform/sdk/fake_remote_config.h"
#include "platform/sdk/fake_social_sdk.h"
#include "platform/sdk/sdk_services.h"
#include "shell/loading_manager.h"

using namespace platform;

namespace {

// Hands a new double to `set`, which takes ownership. The returned pointer is borrowed, so it is
// good only while the receiver keeps the double.
template <class Fake, class Setter>
Fake* Install(Setter set) {
  auto fake = std::make_unique<Fake>();
  // Taken before the move, which leaves `fake` null.
  Fake* raw = fake.get();
  set(std::move(fake));
  return raw;
}

// First `T` found under the scene roots, or null when no root has one. The root walk has no early
// stop here, so the `!found` test keeps a later root from replacing the first match.
template <class T>
T* Find(Engine& engine) {
  T* found = nullptr;
  engine.ForEachRoot([&](const GameObject& root) {
    if (!found) found = root.GetComponentInChildren<T>(true);
  });
  return found;
}

}  // namespace

LaunchTest::LaunchTest() {
  bridge = engine.AddSystem(std::make_unique<FakeAndroidBridge>(engine));
  bridge->SetBuildVersion(31, "12");  // no permission question unless a test asks for one
  network = engine.AddSystem(std::make_unique<FakeNetworkStatus>());
  // The provider asks for the current status on each call, so a change a test makes to the network
  // double shows at the next check.
  Util::SetReachabilityProvider([] { return NetworkStatus::Current() != NetworkReachability::NotReachable; });
  // A fixed local start, 10 March 2026 at 09:30, keeps date-dependent results the same whatever
  // day the test runs. `clock` is read out before the engine takes ownership.
  auto manual = std::make_unique<ManualLocalClock>(LocalDateTime{2026, 3, 10, 9, 30, 0});
  clock = manual.get();
  engine.SetClock(std::move(manual));

  auto& sdk = sdk::SdkServices::Of(engine);
  consent = Install<sdk::FakeConsentService>([&](auto f) { sdk.SetConsent(std::move(f)); });
  consent->SetConsentStatus(sdk::ConsentStatus::NotRequired);
  mobileAds = Install<sdk::FakeMobileAdsSdk>([&](auto f) { sdk.SetMobileAds(std::move(f)); });
  mediation = Install<sdk::FakeMediationSdk>([&](auto f) { sdk.SetMediation(std::move(f)); });
  analytics = Install<sdk::FakeAnalytics>([&](auto f) { sdk.SetAnalytics(std::move(f)); });
  attribution = Install<sdk::FakeAttribution>([&](auto f) { sdk.SetAttribution(std::move(f)); });
  notifications = Install<sdk::FakeLocalNotifications>([&](auto f) { sdk.SetNotifications(std::move(f)); });
  // No member points at these last two doubles; they are installed only so that the services have
  // them.
  Install<sdk::FakeRemoteConfig>([&](auto f) { sdk.SetRemoteConfig(std::move(f)); });
  Install<sdk::FakeSocialSdk>([&](auto f) { sdk.SetSocial(std::move(f)); });

  content::RegisterHome(engine);
  content::RegisterServicesContent(engine);
  engine.Scenes().Register("GamePlay", [](Scene&) { GameObject::Create("GamePlayRoot"); });
  content::InstallGameServices(engine, /*headless=*/true);
  // Events are logged from the first frame on, as after a passed dependency check.
  AnalyticsHelper::DependencyStatus(sdk::DependencyStatus::Available);

  // Only events registered here reach `posted_`; to count another one, add it to this list first.
  Record(EventID::OnShowGDPR, "OnShowGDPR");
  Record(EventID::OnRetryCheckInternet, "OnRetryCheckInternet");
  Record(EventID::OnLoadSuccessAOA, "OnLoadSuccessAOA");
  Record(EventID::OnShowHomeScene, "OnShowHomeScene");
}

// Appends `name` to `posted_` at each post of `id`, with a bool parameter added as a suffix: true
// under "OnShowGDPR" is stored as "OnShowGDPR:true". The listener keeps the `name` pointer itself,
// so pass a string literal or something else that outlives it.
void LaunchTest::Record(EventID id, const char* name) {
  EventDispatcher::Instance().RegisterListener(id,
                                               EventHandler::Keyed(nullptr, name, [this, name](const EventParam& p) {
                                                 std::string text = name;
                                                 if (p.IsBool()) text += p.AsBool() ? ":true" : ":false";
                                                 posted_.push_back(text);
                                               }));
}

std::vector<std::string> LaunchTest::Posted() const { return posted_; }

// Matches the whole stored text, so a post recorded with ":true" is not counted under the bare
// name.
size_t LaunchTest::CountPosted(const std::string& event) const {
  return static_cast<size_t>(std::count(posted_.begin(), posted_.end(), event));
}

void LaunchTest::Launch() { ASSERT_TRUE(engine.LoadSceneNow("Home_halo")); }

// The asynchronous load needs a frame to take effect, so one is run before the active scene is
// checked. A failed ASSERT leaves only this helper, and the calling test goes on.
void LaunchTest::ComeHome() {
  ASSERT_TRUE(engine.Scenes().LoadSceneAsync("Home_halo"));
  engine.RunFrames(1);
  ASSERT_EQ(engine.ActiveSceneName(), "Home_halo");
}

bool LaunchTest::RunUntil(const std::function<bool()>& done, double seconds) {
  // At a target rate of 60, the default 20 seconds make 1200 frames. The product is cut to a whole
  // number, so a very short time can give no frames, and then `done` is only asked once.
  const int frames = static_cast<int>(seconds * engine.GetTime().TargetFrameRate());
  for (int i = 0; i < frames; ++i) {
    if (done()) return true;
    engine.RunFrames(1);
  }
  // The last frame may be the one that fulfils the condition, so it is asked once more.
  return done();
}

// Waits for the game to request the consent info, then answers both steps with no value. No frame
// runs between them, so completing the update must itself leave exactly one form pending.
void LaunchTest::PassConsent() {
  ASSERT_TRUE(RunUntil([&] { return consent->PendingInfoUpdates() > 0; }));
  consent->CompleteInfoUpdate(std::nullopt);
  ASSERT_EQ(consent->PendingForms(), 1u);
  consent->CompleteForm(std::nullopt);
}

LoadingManager* LaunchTest::Overlay() const { return Find<LoadingManager>(const_cast<Engine&>(engine)); }
GDPRScript* LaunchTest::Consent() const { return Find<GDPRScript>(const_cast<Engine&>(engine)); }
// Dereferences the instance directly, so call it only once the control exists.
RemoteConfigControl& LaunchTest::Remote() const { return *RemoteConfigControl::Instance(); }
