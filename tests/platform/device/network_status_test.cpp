/*
 * Checks how the reachability of the network is read and changed, both on the added system and
 * through the static lookups NetworkStatus::Find and Current. DesktopNetworkStatus starts from the
 * setting network.reachability and goes offline and back by code or with F9, while
 * FakeNetworkStatus gives what the test sets and counts how often it was asked. A test that needs
 * a service builds its own Engine for it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/engine.h"
#include "platform/device/desktop_network_status.h"
#include "platform/device/fake_network_status.h"
#include "platform/input/input.h"
#include "platform/settings/settings.h"

using namespace platform;

namespace {

TEST(NetworkReachability, WordsReadBothWays) {
  for (auto r : {NetworkReachability::NotReachable, NetworkReachability::ReachableViaCarrier,
                 NetworkReachability::ReachableViaLocalArea})
    EXPECT_EQ(ParseReachability(ToString(r)), r);
  // The enumerator's own name is accepted as well as the word from ToString; an unknown word gives
  // nullopt instead of a guess.
  EXPECT_EQ(ParseReachability("ReachableViaCarrier"), NetworkReachability::ReachableViaCarrier);
  EXPECT_EQ(ParseReachability("wifi"), std::nullopt);
}

TEST(NetworkStatus, WithoutAServiceTheNetworkIsReachable) {
  Engine engine;
  EXPECT_EQ(NetworkStatus::Find(), nullptr);
  // Current has a fallback, so callers need no null check when Find gives nothing.
  EXPECT_EQ(NetworkStatus::Current(), NetworkReachability::ReachableViaLocalArea);
}

TEST(DesktopNetworkStatus, StartsFromTheSetting) {
  struct Case {
    const char* setting;
    NetworkReachability expected;
  };
  // The unknown word "sometimes" ends up as local area, the same value that holds without a
  // service.
  const Case cases[] = {{"local_area", NetworkReachability::ReachableViaLocalArea},
                        {"carrier", NetworkReachability::ReachableViaCarrier},
                        {"none", NetworkReachability::NotReachable},
                        {"sometimes", NetworkReachability::ReachableViaLocalArea}};
  for (const auto& c : cases) {
    Engine engine;
    Settings::Of(engine).Set("network.reachability", c.setting);
    auto* network = engine.AddSystem(std::make_unique<DesktopNetworkStatus>(engine));
    EXPECT_EQ(network->Reachability(), c.expected) << c.setting;
    EXPECT_EQ(NetworkStatus::Current(), c.expected);
  }
}

TEST(DesktopNetworkStatus, GoingOnlineAgainRestoresTheConfiguredConnection) {
  Engine engine;
  // Carrier differs from the local-area fallback, so the last check fails if going online merely
  // picks a default.
  Settings::Of(engine).Set("network.reachability", "carrier");
  auto* network = engine.AddSystem(std::make_unique<DesktopNetworkStatus>(engine));
  network->SetOnline(false);
  EXPECT_FALSE(network->IsReachable());
  network->SetOnline(true);
  EXPECT_EQ(network->Reachability(), NetworkReachability::ReachableViaCarrier);
}

TEST(DesktopNetworkStatus, F9TogglesOfflineAndBack) {
  Engine engine;
  // The network layer comes first on purpose: it must not depend on the order of systems.
  auto* network = engine.AddSystem(std::make_unique<DesktopNetworkStatus>(engine));
  auto* input = engine.AddSystem(std::make_unique<Input>(engine));
  input->InjectKey(Key::F9, true);
  engine.RunFrames(3);  // held: one toggle only
  EXPECT_EQ(network->Reachability(), NetworkReachability::NotReachable);
  // Release and new press arrive with no frame between them and must still count as a second
  // toggle.
  input->InjectKey(Key::F9, false);
  input->InjectKey(Key::F9, true);
  engine.RunFrames(1);
  EXPECT_EQ(network->Reachability(), NetworkReachability::ReachableViaLocalArea);
}

TEST(FakeNetworkStatus, AnswersWhatTheTestSets) {
  Engine engine;
  auto* network = engine.AddSystem(std::make_unique<FakeNetworkStatus>(NetworkReachability::NotReachable));
  EXPECT_EQ(NetworkStatus::Current(), NetworkReachability::NotReachable);
  network->SetOnline(true);
  EXPECT_TRUE(network->IsReachable());
  // Current and IsReachable count as one query each; SetOnline adds none.
  EXPECT_EQ(network->Queries(), 2);
}

}  // namespace
