// The celebration fireworks: a volley flies to its targets, explodes there,
// and the next volley goes up four seconds after the last explosion.
#include "content/gameplay/templates.h"
#include "gameplay/particle_controller.h"
#include "platform/core/resources.h"
#include "tests/support/drink_scene.h"

namespace drink_test {
namespace {

using Scrips::V2::particle_controller;

class FireworksTest : public DrinkScene {
 protected:
  // The fields are filled in after the component is added, which works because no frame runs until
  // Make has returned. Each call points effect at the new object, so later checks look at the
  // latest one.
  particle_controller* Make(int targets, bool explosions) {
    platform::Engine::ConstructionScope scope(engine);
    effect = platform::GameObject::Create("objVfxFirework", root);
    auto* fireworks = effect->AddComponent<particle_controller>();
    platform::GameObject* start = platform::GameObject::Create("startpos", effect);
    start->GetTransform().Position({0, -3, 0});
    fireworks->startpos = start;
    for (int i = 0; i < targets; ++i) {
      platform::GameObject* t = platform::GameObject::Create("target", effect);
      // Three targets stand at x = -1, 0 and 1, five units above the start.
      t->GetTransform().Position({-1.f + i, 2, 0});
      fireworks->targets.emplace_back(t);
    }
    fireworks->preftracer = engine.GetResources().Load(content::gameplay::kRocketTemplate);
    // Without explosions PrefOfExpl stays empty, which is the case the last test needs.
    if (explosions)
      for (const std::string& path : content::gameplay::ExplosionTemplates())
        fireworks->PrefOfExpl.push_back(engine.GetResources().Load(path));
    fireworks->speed = 0.5f;
    return fireworks;
  }
  // Counts direct children by name whether they are active or not, so a count of 0 means the
  // objects are no longer under the effect, not merely hidden.
  int Named(const std::string& name) const {
    int n = 0;
    for (size_t i = 0; i < effect->ChildCount(); ++i)
      if (effect->Child(i)->Name() == name) ++n;
    return n;
  }
  platform::GameObject* effect = nullptr;
};

TEST_F(FireworksTest, AVolleyExplodesAtItsTargetsAndTheNextOneUsesTheNextLook) {
  particle_controller* fireworks = Make(3, true);
  Frames(2);
  EXPECT_EQ(Named("Rocket"), 3);
  for (int i = 0; i < 3; ++i) {
    // arrayOfTarget holds the shifted places and the target objects keep their own. The offsets 0
    // and -1 mean a range of 1, so the first target at x = -1 is aimed at as -1 or -2.
    const platform::Vec3 t = fireworks->arrayOfTarget[static_cast<size_t>(i)];
    const platform::Vec3 base = fireworks->targets[static_cast<size_t>(i)]->GetTransform().Position();
    // Each target is moved by a whole number from -range up to range - 1 on each axis.
    EXPECT_TRUE(t.x == base.x || t.x == base.x - 1) << t.x;
    EXPECT_TRUE(t.y == base.y || t.y == base.y - 1) << t.y;
  }
  // Three rockets share the flight clock: 2 s / (3 x 0.5) each second.
  Seconds(1.5);
  // The flight takes 2 / 1.5, or about 1.33 s, so at 1.5 s the volley has just burst.
  EXPECT_EQ(Named("BurstPink"), 3);
  EXPECT_EQ(fireworks->played, (std::vector<uint8_t>{0, 0, 0}));
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(fireworks->arrayOfTracers[static_cast<size_t>(i)]->GetTransform().Position().y,
                fireworks->arrayOfTarget[static_cast<size_t>(i)].y, 1e-3f);
  }
  // This brings the clock to about 5.1 s, some 3.8 s after the burst and so still inside the four
  // second wait.
  Seconds(3.6);
  EXPECT_EQ(Named("BurstPink"), 3) << "the sky stays lit for four seconds";
  // Now at about 5.5 s the wait, which ended near 5.33 s, is over and the next volley has only
  // just left.
  Seconds(0.4);
  // The index moves on by one with each volley, which is why the next bursts are gold and not
  // pink.
  EXPECT_EQ(fireworks->currentexp, 1);
  EXPECT_EQ(Named("BurstPink"), 0);
  EXPECT_EQ(Named("Rocket"), 3) << "the next volley is up";
  // The second volley left near 5.33 s and needs another 1.33 s, so it has burst by 7.1 s.
  Seconds(1.6);
  EXPECT_EQ(Named("BurstGold"), 3);
}

TEST_F(FireworksTest, HidingTheEffectHidesEveryRocket) {
  Make(2, true);
  Frames(3);
  effect->SetActive(false);
  for (size_t i = 0; i < effect->ChildCount(); ++i) EXPECT_FALSE(effect->Child(i)->ActiveInHierarchy());
}

TEST_F(FireworksTest, WithoutTargetsOrExplosionsNothingFlies) {
  Make(0, true);
  Frames(3);
  EXPECT_EQ(Named("Rocket"), 0);
  // The second effect replaces the first in the effect field, so the count below looks only at the
  // one with targets but no explosions.
  Make(2, false);
  Frames(3);
  EXPECT_EQ(Named("Rocket"), 0);
}

}  // namespace
}  // namespace drink_test
