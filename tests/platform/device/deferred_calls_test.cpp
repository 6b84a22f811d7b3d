/*
 * Checks that a posted call waits for a later frame and for its own delay. Pump is a system whose
 * FrameBegin calls Run(), so running the engine is what drains the queue. The lambdas append to
 * one log, which shows what ran and in which order.
 */
#include "platform/device/deferred_calls.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/system.h"

using namespace platform;

namespace {

// Runs the calls once a frame, like the device layers do.
class Pump : public System {
 public:
  explicit Pump(DeferredCalls& calls) : calls_(calls) {}
  void FrameBegin() override { calls_.Run(); }

 private:
  DeferredCalls& calls_;
};

class DeferredCallsTest : public ::testing::Test {
 protected:
  std::vector<std::string> log;
  Engine engine;
  // Takes the engine's clock, so engine has to be declared before it.
  DeferredCalls calls{engine.GetTime()};
  Pump* pump = engine.AddSystem(std::make_unique<Pump>(calls));
};

TEST_F(DeferredCallsTest, NeverRunsInTheFramePostedEvenWithoutDelay) {
  calls.Post(0, [this] { log.push_back("a"); });
  calls.Run();  // same frame
  EXPECT_TRUE(log.empty());
  engine.RunFrames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"a"}));
}

TEST_F(DeferredCallsTest, WaitsItsDelayInRealTimeAndKeepsOrder) {
  engine.GetTime().TimeScale(0);  // answers do not freeze with the game
  calls.Post(0.5, [this] { log.push_back("late"); });
  calls.Post(0.1, [this] { log.push_back("early"); });
  calls.Post(0.1, [this] { log.push_back("early2"); });
  // 0.25 s covers both 0.1 s delays but not the 0.5 s one; the next 0.3 s brings the total to 0.55
  // s. The two equal delays must run in the order they were posted.
  engine.RunSeconds(0.25);
  EXPECT_EQ(log, (std::vector<std::string>{"early", "early2"}));
  engine.RunSeconds(0.3);
  EXPECT_EQ(log, (std::vector<std::string>{"early", "early2", "late"}));
  EXPECT_EQ(calls.Pending(), 0u);
}

TEST_F(DeferredCallsTest, CallPostedByACallRunsOnALaterFrame) {
  calls.Post(0, [this] {
    log.push_back("first");
    calls.Post(0, [this] { log.push_back("second"); });
  });
  engine.RunFrames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"first"}));
  engine.RunFrames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
}

}  // namespace
