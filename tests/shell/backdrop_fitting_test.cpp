// The backdrop components at the shapes phones and tablets come in: the
// background covering the camera's view, the object kept at the foot of the
// screen, and the background drawn from the run's random source.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "gameplay/game_random.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/render/camera.h"
#include "platform/render/render_system.h"
#include "platform/render/sprite_registry.h"
#include "platform/render/sprite_renderer.h"
#include "shell/random_back_ground.h"
#include "shell/scale_camera_background.h"
#include "shell/set_3d_object_to_bottom_of_screen.h"

using namespace platform;

namespace {

// A tablet's 3:4 and a tall phone's 9:21.
constexpr SurfaceSize kShapes[] = {{1536, 2048}, {1440, 3360}};

// Tests build their own cameras and pictures, because each screen shape needs a fresh pair.
class BackdropFitting : public ::testing::Test {
 protected:
  // No graphics device is created; the tests need only camera projection, sprite bounds and the
  // sprite registry.
  BackdropFitting() { render_ = &RenderSystem::Install(engine_, {.createDevice = false}); }
  // A camera off the world's origin, so a placement that forgot it shows.
  Camera* MakeCamera(SurfaceSize screen) {
    render_->ScreenSize(screen);
    GameObject* o = GameObject::Create("Main Camera");
    o->Tag("MainCamera");
    o->GetTransform().Position({1.5f, -2, -10});
    auto* camera = o->AddComponent<Camera>();
    // This is half the view's height, so the view is 8 units tall and 8 * width / height wide: 6
    // units at 1536x2048, about 3.43 at 1440x3360. Around the camera's centre the tablet's view
    // spans x from -1.5 to 4.5 and y from -6 to 2.
    camera->OrthographicSize(4);
    return camera;
  }
  // Registers a blank image under `name` and shows it on a new object of the same name. The pivot
  // is the point of the picture that sits at the object's position: its centre by default, the
  // middle of its lower edge for {0.5, 0}.
  GameObject* Picture(const std::string& name, int width, int height, Vec2 pivot = {0.5f, 0.5f}) {
    GameObject* o = GameObject::Create(name);
    o->AddComponent<SpriteRenderer>(SpriteRegistry::Current()->Register(name, Image::Blank(width, height), 40, pivot));
    return o;
  }
  // The view's corners in world units.
  static Rect View(const Camera& camera) {
    // Screen point (0, 0) is the lower left corner, so `low` holds the smaller x and y and the
    // rectangle's size comes out positive.
    const Vec3 low = camera.ScreenToWorldPoint({0, 0, 0});
    const Vec3 high = camera.ScreenToWorldPoint({float(camera.PixelWidth()), float(camera.PixelHeight()), 0});
    return {low.x, low.y, high.x - low.x, high.y - low.y};
  }
  Engine engine_;
  RenderSystem* render_ = nullptr;
};

// The two shapes put the strain on different axes. A 9:16 picture scaled evenly over the 6 x 8
// tablet view must be 6 wide and so about 10.7 tall; over the 3.43 x 8 phone view it must be 8
// tall and so 4.5 wide. A rule that fitted one axis only would leave a gap at one of the shapes.
TEST_F(BackdropFitting, BackgroundCoversTheViewAtEveryShape) {
  for (const bool keepProportions : {false, true})
    for (const SurfaceSize screen : kShapes) {
      SCOPED_TRACE(testing::Message() << screen.width << "x" << screen.height << " even " << keepProportions);
      Camera* camera = MakeCamera(screen);
      // Painted at 9:16, seen through the camera from its centre.
      GameObject* back = Picture("wallpaper", 360, 640);
      back->GetTransform().Position({1.5f, -2, 0});
      auto* fit = back->AddComponent<ScaleCameraBackground>();
      fit->objectToScale = back;
      fit->keepProportions = keepProportions;
      engine_.RunFrames(1);  // it acts at start
      const Rect view = View(*camera);
      const Rect drawn = *back->GetComponent<SpriteRenderer>()->Bounds();
      // Covering means reaching each edge or passing it, so these four checks are one-sided; the
      // small margin absorbs float rounding.
      EXPECT_LE(drawn.x, view.x + 1e-3f);
      EXPECT_LE(drawn.y, view.y + 1e-3f);
      EXPECT_GE(drawn.x + drawn.width, view.x + view.width - 1e-3f);
      EXPECT_GE(drawn.y + drawn.height, view.y + view.height - 1e-3f);
      const Vec3 scale = back->GetTransform().LocalScale();
      if (keepProportions) {
        EXPECT_FLOAT_EQ(scale.x, scale.y) << "the pattern is not squashed";
      } else {
        EXPECT_NEAR(drawn.width, view.width, 1e-3f) << "stretched exactly over the view";
        EXPECT_NEAR(drawn.height, view.height, 1e-3f);
      }
      // Both objects go at once, before the next pass creates a camera and a picture with the same
      // names and tag.
      GameObject::DestroyImmediate(back);
      GameObject::DestroyImmediate(camera->Owner());
    }
}

TEST_F(BackdropFitting, BottomObjectStandsOnTheFootOfTheScreenAtEveryShape) {
  for (const SurfaceSize screen : kShapes) {
    SCOPED_TRACE(screen.height);
    Camera* camera = MakeCamera(screen);
    GameObject* bank = Picture("bank", 720, 140, {0.5f, 0});
    // Starts away from the expected place on all three axes, so each coordinate has to be set by
    // the component for the checks below to hold.
    bank->GetTransform().Position({7, 7, 3});
    bank->AddComponent<Set3DObjectToBottomOfScreen>();  // acts when created
    engine_.RunFrames(1);
    // Checked in pixels: on the 1536 wide screen the object must land within half a pixel of x =
    // 768 and y = 0. The pivot is on the picture's lower edge, so this places its foot and not its
    // middle.
    const Vec3 at = camera->WorldToScreenPoint(bank->GetTransform().Position());
    EXPECT_NEAR(at.x, screen.width * 0.5f, 0.5f);
    EXPECT_NEAR(at.y, 0, 0.5f);
    EXPECT_FLOAT_EQ(bank->GetTransform().Position().z, 0);
    GameObject::DestroyImmediate(bank);
    GameObject::DestroyImmediate(camera->Owner());
  }
}

// Adds a helper that runs one whole background from seeding to removal and returns only the name
// of the picture it showed.
class RandomBackdrop : public BackdropFitting {
 protected:
  // The picture a fresh background shows when the run was seeded with `seed`.
  std::string ShownFor(uint32_t seed, bool pick = true) {
    // Seeding has to come before the activation below, since the draw is taken from this source at
    // that moment.
    Scrips::V2::GameRandom::Seed(seed);
    GameObject* back = Picture("back_0", 8, 8);
    // Picture has already registered back_0, so the loop starts at 1. The other names listed in
    // backMat are registered here before the component uses them.
    for (int i = 1; i < 5; ++i) SpriteRegistry::Current()->Register("back_" + std::to_string(i), Image::Blank(8, 8));
    auto* random = back->AddComponent<RandomBackGround>();
    random->backMat = {"back_0", "back_1", "back_2", "back_3", "back_4"};
    random->quad = back->GetComponent<SpriteRenderer>();
    random->useMesh = true;
    random->isUseEnable = pick;
    // The fields were filled in after AddComponent, so the object is switched off and on to give
    // the component an activation that sees them.
    back->SetActive(false);  // the pick happens on activation
    back->SetActive(true);
    engine_.RunFrames(1);
    // The name is copied out because the renderer goes with its object on the next line.
    const std::string shown = back->GetComponent<SpriteRenderer>()->GetSprite()->name;
    GameObject::DestroyImmediate(back);
    return shown;
  }
};

// Two runs with seed 11 must agree, which also shows that nothing left over from the first run
// sways the second.
TEST_F(RandomBackdrop, TheSeedDecidesThePicture) {
  EXPECT_EQ(ShownFor(11), ShownFor(11));
  std::set<std::string> seen;
  for (uint32_t seed = 1; seed <= 12; ++seed) seen.insert(ShownFor(seed));
  EXPECT_GE(seen.size(), 3u) << "twelve runs show at least three of the five";
}

// With isUseEnable off the seed has no say: three different seeds all give the entry at index 3,
// the fourth when counting from zero.
TEST_F(RandomBackdrop, WithoutThePickTheFourthPictureShows) {
  for (uint32_t seed : {1u, 2u, 3u}) EXPECT_EQ(ShownFor(seed, false), "back_3");
}

// The source is seeded once and the same object is activated twelve times. A component that kept
// its first choice would show a single name, so two different names prove that a later activation
// draws anew.
TEST_F(RandomBackdrop, LaterActivationsDrawAgain) {
  Scrips::V2::GameRandom::Seed(5);
  GameObject* back = Picture("back_0", 8, 8);
  for (int i = 1; i < 4; ++i) SpriteRegistry::Current()->Register("back_" + std::to_string(i), Image::Blank(8, 8));
  auto* random = back->AddComponent<RandomBackGround>();
  random->backMat = {"back_0", "back_1", "back_2", "back_3"};
  random->quad = back->GetComponent<SpriteRenderer>();
  random->useMesh = true;
  random->isUseEnable = true;
  std::set<std::string> seen;
  for (int i = 0; i < 12; ++i) {
    back->SetActive(false);
    back->SetActive(true);
    engine_.RunFrames(1);
    seen.insert(back->GetComponent<SpriteRenderer>()->GetSprite()->name);
  }
  EXPECT_GE(seen.size(), 2u);
}

}  // namespace
