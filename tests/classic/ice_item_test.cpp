/*
 * Tilts the phone and checks how an ice cube reacts: the layer it is on, whether the glass's
 * buoyancy object is active, and the flow it sets there. The cube is spawned through the manager,
 * the tilt goes in as an acceleration, and a few frames let the cube respond.
 */
#include "classic/ice_item.h"

#include <gtest/gtest.h>

#include "classic_scene_test.h"
#include "platform/physics/buoyancy_effector2d.h"

namespace classic_testing {
namespace {

struct TiltCase {
  float sideways;
  int layer;
  bool buoyancy;
  float flow;  // the current glass's flow magnitude afterwards
};

class IceCubeTest : public ClassicTest, public ::testing::WithParamInterface<TiltCase> {};

TEST_P(IceCubeTest, LayerAndBuoyancyFollowTheSidewaysTilt) {
  const TiltCase c = GetParam();
  Open(0, false);
  manager->SpawnComponent(0);
  platform::GameObject* cube = manager->componentOptions.back().Get();
  ASSERT_NE(cube->GetComponent<IceItem>(), nullptr);
  GlassManager* glasses = GlassManager::Instance();
  // The flow is twice the value passed in. That shows what a small tilt does: at 0.1 the old 0.1
  // remains, where a new flow would be 0.2.
  glasses->SetMagnitudeBuocyan(0.05f);  // a flow left from before: 0.1
  input->SetAcceleration({c.sideways, -0.8f, 0});
  engine.RunFrames(3);
  EXPECT_EQ(cube->Layer(), c.layer);
  EXPECT_EQ(glasses->buoycancyCurrent->ActiveSelf(), c.buoyancy);
  EXPECT_FLOAT_EQ(glasses->buoycancyCurrent->GetComponent<platform::BuoyancyEffector2D>()->FlowMagnitude(), c.flow);
}

// The size of the tilt picks the layer: 0.3 stays on 11, while 0.7 and -0.65 both give 13. The
// flow keeps the sign, -0.65 giving -1.3. At 0.95 the buoyancy object is off, yet the flow is
// still set to 1.9.
INSTANTIATE_TEST_SUITE_P(Tilts, IceCubeTest,
                         ::testing::Values(TiltCase{0.7f, 13, true, 1.4f}, TiltCase{0.95f, 13, false, 1.9f},
                                           TiltCase{0.3f, 11, true, 0.6f}, TiltCase{-0.65f, 13, true, -1.3f},
                                           TiltCase{0.1f, 11, true, 0.1f}));

TEST_F(ClassicTest, TheDebugKeysMoveTheCubeBetweenItsLayers) {
  Open(0, false);
  manager->SpawnComponent(0);
  platform::GameObject* cube = manager->componentOptions.back().Get();
  input->SetAcceleration({0, -1, 0});
  input->InjectKey(platform::Key::A, true);
  engine.RunFrames(1);
  input->InjectKey(platform::Key::A, false);
  // Upright, the step's own rule puts it back on iceNormal after the key.
  EXPECT_EQ(cube->Layer(), 11);
  auto* ice = cube->GetComponent<IceItem>();
  EXPECT_EQ(ice->iceNormal, 11);
  EXPECT_EQ(ice->iceWater, 13);
}

}  // namespace
}  // namespace classic_testing
