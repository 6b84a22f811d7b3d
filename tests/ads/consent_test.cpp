// The consent step: what it posts and whether the mobile-ads SDK starts, for
// every answer of the user-messaging service.
#include <gtest/gtest.h>

#include "ads/gdpr_script.h"
#include "content/native/native_content.h"
#include "core/player_prefs_save.h"
#include "platform/core/game_object.h"
#include "platform/sdk/fake_consent_service.h"
#include "platform/sdk/fake_mobile_ads_sdk.h"
#include "tests/support/launch_fixture.h"

using namespace platform;

namespace {

struct ConsentCase {
  const char* name;
  bool updateFails;
  bool objectActive;  // the component's object when the update returns
  bool formFails;
  bool canRequestAds;
  std::vector<std::string> posted;
  bool adsStarted;
  GDPRScript::Phase phase;
};

class ConsentTest : public LaunchTest, public ::testing::WithParamInterface<ConsentCase> {};

TEST_P(ConsentTest, PostsTheFormStateAndStartsTheAdsOnlyWhenAllowed) {
  const ConsentCase& c = GetParam();
  consent->SetCanRequestAds(c.canRequestAds);
  PlayerPrefsSave::IsAcceptNotiAndroid13(true);
  GameObject* o = GameObject::Create("GDPR");
  auto* script = o->AddComponent<GDPRScript>();
  engine.RunFrames(2);
  ASSERT_EQ(consent->Calls().Count("RequestConsentInfoUpdate"), 1u);
  EXPECT_EQ(script->CurrentPhase(), GDPRScript::Phase::Updating);
  engine.RunFrames(3);
  EXPECT_EQ(consent->Calls().Count("RequestConsentInfoUpdate"), 1u) << "once per component";

  if (!c.objectActive) o->SetActive(false);
  consent->CompleteInfoUpdate(c.updateFails ? std::optional(sdk::FormError{sdk::FormError::kNetwork, "offline"})
                                            : std::nullopt);
  if (consent->PendingForms() > 0)
    consent->CompleteForm(c.formFails ? std::optional(sdk::FormError{sdk::FormError::kInternal, "no form"})
                                      : std::nullopt);
  EXPECT_EQ(consent->PendingForms(), 0u);
  EXPECT_EQ(Posted(), c.posted);
  EXPECT_EQ(mobileAds->Calls().Count("Initialize"), c.adsStarted ? 1u : 0u);
  EXPECT_EQ(script->CurrentPhase(), c.phase);
  if (c.adsStarted) {
    mobileAds->CompleteInitialize();
    EXPECT_EQ(mobileAds->Calls().Count("LoadAppOpenAd"), 1u) << "the first app-open ad follows the start";
  }
}

const std::vector<std::string> kFormShown = {"OnShowGDPR:true", "OnShowGDPR:false", "OnRetryCheckInternet"};

INSTANTIATE_TEST_SUITE_P(
    Answers, ConsentTest,
    ::testing::Values(
        ConsentCase{"FormNotRequired", false, true, false, true, kFormShown, true, GDPRScript::Phase::AdsStarted},
        // Without consent information the ads start anyway, with no form.
        ConsentCase{
            "UpdateFails", true, true, false, true, {"OnRetryCheckInternet"}, true, GDPRScript::Phase::AdsStarted},
        ConsentCase{"ObjectInactive",
                    false,
                    false,
                    false,
                    true,
                    {"OnShowGDPR:false", "OnRetryCheckInternet"},
                    true,
                    GDPRScript::Phase::AdsStarted},
        // A failed form clears the freeze and keeps the mobile-ads SDK off for the launch.
        ConsentCase{"FormFails",
                    false,
                    true,
                    true,
                    true,
                    {"OnShowGDPR:true", "OnShowGDPR:false"},
                    false,
                    GDPRScript::Phase::NoAds},
        ConsentCase{"AdsNotAllowed",
                    false,
                    true,
                    false,
                    false,
                    {"OnShowGDPR:true", "OnShowGDPR:false"},
                    false,
                    GDPRScript::Phase::NoAds}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// The whole launch with the native tiles in place: no mobile ad of any kind
// is asked for while the consent step runs, none at all when it ends
// without allowing ads, and all of them once it has started the SDK.
struct LaunchConsentCase {
  const char* name;
  bool updateFails;
  bool formFails;
  bool canRequestAds;
  bool adsStart;
};

class ConsentBeforeAds : public LaunchTest, public ::testing::WithParamInterface<LaunchConsentCase> {};

TEST_P(ConsentBeforeAds, NoMobileAdIsAskedForBeforeTheConsentStepAllowsIt) {
  const LaunchConsentCase& c = GetParam();
  consent->SetCanRequestAds(c.canRequestAds);
  content::RegisterNativeAds(engine);
  Launch();
  ASSERT_TRUE(RunUntil([&] { return consent->PendingInfoUpdates() > 0; }));
  engine.RunSeconds(0.5);  // the consent information is still on its way
  consent->CompleteInfoUpdate(c.updateFails ? std::optional(sdk::FormError{sdk::FormError::kNetwork, "offline"})
                                            : std::nullopt);
  engine.RunSeconds(0.5);  // the form is up (game time frozen)
  const auto requests = [&] {
    return mobileAds->Calls().Count("CreateNativeAdLoader") + mobileAds->Calls().Count("NativeAdLoader.LoadAd") +
           mobileAds->Calls().Count("LoadAppOpenAd");
  };
  EXPECT_EQ(requests(), 0u);
  if (consent->PendingForms() > 0)
    consent->CompleteForm(c.formFails ? std::optional(sdk::FormError{sdk::FormError::kInternal, "no form"})
                                      : std::nullopt);
  engine.RunSeconds(0.5);
  EXPECT_EQ(requests(), 0u) << "nothing before the SDK reports its start";
  EXPECT_EQ(mobileAds->CompleteInitialize(), c.adsStart);
  engine.RunSeconds(20);  // the whole loading sequence
  EXPECT_EQ(mobileAds->RequestsBeforeStart(), 0u);
  EXPECT_EQ(mobileAds->Calls().Count("NativeAdLoader.LoadAd"), c.adsStart ? 3u : 0u);
  EXPECT_EQ(mobileAds->Calls().Count("LoadAppOpenAd"), c.adsStart ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Answers, ConsentBeforeAds,
                         ::testing::Values(LaunchConsentCase{"FormPasses", false, false, true, true},
                                           // Without consent information the ads start, with no form.
                                           LaunchConsentCase{"UpdateFails", true, false, true, true},
                                           LaunchConsentCase{"FormFails", false, true, true, false},
                                           LaunchConsentCase{"AdsNotAllowed", false, false, false, false}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(LaunchTest, ConsentAnswersThatArriveAfterTheScreenHasGoneStillStartTheAds) {
  PlayerPrefsSave::IsAcceptNotiAndroid13(true);
  GameObject* o = GameObject::Create("GDPR");
  o->AddComponent<GDPRScript>();
  engine.RunFrames(2);
  GameObject::Destroy(o);
  engine.RunFrames(1);
  consent->CompleteInfoUpdate(std::nullopt);
  consent->CompleteForm(std::nullopt);
  EXPECT_EQ(Posted(), (std::vector<std::string>{"OnShowGDPR:false", "OnRetryCheckInternet"}));
  EXPECT_EQ(mobileAds->Calls().Count("Initialize"), 1u);
}

}  // namespace
