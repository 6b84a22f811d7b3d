// The consent step: what it posts and whether the mobile-ads SDK starts, for
// every answer of the user-messaging service.
#include "ads/gdpr_script.h"

#include <gtest/gtest.h>

#include "core/player_prefs_save.h"
#include "platform/core/game_object.h"
#include "platform/sdk/fake_consent_service.h"
#include "platform/sdk/fake_mobile_ads_sdk.h"
#include "tests/startup/launch_fixture.h"

using namespace platform;

namespace {

// One row of the table: how the consent service answers, then what the launch must show for it. In
// each row the ads start exactly when OnRetryCheckInternet is posted.
struct ConsentCase {
  const char* name;
  bool updateFails;
  bool objectActive;  // the component's object when the update returns
  bool formFails;
  bool canRequestAds;
  // Compared as a whole list, so the order counts and an extra post fails the test.
  std::vector<std::string> posted;
  bool adsStarted;
  GDPRScript::Phase phase;
};

class ConsentTest : public LaunchTest, public ::testing::WithParamInterface<ConsentCase> {};

TEST_P(ConsentTest, PostsTheFormStateAndStartsTheAdsOnlyWhenAllowed) {
  const ConsentCase& c = GetParam();
  consent->SetCanRequestAds(c.canRequestAds);
  // Set before the component is created, so the flag is already true when its first frames run.
  PlayerPrefsSave::IsAcceptNotiAndroid13(true);
  GameObject* o = GameObject::Create("GDPR");
  auto* script = o->AddComponent<GDPRScript>();
  engine.RunFrames(2);
  ASSERT_EQ(consent->Calls().Count("RequestConsentInfoUpdate"), 1u);
  EXPECT_EQ(script->CurrentPhase(), GDPRScript::Phase::Updating);
  // Three more frames with the answer still outstanding must not send a second request.
  engine.RunFrames(3);
  EXPECT_EQ(consent->Calls().Count("RequestConsentInfoUpdate"), 1u) << "once per component";

  // Switched off between the request and its answer, so the answer meets an inactive object. That
  // row expects OnShowGDPR:false with no true before it.
  if (!c.objectActive) o->SetActive(false);
  consent->CompleteInfoUpdate(c.updateFails ? std::optional(sdk::FormError{sdk::FormError::kNetwork, "offline"})
                                            : std::nullopt);
  // Whether a form is waiting depends on the row: after a failed update no form event is posted at
  // all.
  if (consent->PendingForms() > 0)
    consent->CompleteForm(c.formFails ? std::optional(sdk::FormError{sdk::FormError::kInternal, "no form"})
                                      : std::nullopt);
  EXPECT_EQ(consent->PendingForms(), 0u);
  EXPECT_EQ(Posted(), c.posted);
  // Zero matters as much as one: in FormFails the service allows ads, yet the SDK must stay off.
  EXPECT_EQ(mobileAds->Calls().Count("Initialize"), c.adsStarted ? 1u : 0u);
  EXPECT_EQ(script->CurrentPhase(), c.phase);
  if (c.adsStarted) {
    // The fake finishes its start only on this call, so the app-open ad is counted after it.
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
        ConsentCase{"UpdateFails", true, true, false, true, {"OnRetryCheckInternet"}, true,
                    GDPRScript::Phase::AdsStarted},
        ConsentCase{"ObjectInactive", false, false, false, true, {"OnShowGDPR:false", "OnRetryCheckInternet"}, true,
                    GDPRScript::Phase::AdsStarted},
        // A failed form clears the freeze and keeps the mobile-ads SDK off for the launch.
        ConsentCase{"FormFails", false, true, true, true, {"OnShowGDPR:true", "OnShowGDPR:false"}, false,
                    GDPRScript::Phase::NoAds},
        ConsentCase{"AdsNotAllowed", false, true, false, false, {"OnShowGDPR:true", "OnShowGDPR:false"}, false,
                    GDPRScript::Phase::NoAds}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LaunchTest, ConsentAnswersThatArriveAfterTheScreenHasGoneStillStartTheAds) {
  PlayerPrefsSave::IsAcceptNotiAndroid13(true);
  GameObject* o = GameObject::Create("GDPR");
  o->AddComponent<GDPRScript>();
  engine.RunFrames(2);
  // The object goes while the request is outstanding, and the next frame lets the destruction take
  // place. Both answers then arrive with the component gone, and the expected posts are those of
  // the ObjectInactive row.
  GameObject::Destroy(o);
  engine.RunFrames(1);
  consent->CompleteInfoUpdate(std::nullopt);
  consent->CompleteForm(std::nullopt);
  EXPECT_EQ(Posted(), (std::vector<std::string>{"OnShowGDPR:false", "OnRetryCheckInternet"}));
  EXPECT_EQ(mobileAds->Calls().Count("Initialize"), 1u);
}

}  // namespace
