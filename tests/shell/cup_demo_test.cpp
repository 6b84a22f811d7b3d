// The demo cup's picture cycle.
#include "shell/cup_demo.h"

#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/render/sprite_renderer.h"

using namespace platform;

namespace {

// A number of pictures and what should be seen with them. `shownEachSecond` holds one sample a
// second, as positions in the picture list; `indexAfter` is the component's own index one second
// after the last sample.
struct CycleCase {
  const char* name;
  int pictures;
  std::vector<int> shownEachSecond;  // -1: nothing shown
  int indexAfter;
};

class CupDemoTest : public ::testing::TestWithParam<CycleCase> {};

TEST_P(CupDemoTest, ShowsEachPictureForItsDelayAndWrapsAround) {
  const CycleCase& c = GetParam();
  Engine engine;
  std::vector<std::shared_ptr<const Sprite>> pictures;
  // The sprites carry no image. They are told apart by pointer when the loop below looks up which
  // one the renderer holds.
  for (int i = 0; i < c.pictures; ++i) pictures.push_back(Sprite::Make("cup" + std::to_string(i), nullptr));
  GameObject* o = GameObject::Create("CupDemo");
  auto* renderer = o->AddComponent<SpriteRenderer>();
  auto* demo = o->AddComponent<CupDemo>();
  demo->_grSpritesCup = pictures;
  demo->_timeDelay = 1;
  engine.RunFrames(1);     // Start
  engine.RunSeconds(0.5);  // sample between the changes
  std::vector<int> shown;
  for (size_t step = 0; step < c.shownEachSecond.size(); ++step) {
    int index = -1;
    for (int i = 0; i < c.pictures; ++i)
      if (renderer->GetSprite() == pictures[static_cast<size_t>(i)]) index = i;
    shown.push_back(index);
    engine.RunSeconds(1);
  }
  // With three pictures the samples fall at about 0.5, 1.5, 2.5, 3.5 and 4.5 s and give 0, 1, 2,
  // 0, 1. The loop then runs one more second.
  EXPECT_EQ(shown, c.shownEachSecond);
  // The index points at the picture to come, not at the one shown. At about 5.5 s picture 2 is up
  // and the index has already wrapped to 0.
  EXPECT_EQ(demo->IndexCup(), c.indexAfter);
}

INSTANTIATE_TEST_SUITE_P(Pictures, CupDemoTest,
                         ::testing::Values(CycleCase{"Three", 3, {0, 1, 2, 0, 1}, 0},
                                           // One picture is shown and rescheduled forever at index 0.
                                           CycleCase{"One", 1, {0, 0, 0}, 0}, CycleCase{"None", 0, {-1, -1}, 0}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(CupDemo, AFreshComponentHasTenEmptySlots) {
  Engine engine;
  CupDemo demo;
  EXPECT_EQ(demo._grSpritesCup.size(), 10u);
}

// Three seconds at time scale 0 would be six changes at this delay, yet the first picture must
// stay.
TEST(CupDemo, TheCycleRunsInGameTime) {
  Engine engine;
  auto a = Sprite::Make("a", nullptr), b = Sprite::Make("b", nullptr);
  GameObject* o = GameObject::Create("CupDemo");
  auto* renderer = o->AddComponent<SpriteRenderer>();
  auto* demo = o->AddComponent<CupDemo>();
  demo->_grSpritesCup = {a, b};
  demo->_timeDelay = 0.5f;
  engine.RunFrames(1);
  engine.GetTime().TimeScale(0);
  engine.RunSeconds(3);
  EXPECT_EQ(renderer->GetSprite(), a);
  engine.GetTime().TimeScale(1);
  // Just past one delay of 0.5 s and well short of the second, which would bring the first picture
  // back.
  engine.RunSeconds(0.55);
  EXPECT_EQ(renderer->GetSprite(), b);
}

}  // namespace
