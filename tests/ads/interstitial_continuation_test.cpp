// Every interstitial continuation runs exactly once, however requests and
// reports overlap.
#include <gtest/gtest.h>

#include "core/event_dispatcher.h"
#include "tests/ads/ads_rig.h"

namespace {

// Requests go through AdsControl to the driver, engine time is run past the wait, and the tests
// emit the close or failure report themselves. A continuation is first counted as waiting; when
// the wait ends with an ad on screen it becomes pending on that ad, and the close or the failed
// show runs it. With no ad ready it runs at the end of the wait, and deactivating the driver runs
// it early. The fixture's counters show how often each one ran, and the shared list shows in which
// order.
class Continuations : public ::testing::Test {
 protected:
  Continuations() { rig.SecondsAfterStart(30); }  // past the interval: requests go to the driver

  // The counter is held by reference and must outlive the callback. Its address goes into the
  // order list, because two counters that both reached 1 could not be told apart by value.
  std::function<void()> Count(int& counter) {
    return [this, &counter] {
      ++counter;
      order.push_back(&counter);
    };
  }
  void Request(std::function<void()> continuation) { AdsControl::Instance().ShowInterstitial(std::move(continuation)); }

  ads_test::AdsRig rig;
  std::vector<int*> order;
};

TEST_F(Continuations, RunsWhenTheAdClosesAndNotAgainOnALateReport) {
  int ran = 0;
  Request(Count(ran));
  EXPECT_EQ(rig.manager->WaitingContinuations(), 1u);
  rig.PastTheWait();
  ASSERT_EQ(rig.Shows(), 1u);
  EXPECT_TRUE(AdsManager::IsAdsShowing());
  EXPECT_EQ(ran, 0);
  rig.InterstitialClosed();
  EXPECT_EQ(ran, 1);
  EXPECT_TRUE(AdsManager::IsAdsShowing()) << "until the next frame";
  rig.engine.RunFrames(1);
  EXPECT_FALSE(AdsManager::IsAdsShowing());
  // The first close emptied the list, so a late close or failure finds nothing left to run.
  rig.InterstitialClosed();
  rig.InterstitialShowFailed();
  EXPECT_EQ(ran, 1);
}

// An ad network that never answers: the show counts as failed once its
// time-out is over, in real time even while game time is frozen, and the
// continuation runs exactly once whatever comes later.
TEST_F(Continuations, AShowTheBackendNeverAnswersCountsAsFailedAfterItsTimeOut) {
  struct Case {
    const char* name;
    bool opened;     // the backend said the ad opened, then fell silent
    double timeout;  // real seconds from the show, or from the opened report
  };
  const Case cases[] = {{"never opened", false, AdsManager::kDefaultOpenTimeout},
                        {"opened, never closed", true, AdsManager::kDefaultCloseTimeout}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int timeouts = rig.manager->InterstitialTimeouts();
    const int stamp = Util::timeLastShowAds();
    int ran = 0;
    Request(Count(ran));
    rig.PastTheWait();
    const size_t shows = rig.Shows();
    ASSERT_TRUE(rig.manager->InterstitialUnderWay());
    if (c.opened) rig.InterstitialOpened();
    int later = 0;
    Request(Count(later));  // a request meanwhile joins the ad under way
    rig.PastTheWait();
    EXPECT_EQ(rig.manager->PendingContinuations(), 2u);
    rig.engine.GetTime().TimeScale(0);
    rig.engine.RunSeconds(c.timeout - 0.6 - 0.2);
    EXPECT_EQ(ran, 0);
    EXPECT_TRUE(rig.manager->InterstitialUnderWay());
    rig.engine.RunSeconds(0.4);
    EXPECT_EQ(ran, 1);
    EXPECT_FALSE(rig.manager->InterstitialUnderWay());
    EXPECT_EQ(rig.manager->InterstitialTimeouts(), timeouts + 1);
    EXPECT_FALSE(AdsManager::IsAdsShowing());
    EXPECT_EQ(later, 1) << "the joined request runs with it";
    EXPECT_EQ(Util::timeLastShowAds(), stamp) << "a failed show leaves the pacing clock as it was";
    rig.engine.GetTime().TimeScale(1);

    // Late reports of that ad run nothing again (a late close still counts
    // as the end of an ad for the pacing clock).
    rig.InterstitialClosed();
    rig.InterstitialShowFailed();
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(later, 1);
    rig.engine.RunFrames(2);

    // The next request, past the interval, is served as usual.
    rig.clock->Set(rig.clock->Now().AddSeconds(30));
    int next = 0;
    Request(Count(next));
    rig.PastTheWait();
    EXPECT_EQ(rig.Shows(), shows + 1);
    rig.InterstitialOpened();
    rig.InterstitialClosed();
    EXPECT_EQ(next, 1);
    rig.engine.RunFrames(2);
    rig.clock->Set(rig.clock->Now().AddSeconds(30));
  }
}

TEST_F(Continuations, TwoRequestsInOneWaitShareOneAdAndRunInOrder) {
  int first = 0, second = 0;
  Request(Count(first));
  // At 0.2 s the first wait of 0.5 s is still open. PastTheWait then takes the engine to 0.8 s,
  // beyond 0.5 s and also beyond 0.7 s, where a wait begun by the second request ends.
  rig.engine.RunSeconds(0.2);
  Request(Count(second));
  EXPECT_EQ(rig.manager->WaitingContinuations(), 2u);
  rig.PastTheWait();
  EXPECT_EQ(rig.Shows(), 1u) << "one ad at a time";
  EXPECT_EQ(rig.manager->PendingContinuations(), 2u);
  EXPECT_EQ(first + second, 0);
  rig.InterstitialClosed();
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(order, (std::vector<int*>{&first, &second}));
}

TEST_F(Continuations, ARequestWhileTheAdIsOnScreenRunsWhenItCloses) {
  int first = 0, second = 0;
  Request(Count(first));
  rig.PastTheWait();
  Request(Count(second));  // the pacing clock has not been reset yet
  rig.PastTheWait();
  EXPECT_EQ(rig.Shows(), 1u);
  rig.InterstitialClosed();
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
}

TEST_F(Continuations, AFailedShowRunsThemOnceAndDoesNotHoldTheNextRequestBack) {
  int first = 0, second = 0;
  Request(Count(first));
  rig.PastTheWait();
  rig.InterstitialShowFailed();
  EXPECT_EQ(first, 1);
  rig.InterstitialShowFailed();  // a stray report after the failure
  EXPECT_EQ(first, 1);
  rig.engine.RunFrames(1);
  EXPECT_FALSE(AdsManager::IsAdsShowing());
  // The local clock still stands 30 s after start-up and the failure stamped nothing, so elapsed
  // stays 30 against an interval of 25. Had the failure stamped the clock, elapsed would be 0 and
  // the continuation would run at once without an ad.
  Request(Count(second));
  rig.PastTheWait();
  EXPECT_EQ(rig.Shows(), 2u) << "the failure left the pacing clock alone";
  rig.InterstitialClosed();
  EXPECT_EQ(second, 1);
}

TEST_F(Continuations, NoAdReadyRunsItAfterTheWaitAndALaterCloseRunsNothing) {
  // Start-up has already found an ad ready and requested no load, so the one load counted below
  // comes from this request.
  rig.mediation->SetInterstitialReady(false);
  int ran = 0;
  Request(Count(ran));
  EXPECT_EQ(ran, 0) << "the wait comes first";
  rig.PastTheWait();
  EXPECT_EQ(ran, 1);
  EXPECT_EQ(rig.Shows(), 0u);
  // The next one is asked for at once, straight from the SDK: no attribution count.
  EXPECT_EQ(rig.mediation->Calls().Count("LoadInterstitial"), 1u);
  EXPECT_EQ(rig.attribution->Calls().Count("SendEvent"), 0u);
  rig.InterstitialClosed();
  EXPECT_EQ(ran, 1);
}

TEST_F(Continuations, AMissingContinuationStillShowsTheAd) {
  int later = 0;
  // Calling an empty std::function throws, so the close has to skip this one and still reach the
  // second continuation.
  Request(nullptr);
  Request(Count(later));
  rig.PastTheWait();
  EXPECT_EQ(rig.Shows(), 1u);
  rig.InterstitialClosed();
  EXPECT_EQ(later, 1);
}

TEST_F(Continuations, AContinuationThatAsksAgainFromTheCloseRunsOnceToo) {
  int second = 0;
  Request([&] { Request(Count(second)); });
  rig.PastTheWait();
  rig.InterstitialClosed();  // the inner request is made before the clock is reset
  // The close that ran the outer continuation must not also run the inner one, which still has its
  // own wait ahead.
  EXPECT_EQ(rig.manager->WaitingContinuations(), 1u);
  rig.PastTheWait();
  EXPECT_EQ(rig.Shows(), 2u) << "its wait ended after the first ad had gone";
  rig.InterstitialClosed();
  EXPECT_EQ(second, 1);
  rig.InterstitialClosed();
  EXPECT_EQ(second, 1);
}

TEST_F(Continuations, DeactivatingTheDriverInTheWaitRunsThemOnce) {
  int ran = 0;
  Request(Count(ran));
  rig.manager->Owner()->SetActive(false);
  EXPECT_EQ(ran, 1);
  // Coming back must not resume the old wait: its continuation has already run, and an ad now
  // would belong to no request.
  rig.manager->Owner()->SetActive(true);
  rig.PastTheWait();
  EXPECT_EQ(ran, 1);
  EXPECT_EQ(rig.Shows(), 0u);
}

TEST_F(Continuations, ReinitialisingKeepsOneSetOfHandlers) {
  rig.manager->TryInitAndRequestAd();
  rig.manager->TryInitAndRequestAd();
  EXPECT_EQ(rig.Reports().interstitial.closed.SubscriberCount(), 1u);
  EXPECT_EQ(rig.Reports().rewarded.rewarded.SubscriberCount(), 1u);
  EXPECT_EQ(rig.Reports().banner.loaded.SubscriberCount(), 1u);
  // Three start-ups, the rig's own and the two above, with two Init calls each make 6.
  EXPECT_EQ(rig.mediation->Calls().Count("Init"), 6u) << "each start-up inits for every format, then the banner";
  int ran = 0;
  Request(Count(ran));
  rig.PastTheWait();
  rig.InterstitialOpened();
  EXPECT_EQ(PlayerPrefsSave::interCount(), 1) << "one display counted once";
  rig.InterstitialClosed();
  EXPECT_EQ(ran, 1);
}

TEST_F(Continuations, TheWaitIsAnnouncedAroundTheShowWhenAsked) {
  rig.manager->showUIWaitAds = true;
  std::vector<bool> announced;
  EventDispatcher::Instance().RegisterListener(
      EventID::OnShowUIWaitAds,
      EventHandler::Keyed(nullptr, "test", [&](const EventParam& p) { announced.push_back(p.AsBool()); }));
  int ran = 0;
  Request(Count(ran));
  EXPECT_EQ(announced, (std::vector<bool>{true}));
  rig.PastTheWait();
  EXPECT_EQ(announced, (std::vector<bool>{true, false}));
  EXPECT_EQ(rig.engine.GetTime().TimeScale(), 1.f) << "no ad flow pauses the game";
}

}  // namespace
