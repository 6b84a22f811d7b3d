/*
 * Takes the simulated consent service through its flow: update the consent info, show a form where
 * one is required, store the answer, allow ads. The update must succeed before a form can be
 * shown, and both calls answer through a callback while the engine runs frames, so the helpers
 * start a call and then step the engine until it answers. The fixture's engine keeps its files for
 * the whole test, so a second service installed in it finds what the first one stored.
 */
#include "platform/sdk/simulated_consent_service.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/sdk/sdk_services.h"

using namespace platform;
using namespace platform::sdk;

namespace {

ConsentRequestParameters GameRequest() {
  ConsentRequestParameters p;
  p.debug.geography = ConsentRequestParameters::DebugGeography::Eea;  // what the game sends
  return p;
}

class SimulatedConsentTest : public ::testing::Test {
 protected:
  // Installing again replaces the earlier service, so go on with the newest reference and not one
  // from a previous call.
  SimulatedConsentService& Install(SimulatedConsentService::Options options) {
    auto sim = std::make_unique<SimulatedConsentService>(engine, options);
    auto& ref = *sim;
    SdkServices::Of(engine).SetConsent(std::move(sim));
    return ref;
  }
  // Runs frames until `done` is set; returns the frames taken, -1 past the limit.
  int Await(const bool& done, int limit) {
    for (int frame = 1; frame <= limit; ++frame) {
      engine.RunFrames(1);
      if (done) return frame;
    }
    return -1;
  }
  // A fatal gtest check needs a function that returns void, so the error goes into updateError
  // instead of a return value. 600 frames are 10 s at 60 frames a second; a failed check leaves
  // only this helper, not the test.
  void Update(SimulatedConsentService& sim, ConsentRequestParameters request = GameRequest()) {
    bool done = false;
    sim.RequestConsentInfoUpdate(request, [&](std::optional<FormError> e) {
      done = true;
      updateError = e;
    });
    ASSERT_NE(Await(done, 600), -1);
  }
  // An empty result means either that the flow ended without an error or that no answer came
  // within 1200 frames; frames is -1 only in the second case.
  std::optional<FormError> ShowForm(SimulatedConsentService& sim, int& frames) {
    bool done = false;
    std::optional<FormError> error;
    sim.LoadAndShowConsentFormIfRequired([&](std::optional<FormError> e) {
      done = true;
      error = e;
    });
    frames = Await(done, 1200);
    return error;
  }

  Engine engine;
  std::optional<FormError> updateError;
};

SimulatedConsentService::Options Region(bool needs) {
  SimulatedConsentService::Options o;
  o.regionNeedsConsent = needs;
  return o;
}

}  // namespace

TEST_F(SimulatedConsentTest, AFormIsShownWhereNeededAndAnswersItselfHeadlessWhileTheGameIsFrozen) {
  auto& sim = Install(Region(true));
  EXPECT_EQ(sim.GetConsentStatus(), ConsentStatus::Unknown);
  Update(sim);
  EXPECT_FALSE(updateError);
  EXPECT_EQ(sim.GetConsentStatus(), ConsentStatus::Required);
  EXPECT_TRUE(sim.IsConsentFormAvailable());
  EXPECT_FALSE(sim.CanRequestAds());

  engine.GetTime().TimeScale(0);  // the loading screen freezes the game behind the form
  bool done = false;
  std::optional<FormError> error;
  sim.LoadAndShowConsentFormIfRequired([&](std::optional<FormError> e) {
    done = true;
    error = e;
  });
  engine.RunSeconds(0.5);
  auto form = SdkServices::Of(engine).ConsentForm();
  ASSERT_TRUE(form);
  // The countdown has moved although the time scale is 0. The tolerance of 0.02 s is a little over
  // one frame (1/60 is about 0.0167 s), and the 1.8 s left fit into the 2.0 s run below.
  EXPECT_NEAR(form->secondsUntilAutoAnswer, 1.8, 0.02);
  EXPECT_FALSE(done);
  engine.RunSeconds(2.0);
  EXPECT_TRUE(done);
  EXPECT_FALSE(error);
  EXPECT_FALSE(sim.Form());
  EXPECT_EQ(sim.GetConsentStatus(), ConsentStatus::Obtained);
  EXPECT_TRUE(sim.CanRequestAds());
  EXPECT_EQ(
      engine.Files().ReadText(SimulatedConsentService::kFileName).value_or("").find("accepted") != std::string::npos,
      true);
}

