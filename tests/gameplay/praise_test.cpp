// The praise graphic that pops up when the decorating step opens.
#include <set>

#include "collection/collection_mode.h"
#include "core/event_dispatcher.h"
#include "gameplay/effect_text.h"
#include "platform/render/animation.h"
#include "platform/render/sprite_registry.h"
#include "platform/render/sprite_renderer.h"
#include "tests/support/drink_scene.h"

namespace drink_test {
namespace {

using Scrips::V2::EffectText;

// Builds the graphic by hand with its own short clip, so the timing in the tests does not depend
// on the game's content.
class PraiseTest : public DrinkScene {
 protected:
  PraiseTest() {
    platform::Engine::ConstructionScope scope(engine);
    praise = platform::GameObject::Create("EffectText", root);
    // The effect replaces x with a random value but must keep y, which the tests check against
    // this 2.
    praise->GetTransform().LocalPosition({0.5f, 2, 0});
    shown = praise->AddComponent<platform::SpriteRenderer>();
    animation = praise->AddComponent<platform::Animation>("Pop", false);
    platform::AnimationClip clip("Pop");
    // The clip lasts 0.5 s; the 0.6 s wait in the first test lets it finish before the next post.
    clip.Track(platform::AnimatedProperty::Scale, {{0, 0.2f}, {0.5f, 1}});
    animation->AddClip(clip);
    effect = praise->AddComponent<EffectText>();
    // Four graphics are supplied although only the first three may appear, so a choice that
    // reached the last one would be noticed.
    for (const char* name : {"Praise_Great", "Praise_Yummy", "Praise_Sweet", "Praise_Perfect"})
      effect->_grSprite.push_back(platform::SpriteRegistry::Current()->Find(name));
    effect->_animText = animation;
    effect->_sprEffects = shown;
  }
  void Post() { EventDispatcher::Instance().PostEvent(EventID::ToppingAndStickerStep); }

  platform::GameObject* praise = nullptr;
  platform::SpriteRenderer* shown = nullptr;
  platform::Animation* animation = nullptr;
  EffectText* effect = nullptr;
};

TEST_F(PraiseTest, TheStepPopsOneOfTheFirstThreeGraphicsSomewhereAcrossTheCup) {
  std::set<std::string> seen;
  // With equal chances, one given graphic stays away for all 40 rounds with probability (2/3)^40,
  // about 1 in 10 million.
  for (int i = 0; i < 40; ++i) {
    Post();
    Frames(1);
    const platform::Vec3 at = praise->GetTransform().LocalPosition();
    EXPECT_GE(at.x, -EffectText::kSpreadX);
    EXPECT_LE(at.x, EffectText::kSpreadX);
    EXPECT_FLOAT_EQ(at.y, 2);
    ASSERT_TRUE(shown->HasImage());
    seen.insert(shown->GetSprite()->name);
    EXPECT_FALSE(animation->IsPlaying()) << "the animation starts a frame after the picture";
    Frames(1);
    EXPECT_TRUE(animation->IsPlaying());
    Seconds(0.6);
  }
  EXPECT_EQ(seen, (std::set<std::string>{"Praise_Great", "Praise_Yummy", "Praise_Sweet"}));
}

TEST_F(PraiseTest, AReplayedCupGetsNoPraise) {
  Scrips::V2::CollectionMode::Instance().IsCollection(true);
  Post();
  Frames(3);
  EXPECT_FALSE(shown->HasImage());
  EXPECT_FALSE(animation->IsPlaying());
  // The mode lives in a shared instance, so it is reset to keep it from leaking into later tests.
  Scrips::V2::CollectionMode::Instance().IsCollection(false);
}

TEST_F(PraiseTest, AHiddenGraphicNoLongerListens) {
  praise->SetActive(false);
  Post();
  // Shown again before the frames run, so an event that had been heard while hidden would now
  // become visible.
  praise->SetActive(true);
  Frames(3);
  EXPECT_FALSE(shown->HasImage());
}

}  // namespace
}  // namespace drink_test
