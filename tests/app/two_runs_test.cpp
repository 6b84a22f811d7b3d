// Two runs of the game in one process, one after the other and one inside
// the other: whatever the first run changes, the second starts as a fresh
// launch would, and the first finds its own state again.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ads/ad_notice_board.h"
#include "ads/ads_control.h"
#include "ads/app_open_ad_manager.h"
#include "analytics/analytics_helper.h"
#include "analytics/attribution_helper.h"
#include "core/event_dispatcher.h"
#include "core/game_random.h"
#include "core/util.h"
#include "notifications/notification_helper.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/render/particle_system.h"
#include "shell/audio_manager.h"
#include "shell/message_gate.h"
#include "shell/message_spawner.h"

namespace {

using Attribution = AttributionHelper::eventId;

// One piece of run state: how a run changes it, and how a fresh run sees it.
struct Probe {
  const char* name;
  // Must leave the state in a form that `fresh` rejects: ChangeAll asserts this for each probe, so
  // a change that shows no effect fails there and cannot pass unnoticed.
  std::function<void()> change;
  // Judges the run that is current at the moment of the call, which is why the tests can ask it
  // before, inside and after another run.
  std::function<bool()> fresh;
};

// Builds the table anew on each call. The lambdas capture nothing and go through static accessors,
// so a table carries no state from one run into the next.
std::vector<Probe> Probes() {
  return {
      {"first open", [] { Util::FirstOpen() = false; }, [] { return Util::FirstOpen(); }},
      {"ad counters",
       [] {
         // Four values that all differ from 0. The fresh check wants every one back at 0, so a
         // single counter kept from an earlier run fails it.
         Util::CountShowInter() = 4;
         Util::CountShowReward() = 2;
         Util::CountShowBanner() = 9;
         Util::timeLastShowAds() = 1234;
       },
       [] {
         return Util::CountShowInter() == 0 && Util::CountShowReward() == 0 && Util::CountShowBanner() == 0 &&
                Util::timeLastShowAds() == 0;
       }},
      {"reachability", [] { Util::SetReachabilityProvider([] { return false; }); },
       [] { return Util::isInternetConection(); }},
      {"ad gates",
       [] {
         // Both gates are opened here, and a fresh run must have both closed; one left open is
         // enough to fail.
         AdsControl::IsCanShowAdsInterReward() = true;
         AdsControl::IsCanShowResume() = true;
       },
       [] { return !AdsControl::IsCanShowAdsInterReward() && !AdsControl::IsCanShowResume(); }},
      {"app-open ads", [] { AppOpenAdManager::AdsActive() = false; }, [] { return AppOpenAdManager::AdsActive(); }},
      {"handled notifications", [] { NotificationHelper::Handled_Ids().push_back("7"); },
       [] { return NotificationHelper::Handled_Ids().empty(); }},
      {"messaging topic", [] { AnalyticsHelper::topic() = "news"; },
       [] { return AnalyticsHelper::topic() == "default"; }},
      {"attribution counts", [] { AttributionHelper::LoadEvent(); },
       [] { return !AttributionHelper::Count(Attribution::completed_level).has_value(); }},
      {"event listeners",
       [] {
         EventDispatcher::Instance().RegisterListener(EventID::ReturnHome,
                                                      EventHandler::Keyed(nullptr, "probe", [](const EventParam&) {}));
       },
       [] {
         // HasInstance is asked first, so Instance() is reached just when a dispatcher exists;
         // having none counts as fresh too.
         return !EventDispatcher::HasInstance() || !EventDispatcher::Instance().HasListenerKey(EventID::ReturnHome);
       }},
      {"kept audio manager", [] { platform::GameObject::Create("Audio")->AddComponent<AudioManager>(); },
       [] { return AudioManager::Instance() == nullptr; }},
      {"message gate", [] { MessageGate::Instance().LastMessageDisplayTime = {2030, 5, 6, 7, 8, 9}; },
       [] { return MessageGate::Instance().LastMessageDisplayTime == platform::LocalDateTime{1, 1, 1, 0, 0, 0}; }},
      {"ads' notice board", [] { platform::GameObject::Create("Messages")->AddComponent<MessageSpawner>(); },
       [] { return AdNoticeBoard::Live() == nullptr; }},
  };
}

// Expects rather than asserts, so one stale piece of state does not hide the others; the message
// gives the probe's name and the moment.
void ExpectFresh(const char* when) {
  for (const Probe& probe : Probes()) EXPECT_TRUE(probe.fresh()) << probe.name << " " << when;
}

// Makes every change before checking any of them, so a change that undid an earlier one is noticed
// as well. The assertion ends this helper, not the test that called it.
void ChangeAll() {
  for (const Probe& probe : Probes()) probe.change();
  for (const Probe& probe : Probes()) ASSERT_FALSE(probe.fresh()) << probe.name << " did not change";
}

TEST(TwoRunsTest, ALaterRunStartsAsAFreshLaunch) {
  float firstDraw = 0;
  {
    // The inner block destroys this engine before the second one is built, so the two runs follow
    // each other and never overlap.
    platform::Engine first;
    ExpectFresh("in the first run");
    // Taken at the same point as the second run's draw, right after ExpectFresh; a draw added
    // before just one of them would compare different places in the sequence.
    firstDraw = Scrips::V2::GameRandom::Range(0.f, 1.f);
    ChangeAll();
    first.RunFrames(2);
  }
  platform::Engine second;
  ExpectFresh("after an earlier run");
  EXPECT_EQ(Scrips::V2::GameRandom::Range(0.f, 1.f), firstDraw) << "every run draws the same unless seeded";
}

// Where the particles of the first two unseeded systems of a run start off to.
std::vector<platform::Vec2> ParticleVelocitiesOfARun() {
  // The engine lives as long as the call, so each call is a complete run.
  platform::Engine run;
  std::vector<platform::Vec2> velocities;
  for (int system = 0; system < 2; ++system) {
    platform::ParticleSystem particles;
    particles.Emit(3);
    // Three velocities for each system in order: 0 to 2 belong to the first system, 3 to 5 to the
    // second.
    for (const platform::Particle& p : particles.Particles()) velocities.push_back(p.velocity);
  }
  return velocities;
}

TEST(TwoRunsTest, ALaterRunsParticlesAreTheFirstRunsOnes) {
  const std::vector<platform::Vec2> first = ParticleVelocitiesOfARun();
  // Two systems of three particles make 6; asserted because index 3 is read next.
  ASSERT_EQ(first.size(), 6u);
  EXPECT_NE(first[0], first[3]) << "two systems of one run share a stream";
  EXPECT_EQ(ParticleVelocitiesOfARun(), first);
}

TEST(TwoRunsTest, ARunInsideAnotherSeesNoneOfItsStateAndLeavesItAsItWas) {
  platform::Engine outer;
  ChangeAll();
  // Both runs make the same changes, so this pointer is what tells the outer run's manager from
  // the inner one's.
  AudioManager* outerAudio = AudioManager::Instance();
  {
    platform::Engine inner;
    ExpectFresh("inside another run");
    ChangeAll();
    EXPECT_NE(AudioManager::Instance(), outerAudio) << "the inner run keeps its own manager";
    inner.RunFrames(1);
  }
  // Read after the inner engine is gone, with the outer one still alive: its changed values must
  // be back in place.
  for (const Probe& probe : Probes()) EXPECT_FALSE(probe.fresh()) << probe.name << " of the outer run was lost";
  EXPECT_EQ(AudioManager::Instance(), outerAudio);
}

}  // namespace