TEST_F(SimulatedConsentTest, ThePlayersAnswerDismissesTheFormAndIsRememberedNextLaunch) {
  auto options = Region(true);
  options.autoAnswer = false;
  {
    auto& sim = Install(options);
    Update(sim);
    bool done = false;
    sim.LoadAndShowConsentFormIfRequired([&](std::optional<FormError>) { done = true; });
    engine.RunSeconds(60);
    ASSERT_TRUE(sim.Form());
    // A negative countdown stands for no automatic answer, so after a minute the form is still up.
    EXPECT_LT(sim.Form()->secondsUntilAutoAnswer, 0) << "it waits for the player";
    EXPECT_TRUE(SdkServices::Of(engine).AnswerConsentForm(false));
    EXPECT_FALSE(sim.Decline()) << "no form is up any more";
    engine.RunFrames(1);
    EXPECT_TRUE(done);
    EXPECT_EQ(sim.GetConsentStatus(), ConsentStatus::Obtained) << "declining is an answer too";
    EXPECT_EQ(sim.StoredAnswer(), "declined");
  }
  // A later launch: same data folder, a new service.
  auto& again = Install(options);
  Update(again);
  EXPECT_EQ(again.GetConsentStatus(), ConsentStatus::Obtained);
  int frames = 0;
  EXPECT_FALSE(ShowForm(again, frames));
  EXPECT_EQ(frames, 1) << "no form: dismissed on the next frame";
}

TEST_F(SimulatedConsentTest, AMalformedStoredAnswerMeansAskingAgain) {
  // In turn: broken syntax, a root that is not an object, an answer that is not a string, and a
  // word that is not a known answer. Each must read as no answer, so the form is required again.
  for (const char* text : {"{not json", "[]", "{\"answer\": 3}", "{\"answer\": \"maybe\"}"}) {
    SCOPED_TRACE(text);
    engine.Files().WriteText(SimulatedConsentService::kFileName, text);
    auto& sim = Install(Region(true));
    EXPECT_EQ(sim.StoredAnswer(), "");
    Update(sim);
    EXPECT_EQ(sim.GetConsentStatus(), ConsentStatus::Required);
  }
}

TEST_F(SimulatedConsentTest, OutsideTheRegionNoFormIsNeeded) {
  auto& sim = Install(Region(false));
  Update(sim);  // the debug geography is ignored: not a test device
  EXPECT_EQ(sim.GetConsentStatus(), ConsentStatus::NotRequired);
  EXPECT_FALSE(sim.IsConsentFormAvailable());
  EXPECT_TRUE(sim.CanRequestAds());
  int frames = 0;
  EXPECT_FALSE(ShowForm(sim, frames));
  EXPECT_EQ(frames, 1);
  EXPECT_FALSE(sim.Form());
}

TEST_F(SimulatedConsentTest, OnATestDeviceTheDebugGeographyDecides) {
  using Geo = ConsentRequestParameters::DebugGeography;
  struct Case {
    bool region;
    Geo geo;
    ConsentStatus expected;
  };
  // The debug geography overrides the region both ways: Eea asks for consent where the region does
  // not, NotEea the reverse. Disabled leaves the decision to the region, here true, so the status
  // is Required.
  for (const Case& c :
       {Case{false, Geo::Eea, ConsentStatus::Required}, Case{true, Geo::NotEea, ConsentStatus::NotRequired},
        Case{true, Geo::Disabled, ConsentStatus::Required}}) {
    auto options = Region(c.region);
    options.testDevice = true;
    options.remember = false;
    auto& sim = Install(options);
    ConsentRequestParameters request;
    request.debug.geography = c.geo;
    Update(sim, request);
    EXPECT_EQ(sim.GetConsentStatus(), c.expected);
  }
}

TEST_F(SimulatedConsentTest, FailuresComeBackAsFormErrors) {
  {
    auto options = Region(true);
    options.failUpdate = true;
    auto& sim = Install(options);
    Update(sim);
    ASSERT_TRUE(updateError);
    EXPECT_EQ(updateError->code, FormError::kNetwork);
    int frames = 0;
    auto error = ShowForm(sim, frames);
    ASSERT_TRUE(error) << "no form before a successful update";
    EXPECT_EQ(error->code, FormError::kInvalidOperation);
  }
  {
    auto options = Region(true);
    options.failForm = true;
    auto& sim = Install(options);
    Update(sim);
    int frames = 0;
    auto error = ShowForm(sim, frames);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->code, FormError::kInternal);
    // A form that fails gives no answer, so consent stays open and ads stay blocked.
    EXPECT_EQ(sim.GetConsentStatus(), ConsentStatus::Required);
    EXPECT_FALSE(sim.CanRequestAds());
  }
}
