// Sprite registry, renderers' bounds, and the Animation and ParticleEffect
// components driven by the engine's virtual clock; no graphics device.
#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/render/animation.h"
#include "platform/render/particle_effect.h"
#include "platform/render/render_system.h"
#include "platform/render/shape_renderer.h"
#include "platform/render/sprite_registry.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_renderer.h"

namespace platform {
namespace {

// Each test gets a fresh engine with the render system installed but no device. The install must
// come before Sprites(), which dereferences the current registry unchecked.
class SceneComponentsTest : public ::testing::Test {
 protected:
  SceneComponentsTest() { RenderSystem::Install(engine_, {.createDevice = false}); }
  SpriteRegistry& Sprites() { return *SpriteRegistry::Current(); }
  Engine engine_;
};

// Compares with a small tolerance, because rotated and scaled corners pick up float rounding.
void ExpectRect(Rect actual, Rect expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4);
  EXPECT_NEAR(actual.y, expected.y, 1e-4);
  EXPECT_NEAR(actual.width, expected.width, 1e-4);
  EXPECT_NEAR(actual.height, expected.height, 1e-4);
}

// The third argument is pixels per unit: 64 pixels at 100 give a width of 0.64.
TEST_F(SceneComponentsTest, RegistryKeepsPicturesByName) {
  auto first = Sprites().Register("sticker_star", Image::Blank(64, 32), 100);
  ASSERT_TRUE(first);
  EXPECT_EQ(Sprites().Find("sticker_star"), first);
  EXPECT_EQ(first->name, "sticker_star");
  EXPECT_FLOAT_EQ(first->Size().x, 0.64f);
  EXPECT_EQ(Sprites().Find("sticker_moon"), nullptr);

  // Registering a taken name replaces what Find returns, without touching the sprite already
  // handed out.
  auto second = Sprites().Register("sticker_star", Image::Blank(8, 8));
  EXPECT_EQ(Sprites().Find("sticker_star"), second);
  EXPECT_EQ(first->texture->Width(), 64);  // the old sprite stays valid for whoever holds it

  // An empty image is refused with null, and its name isn't entered.
  EXPECT_EQ(Sprites().Register("broken", Image{}), nullptr);
  EXPECT_FALSE(Sprites().Has("broken"));
  EXPECT_TRUE(Sprites().Remove("sticker_star"));
  // Zero after a single removal shows that the second registration replaced the first rather than
  // adding an entry.
  EXPECT_EQ(Sprites().Count(), 0u);
}

// Bounds are in world space. The local rectangle runs from -1 to 1 in x and 0 to 1 in y around the
// pivot. The parent's scale of 2 puts the pivot at (2, 2) and doubles the rectangle, giving x from
// 0 to 4 and y from 2 to 4.
TEST_F(SceneComponentsTest, SpriteBoundsFollowPivotSizeAndTransform) {
  auto sprite = Sprites().Register("cup", Image::Blank(200, 100), 100, {0.5f, 0});
  GameObject* parent = GameObject::Create("Parent");
  parent->GetTransform().LocalScale({2, 2, 1});
  GameObject* o = GameObject::Create("Cup", parent);
  o->GetTransform().LocalPosition({1, 1, 0});
  auto* renderer = o->AddComponent<SpriteRenderer>(sprite);
  EXPECT_TRUE(renderer->HasImage());
  ExpectRect(*renderer->Bounds(), {0, 2, 4, 2});  // 2 x 1 units, pivot bottom centre, all doubled

  // A quarter turn maps local (x, y) to (-y, x), so x now spans -1 to 0 and y spans -1 to 1.
  // Doubled and moved to (2, 2), that is 0 to 2 by 0 to 4.
  o->GetTransform().LocalRotation(90);  // the rectangle turns about the pivot
  ExpectRect(*renderer->Bounds(), {0, 0, 2, 4});

  // An explicit size overrides the one taken from the picture, while the pivot still applies: 1 x
  // 1 doubled is 2 x 2, centred on x = 2 and standing on y = 2.
  renderer->Size(Vec2{1, 1});
  o->GetTransform().LocalRotation(0);
  ExpectRect(*renderer->Bounds(), {1, 2, 2, 2});

  // With neither a sprite nor an explicit size there is nothing to measure, so callers must check
  // the optional before using it.
  renderer->SetSprite(nullptr);
  renderer->Size(std::nullopt);
  EXPECT_FALSE(renderer->HasImage());
  EXPECT_FALSE(renderer->Bounds().has_value());
}

// Both boxes are centred on the object: a 2 x 1 box at x = 3 starts at 3 - 1 = 2 and y = -0.5. The
// text's bounds are its box, not the extent of its glyphs.
TEST_F(SceneComponentsTest, ShapeAndTextBoundsCoverTheirBoxes) {
  GameObject* o = GameObject::Create("Button");
  o->GetTransform().Position({3, 0, 0});
  auto* shape = o->AddComponent<ShapeRenderer>(ShapeStyle{.size = {2, 1}, .cornerRadius = 0.5f});
  ExpectRect(*shape->Bounds(), {2, -0.5f, 2, 1});
  auto* text = o->AddComponent<TextRenderer>("Play", TextStyle{.fontSize = 0.5f}, Vec2{2, 1});
  ExpectRect(*text->Bounds(), {2, -0.5f, 2, 1});
}

TEST_F(SceneComponentsTest, TextRendererCountsCharactersAndRelaysOut) {
  GameObject* o = GameObject::Create("Label");
  auto* text = o->AddComponent<TextRenderer>("<b>Hi</b> there", TextStyle{.fontSize = 0.5f}, Vec2{4, 1});
  // Layout() is null without a font, so this check has to come before the calls that dereference
  // it.
  if (!text->Layout()) GTEST_SKIP() << "DejaVu Sans is not installed";
  EXPECT_EQ(text->CharacterCount(), 8);
  // Kept as a number before the text changes, so the later comparison is between the old and new
  // widths.
  const float width = text->Layout()->Size().x;
  text->Text("Hi there, friend");
  EXPECT_EQ(text->CharacterCount(), 16);
  EXPECT_GT(text->Layout()->Size().x, width);
}

// Follows one clip from its first key to its end, then a looping one. The clips write to the
// object's transform and to the colour of the sprite renderer beside the animation.
TEST_F(SceneComponentsTest, AnimationPlaysClipsOnItsObject) {
  GameObject* o = GameObject::Create("Popup");
  auto* sprite = o->AddComponent<SpriteRenderer>();
  auto* animation = o->AddComponent<Animation>();
  animation->AddClip(AnimationClip("show")
                         .Track(AnimatedProperty::Scale, {{0, 0}, {0.5f, 1}})
                         .Track(AnimatedProperty::Alpha, {{0, 0}, {0.5f, 1}})
                         .Track(AnimatedProperty::PositionY, {{0, -2}, {0.5f, 0}}));
  animation->AddClip(AnimationClip("wobble", AnimationWrap::Loop).Track(AnimatedProperty::Rotation, {{0, 0}, {1, 10}}));

  ASSERT_TRUE(animation->Play("show"));
  // The first key shows at once.
  EXPECT_FLOAT_EQ(o->GetTransform().LocalScale().x, 0);
  EXPECT_FLOAT_EQ(sprite->GetColor().a, 0);
  // A quarter second is halfway between the keys at 0 and 0.5, hence scale 0.5, alpha 0.5 and a y
  // of -1, midway from -2 to 0.
  engine_.RunSeconds(0.25);  // 15 frames at 60 fps
  EXPECT_NEAR(o->GetTransform().LocalScale().x, 0.5f, 0.02f);
  EXPECT_NEAR(o->GetTransform().LocalPosition().y, -1, 0.05f);
  EXPECT_NEAR(sprite->GetColor().a, 0.5f, 0.02f);
  EXPECT_FLOAT_EQ(o->GetTransform().LocalScale().z, 1);  // uniform scale leaves z alone
  // This runs well past the last key: a clip that doesn't loop stops by itself and leaves the
  // final values in place.
  engine_.RunSeconds(1);
  EXPECT_FALSE(animation->IsPlaying());
  EXPECT_FLOAT_EQ(o->GetTransform().LocalScale().y, 1);
  EXPECT_FLOAT_EQ(sprite->GetColor().a, 1);

  EXPECT_FALSE(animation->Play("nope"));
  ASSERT_TRUE(animation->Play("wobble"));
  // The loop is one second long, so 2.5 seconds ends half a second into the third pass: 10 * 0.5 =
  // 5 degrees. The tolerance covers a one-frame difference, about 0.17 degrees.
  engine_.RunSeconds(2.5);
  EXPECT_TRUE(animation->IsPlaying("wobble"));
  EXPECT_NEAR(o->GetTransform().LocalRotation(), 5, 0.3f);
}

TEST_F(SceneComponentsTest, AnimationFollowsTheTimeScaleAndCanPlayByItself) {
  engine_.GetTime().TimeScale(0);
  GameObject* o = GameObject::Create("Spinner");
  auto* animation = o->AddComponent<Animation>();
  animation->AddClip(AnimationClip("spin", AnimationWrap::Loop).Track(AnimatedProperty::Rotation, {{0, 0}, {1, 100}}));
  animation->Play("spin");
  engine_.RunSeconds(0.5);
  EXPECT_FLOAT_EQ(o->GetTransform().LocalRotation(), 0);  // frozen with scaled time
  // Switching clocks takes effect on the clip already playing. The result is near 50 degrees, not
  // 100, because the frozen half second isn't caught up.
  animation->UseUnscaledTime(true);
  engine_.RunSeconds(0.5);
  EXPECT_NEAR(o->GetTransform().LocalRotation(), 50, 2);

  // A default clip starts when the object first becomes active; alpha can go to a hook.
  float alpha = -1;
  GameObject* fader = GameObject::Create("Fader");
  // The object is inactive before the component is added, which leaves time to supply the clip and
  // the hook before playback can start.
  fader->SetActive(false);
  auto* fade = fader->AddComponent<Animation>("fade");
  fade->AddClip(AnimationClip("fade").Track(AnimatedProperty::Alpha, {{0, 0.25f}, {1, 1}}));
  // The hook holds a reference to the local variable. Since that began at -1, reading 0.25 proves
  // the hook ran, and it did so on activation, with no engine frame in between.
  fade->OnAlpha([&](float a) { alpha = a; });
  EXPECT_FALSE(fade->IsPlaying());
  fader->SetActive(true);
  EXPECT_TRUE(fade->IsPlaying("fade"));
  EXPECT_FLOAT_EQ(alpha, 0.25f);
}

// One burst of 12 particles at time zero, with a fixed one-second life and no speed, makes counts
// and positions exact despite random ranges.
TEST_F(SceneComponentsTest, ParticleEffectPlaysOnAwakeAndPausesWithItsObject) {
  ParticleSystemDef def;
  def.bursts = {{0, 12}};
  def.lifetimeMin = def.lifetimeMax = 1;
  def.speedMin = def.speedMax = 0;
  GameObject* o = GameObject::Create("Sparkle");
  o->GetTransform().Position({4, 5, 0});
  auto* effect = o->AddComponent<ParticleEffect>(def);
  EXPECT_TRUE(effect->IsPlaying());
  engine_.RunFrames(2);
  EXPECT_EQ(effect->ParticleCount(), 12);
  EXPECT_FLOAT_EQ(effect->Particles().Particles()[0].position.x, 4);  // emitted at the object

  // Two seconds is twice a particle's life, so all 12 would be gone had the effect kept updating.
  o->SetActive(false);
  engine_.RunSeconds(2);
  EXPECT_EQ(effect->ParticleCount(), 12);  // no updates while inactive
  o->SetActive(true);
  // Slightly more than one lifetime, so the remaining particles expire and the effect finishes by
  // itself.
  engine_.RunSeconds(1.1);
  EXPECT_EQ(effect->ParticleCount(), 0);
  EXPECT_FALSE(effect->IsPlaying());

  // Play starts again from time zero, so the burst fires again on the next frame. Stop(true)
  // clears live particles at once, without waiting for a frame.
  effect->Play();
  engine_.RunFrames(1);
  EXPECT_EQ(effect->ParticleCount(), 12);
  effect->Stop(true);
  EXPECT_EQ(effect->ParticleCount(), 0);

  // Passing false turns off playing on awake, so frames pass without the burst.
  auto* idle = GameObject::Create("Idle")->AddComponent<ParticleEffect>(def, false);
  engine_.RunFrames(3);
  EXPECT_FALSE(idle->IsPlaying());
  EXPECT_EQ(idle->ParticleCount(), 0);
}

}  // namespace
}  // namespace platform
