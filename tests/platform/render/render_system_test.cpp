// Whole-scene drawing through the RenderSystem on a headless GL device.
#include "platform/render/render_system.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "gl_test_context.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/render/camera.h"
#include "platform/render/particle_effect.h"
#include "platform/render/png_codec.h"
#include "platform/render/render_target.h"
#include "platform/render/renderer2d.h"
#include "platform/render/shape_renderer.h"
#include "platform/render/sprite_registry.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_renderer.h"
#include "tests/support/gl_required.h"

namespace platform {
namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};
constexpr Color kWhite{1, 1, 1, 1};

// Compares red, green and blue but not alpha. Two steps of an 8-bit channel are allowed for
// rounding on the way through the GPU.
bool Near(Color a, Color b, float tolerance = 2.f / 255) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// Reads one pixel and prints its actual colour on a mismatch. x counts from the left and y from
// the top row, so world positions need Column and Row first. The do/while makes the macro a single
// statement.
#define EXPECT_PIXEL(image, x, y, color)                                                                               \
  do {                                                                                                                 \
    const Color got = (image).GetPixel(x, y);                                                                          \
    EXPECT_TRUE(Near(got, color)) << "pixel " << (x) << "," << (y) << " is " << got.r << " " << got.g << " " << got.b; \
  } while (0)

// A 90 x 160 headless screen; the camera shows 9 x 16 world units (10 pixels each).
class RenderSystemTest : public ::testing::Test {
 protected:
  // The check for a usable device sits in SetUp because a skip there keeps the test body from
  // running, so tests can draw without asking again.
  void SetUp() override {
    system_ = &RenderSystem::Install(engine_, {.device = {.headless = true, .width = 90, .height = 160}});
    FIZZMUG_SKIP_WITHOUT_GL(system_->CanDraw());
  }
  Camera* MakeCamera(const char* name, Color background, float depth = 0) {
    GameObject* o = GameObject::Create(name);
    // Squares lie at z = 0, so the camera stands 10 units back to have them in front of it.
    o->GetTransform().Position({0, 0, -10});
    Camera* camera = o->AddComponent<Camera>();
    // Size 8 is half the height: 16 units over 160 pixels gives the 10 pixels per unit that Column
    // and Row rely on.
    camera->OrthographicSize(8);
    camera->BackgroundColor(background);
    camera->Depth(depth);
    return camera;
  }
  // A solid square of `size` world units at (x, y).
  SpriteRenderer* Square(const char* name, Vec2 at, float size, Color color, int order = 0,
                         GameObject* parent = nullptr) {
    GameObject* o = GameObject::Create(name, parent);
    // Sets the world position, so a square given a parent still lands at the stated point and is
    // not shifted by the parent's own place.
    o->GetTransform().Position({at.x, at.y, 0});
    auto* sprite = o->AddComponent<SpriteRenderer>();
    sprite->Size(Vec2{size, size});
    sprite->SetColor(color);
    sprite->SortingOrder(order);
    return sprite;
  }
  // World point to image pixel (rows top-down) on the 90 x 160 screen.
  static int Column(float x) { return static_cast<int>(45 + x * 10); }
  // World y grows upwards while image rows grow downwards, hence the minus: y = 1.5 is row 65 and
  // y = -3 is row 110.
  static int Row(float y) { return static_cast<int>(80 - y * 10); }

  Engine engine_;
  RenderSystem* system_ = nullptr;
};

TEST_F(RenderSystemTest, CamerasDrawInDepthOrderOverTheirLayers) {
  Camera* back = MakeCamera("Back", kRed, 0);
  back->CullingMask(1u << 0);
  Camera* front = MakeCamera("Front", Color::Black(), 1);
  // The front camera must not clear, or its background would wipe out what the back camera has
  // just drawn.
  front->ClearMode(CameraClear::Nothing);
  front->CullingMask(1u << 3);
  Square("Blue", {0, 0}, 4, kBlue);
  SpriteRenderer* green = Square("Green", {0, 0}, 2, kGreen);
  // Moves the square to the one layer the front camera sees and out of the back camera's mask, so
  // each square is drawn by exactly one camera.
  green->Owner()->Layer(3);

  Image image = system_->CaptureScreen();
  ASSERT_EQ(image.width, 90);
  EXPECT_PIXEL(image, 2, 2, kRed);  // the back camera's background
  EXPECT_PIXEL(image, Column(1.5f), Row(0), kBlue);
  EXPECT_PIXEL(image, Column(0), Row(0), kGreen);  // front camera on top, its layer only

  // The back camera now draws last and clears everything the front one drew.
  back->Depth(2);
  image = system_->CaptureScreen();
  // The green square covers this point too, so blue proves that the back camera cleared and drew
  // after the front one.
  EXPECT_PIXEL(image, Column(0), Row(0), kBlue);
}

TEST_F(RenderSystemTest, SortingOrderFirstThenHierarchyOrder) {
  MakeCamera("Camera", kWhite);
  Square("X", {-1, 0}, 4, kRed, 1);
  GameObject* later = Square("Y", {1, 0}, 4, kGreen, 0)->Owner();
  // X spans -3 to 1 across, Y -1 to 3 and Z 0 to 2, while Z is only half as tall. The points below
  // pick spots where X and Y overlap, where all three do, and where Y is alone.
  Square("Z", {1, 0}, 2, kBlue, 1, later);  // child of a later object, same order as X
  const Image image = system_->CaptureScreen();
  EXPECT_PIXEL(image, Column(0.5f), Row(1.5f), kRed);  // X (order 1) over Y (order 0)
  EXPECT_PIXEL(image, Column(0.5f), Row(0), kBlue);    // Z ties with X and comes later
  EXPECT_PIXEL(image, Column(2.5f), Row(0), kGreen);
}

TEST_F(RenderSystemTest, SkipsInactiveObjectsAndDisabledRenderers) {
  MakeCamera("Camera", kWhite);
  SpriteRenderer* hidden = Square("Hidden", {-2, 0}, 2, kRed);
  SpriteRenderer* disabled = Square("Disabled", {2, 0}, 2, kRed);
  hidden->Owner()->SetActive(false);
  disabled->Enabled(false);
  // Its left edge is at x = 49, far beyond the 4.5 units the camera shows to either side.
  Square("Offscreen", {50, 0}, 2, kRed);  // culled
  const Image image = system_->CaptureScreen();
  EXPECT_PIXEL(image, Column(-2), Row(0), kWhite);
  EXPECT_PIXEL(image, Column(2), Row(0), kWhite);
}

TEST_F(RenderSystemTest, SpritesShowRegisteredPicturesUpright) {
  MakeCamera("Camera", kWhite);
  // Starts out opaque white, so the two pixels that stay white cannot be mistaken for the red and
  // blue corners.
  Image picture = Image::Blank(2, 2, 4, 255);
  picture.SetPixel(0, 0, kRed);                       // top-left
  picture.SetPixel(1, 1, kBlue);                      // bottom-right
  auto sprite = SpriteRegistry::Current()->Register(  // 4 x 4 units
      "corners", Texture::FromImage(picture, TextureFilter::Nearest), 0.5f);
  GameObject* o = GameObject::Create("Corners");
  // At 0.5 pixels per unit the two-pixel picture is 4 units wide and each pixel covers 2, so (-1,
  // 1) is the middle of the top-left one. Nearest filtering keeps the colours from blending.
  o->AddComponent<SpriteRenderer>(sprite);
  Image image = system_->CaptureScreen();
  EXPECT_PIXEL(image, Column(-1), Row(1), kRed);
  EXPECT_PIXEL(image, Column(1), Row(-1), kBlue);
  // Mirroring swaps left and right but not top and bottom, so red moves from (-1, 1) to (1, 1).
  o->GetComponent<SpriteRenderer>()->FlipX(true);
  image = system_->CaptureScreen();
  EXPECT_PIXEL(image, Column(1), Row(1), kRed);
}

TEST_F(RenderSystemTest, CameraRendersIntoItsTargetWithAGivenLayerMask) {
  // The cup picture: one render of the main camera into a target with only some layers.
  Camera* camera = MakeCamera("Main Camera", kBlue);
  camera->Owner()->Tag("MainCamera");
  // At 20 units it overfills the 16-unit view, so red would show in the corners if its layer were
  // drawn.
  Square("Background", {0, 0}, 20, kRed);
  Square("Cup", {0, 0}, 8, kGreen)->Owner()->Layer(6);

  auto target = std::shared_ptr<RenderTarget>(RenderTarget::Create(64, 64, true));
  ASSERT_TRUE(target);
  Camera* main = Camera::Main();
  ASSERT_EQ(main, camera);
  // While a target is set, Render draws into it and uses its square shape. The mask and the target
  // are both put back afterwards because the same camera is used again below.
  main->TargetTexture(target);
  const uint32_t normal = main->CullingMask();
  main->CullingMask(1u << 6);
  main->Render();
  main->CullingMask(normal);
  main->TargetTexture(nullptr);
  // The camera has let go of the target by now; the test's own shared pointer keeps it alive for
  // reading.
  const Image picture = target->ReadPixels(3);
  ASSERT_EQ(picture.channels, 3);
  // A square target shows 16 x 16 units: the 8-unit cup fills the middle half.
  EXPECT_PIXEL(picture, 32, 32, kGreen);
  EXPECT_PIXEL(picture, 3, 3, kBlue);  // background layer left out

  // CaptureCamera needs no target set by the caller. At 32 pixels for 16 units the cup covers
  // pixels 8 to 24, so the centre is green and the corner shows the background.
  const Image helper = system_->CaptureCamera(*camera, 32, 32);
  ASSERT_EQ(helper.width, 32);
  EXPECT_PIXEL(helper, 16, 16, kGreen);  // both layers now; the cup is on top
  EXPECT_PIXEL(helper, 1, 1, kRed);
}

TEST_F(RenderSystemTest, OverlaysDrawOnTopInTheirOrder) {
  MakeCamera("Camera", kWhite);
  Square("Scene", {0, 0}, 16, kRed);
  std::vector<int> calls;
  auto bar = [&](int tag, Color color, float x) {
    // The returned function runs long after bar has returned, so tag, color and x are copied;
    // calls is a reference because the test reads it afterwards.
    return [&calls, tag, color, x](Renderer2D& renderer, const RenderPass& pass) {
      calls.push_back(tag);
      EXPECT_EQ(pass.width, 90);
      // Screen pixels, origin bottom-left.
      renderer.Draw(
          QuadDraw{.transform = Affine2::Translate({x, 0}), .size = {20, 160}, .pivot = {0, 0}, .color = color});
    };
  };
  // Green is added first but has the higher order, so the call list shows that the order number
  // decides and not the order of adding.
  const int green = system_->AddOverlay(bar(2, kGreen, 10), 5);
  system_->AddOverlay(bar(1, kBlue, 0), 1);
  Image image = system_->CaptureScreen();
  // The list also proves that each overlay ran once for this capture.
  EXPECT_EQ(calls, (std::vector<int>{1, 2}));
  EXPECT_PIXEL(image, 5, 80, kBlue);
  EXPECT_PIXEL(image, 15, 80, kGreen);  // later overlay on top
  EXPECT_PIXEL(image, 60, 80, kRed);
  system_->RemoveOverlay(green);
  image = system_->CaptureScreen();
  // Blue spans columns 0 to 20 and green 10 to 30. With green gone, column 15 shows blue again and
  // column 25 the scene.
  EXPECT_PIXEL(image, 15, 80, kBlue);
  EXPECT_PIXEL(image, 25, 80, kRed);
}

TEST_F(RenderSystemTest, ScreenshotsArePngFilesAtAScaleOfTheScreen) {
  MakeCamera("Camera", kBlue);
  Square("Middle", {0, 0}, 4, kGreen);
  const std::string path = ::testing::TempDir() + "/render_system_screenshot.png";
  // Scale 2 doubles both sides of the 90 x 160 screen and draws 20 pixels per unit, so the 4-unit
  // square covers 80 pixels around the middle.
  ASSERT_TRUE(system_->Screenshot(path, 2));
  const Image file = ReadPngFile(path);
  ASSERT_EQ(file.width, 180);
  ASSERT_EQ(file.height, 320);
  EXPECT_PIXEL(file, 90, 160, kGreen);
  EXPECT_PIXEL(file, 4, 4, kBlue);
  std::filesystem::remove(path);
}

TEST_F(RenderSystemTest, HeadlessDrawsOnlyWhenAsked) {
  MakeCamera("Camera", kBlue);
  Square("S", {0, 0}, 2, kGreen);
  EXPECT_FALSE(system_->DrawsEveryFrame());
  // Clears the counters so that only passes from here on are counted.
  system_->Renderer()->ResetStats();
  engine_.RunFrames(10);
  // Ten frames of game time pass without a single draw; the capture below then costs one pass for
  // the one camera.
  EXPECT_EQ(system_->Renderer()->Stats().passes, 0);
  system_->CaptureScreen();
  EXPECT_EQ(system_->Renderer()->Stats().passes, 1);
}

TEST_F(RenderSystemTest, NoCameraGivesABlackScreen) {
  // Without a camera nothing looks at the square, so the capture is expected to be plain black
  // even though there is something to draw.
  Square("Unseen", {0, 0}, 4, kGreen);
  const Image image = system_->CaptureScreen();
  EXPECT_PIXEL(image, 45, 80, Color::Black());
}

// The showcase: sprites, glossy procedural shapes, particles and text in one
// picture, written to the test's temporary folder for a person to look at.
TEST_F(RenderSystemTest, ShowcasePicture) {
  // The larger screen replaces the fixture's 90 x 160. With size 5 below it shows 5.625 x 10 units
  // at 96 pixels each, so Column and Row do not apply in this test.
  system_->ScreenSize({540, 960});
  Camera* camera = MakeCamera("Main Camera", {0.99f, 0.93f, 0.86f, 1});
  camera->OrthographicSize(5);

  auto Shape = [](const char* name, Vec2 at, ShapeStyle style, int order, GameObject* parent = nullptr) {
    GameObject* o = GameObject::Create(name, parent);
    // Sets the local position, unlike Square above: parts are placed relative to their parent, so
    // a whole button or cup moves with one object.
    o->GetTransform().LocalPosition({at.x, at.y, 0});
    auto* shape = o->AddComponent<ShapeRenderer>(style);
    shape->SortingOrder(order);
    return o;
  };
  // Backdrop gradient.
  Shape("Sky", {0, 0},
        {.size = {6, 10}, .color = {1, 0.9f, 0.75f, 1}, .gradient = true, .bottomColor = {0.65f, 0.85f, 1, 1}}, -10);
  // A glossy button: shadow, body with a gradient, highlight, rim.
  GameObject* button = GameObject::Create("Button");
  button->GetTransform().Position({0, -3.2f, 0});
  // The button's parts use orders 0 to 4 from back to front: shadow, body, gloss, rim, then the
  // label. A radius of 0.5 on a part 1 unit high makes its ends half circles.
  Shape("Shadow", {0, -0.08f}, {.size = {3.2f, 1}, .cornerRadius = 0.5f, .softness = 0.12f, .color = {0, 0, 0, 0.25f}},
        0, button);
  Shape("Body", {0, 0},
        {.size = {3.2f, 1},
         .cornerRadius = 0.5f,
         .color = {1, 0.55f, 0.7f, 1},
         .gradient = true,
         .bottomColor = {0.9f, 0.25f, 0.45f, 1}},
        1, button);
  // White fading from 0.55 to 0.05 alpha over the upper half of the body gives the shine; the
  // radius is again half the height.
  Shape("Gloss", {0, 0.2f},
        {.size = {2.9f, 0.42f},
         .cornerRadius = 0.21f,
         .color = {1, 1, 1, 0.55f},
         .gradient = true,
         .bottomColor = {1, 1, 1, 0.05f}},
        2, button);
  Shape("Rim", {0, 0}, {.size = {3.2f, 1}, .cornerRadius = 0.5f, .outline = 0.05f, .color = {0.6f, 0.1f, 0.25f, 1}}, 3,
        button);
  GameObject* label = GameObject::Create("Label", button);
  auto* play = label->AddComponent<TextRenderer>("PLAY",
                                                 TextStyle{.fontSize = 0.5f,
                                                           .color = kWhite,
                                                           .bold = true,
                                                           .horizontal = HorizontalAlign::Center,
                                                           .vertical = VerticalAlign::Middle},
                                                 Vec2{3.2f, 1});
  play->Outline({0.6f, 0.1f, 0.25f, 1}, 0.5f);
  play->SortingOrder(4);
  // A cup of drink with pearls.
  GameObject* cup = GameObject::Create("Cup");
  cup->GetTransform().Position({0.4f, 0.6f, 0});
  // The cup counts its orders from 0 again. Drink and pearls come between the glass and its rim,
  // so the rim is drawn over them.
  Shape("Glass", {0, 0}, {.size = {2.4f, 3.2f}, .cornerRadius = 0.35f, .color = {1, 1, 1, 0.45f}}, 0, cup);
  Shape("Drink", {0, -0.5f},
        {.size = {2.2f, 2},
         .cornerRadius = 0.3f,
         .color = {1, 0.5f, 0.2f, 0.95f},
         .gradient = true,
         .bottomColor = {0.9f, 0.2f, 0.4f, 1}},
        1, cup);
  // The pearls step right by 0.3 and climb through three heights before starting again: number 4
  // sits at x = 0.45, y = -0.85.
  for (int i = 0; i < 6; ++i) {
    GameObject* pearl =
        Shape("Pearl", {-0.75f + 0.3f * i, -1.1f + 0.25f * (i % 3)},
              {.kind = ShapeKind::Ellipse, .size = {0.32f, 0.32f}, .color = {0.25f, 0.12f, 0.05f, 1}}, 2, cup);
    // Parented to its pearl, so the small offset is measured from the pearl's centre, up and to
    // the left.
    Shape("Shine", {-0.05f, 0.06f}, {.kind = ShapeKind::Ellipse, .size = {0.1f, 0.07f}, .color = {1, 1, 1, 0.7f}}, 3,
          pearl);
  }
  Shape("Rim", {0, 0}, {.size = {2.4f, 3.2f}, .cornerRadius = 0.35f, .outline = 0.08f, .color = {1, 1, 1, 0.9f}}, 4,
        cup);
  // A checker sprite, turned.
  Image checker = Image::Blank(8, 8, 4, 255);
  // Neighbouring pixels differ in the parity of x + y, which gives the checker; the top-left pixel
  // is white.
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) checker.SetPixel(x, y, (x + y) % 2 ? Color{1, 0.6f, 0.8f, 1} : kWhite);
  GameObject* tile = GameObject::Create("Tile");
  tile->GetTransform().Position({-1.8f, 3.1f, 0});
  tile->GetTransform().LocalRotation(15);
  // Eight pixels at 7 per unit make a tile a little over 1.1 units wide.
  tile->AddComponent<SpriteRenderer>(SpriteRegistry::Current()->Register("checker", checker, 7));
  // Sparkles, simulated for half a second.
  ParticleSystemDef sparkles;
  sparkles.bursts = {{0, 40}};
  // A fixed seed gives the same sparkles on each run, so the picture can be compared by eye.
  sparkles.seed = 7;
  sparkles.speedMin = 0.5f;
  sparkles.speedMax = 1.5f;
  // With both ends of the range at 2 seconds, no sparkle has died by the time the picture is taken
  // half a second in.
  sparkles.lifetimeMin = sparkles.lifetimeMax = 2;
  sparkles.sizeMin = 0.08f;
  sparkles.sizeMax = 0.16f;
  sparkles.startColors = {{1, 0.9f, 0.2f, 1}, {1, 0.4f, 0.7f, 1}, {0.4f, 0.8f, 1, 1}};
  GameObject* burst = GameObject::Create("Sparkles");
  burst->GetTransform().Position({1.7f, 3, 0});
  burst->AddComponent<ParticleEffect>(sparkles)->SortingOrder(5);
  // Rich text title and a half-revealed caption.
  GameObject* title = GameObject::Create("Title");
  title->GetTransform().Position({0, 4.3f, 0});
  title
      ->AddComponent<TextRenderer>("Fizzmug <color=#ff3377>Tea</color> <b>Bold!</b>",
                                   TextStyle{.fontSize = 0.45f,
                                             .color = {0.25f, 0.1f, 0.3f, 1},
                                             .horizontal = HorizontalAlign::Center,
                                             .vertical = VerticalAlign::Middle},
                                   Vec2{5.4f, 0.9f})
      ->SortingOrder(10);
  GameObject* caption = GameObject::Create("Caption");
  caption->GetTransform().Position({0, -1.8f, 0});
  auto* text = caption->AddComponent<TextRenderer>(
      "Hold a tap to pour, shake to refill \xE2\x80\x94 caf\xC3\xA9 na\xC3\xAFve "
      "\xE2\x80\x9Cquoted\xE2\x80\x9D\xE2\x80\xA6",
      TextStyle{.fontSize = 0.28f, .color = {0.1f, 0.1f, 0.2f, 1}, .horizontal = HorizontalAlign::Center, .wrap = true},
      Vec2{5, 0.8f});
  text->SortingOrder(10);
  text->VisibleCharacters(48);
  // Lets the particles spread before the picture is taken. These frames are not drawn, as the
  // device is headless; Screenshot does the drawing.
  engine_.RunSeconds(0.5);

  const std::string path = ::testing::TempDir() + "/render_showcase.png";
  ASSERT_TRUE(system_->Screenshot(path));
  std::printf("showcase picture: %s\n", path.c_str());
  const Image image = ReadPngFile(path);
  ASSERT_EQ(image.width, 540);
  // Spot checks: the button's body, the drink, and the pale backdrop.
  const Camera* main = Camera::Main();
  // The point is 0.25 below the button's centre, clear of the gloss and inside the rim. It maps to
  // about (385, 149) in screen pixels.
  const Vec3 body = main->WorldToScreenPoint({1.2f, -3.45f, 0});
  // Screen y counts from the bottom and image rows from the top, so y is taken from the height:
  // 960 - 148 = 812.
  const Color pink = image.GetPixel(static_cast<int>(body.x), 960 - static_cast<int>(body.y));
  EXPECT_GT(pink.r, 0.8f);
  EXPECT_LT(pink.g, 0.5f);
  // Relative to the cup this is (0.8, -1.0): inside the drink, which reaches 1.1 to the side, but
  // clear of the pearls, so the gradient is what gets sampled.
  const Vec3 drink = main->WorldToScreenPoint({1.2f, -0.4f, 0});
  const Color orange = image.GetPixel(static_cast<int>(drink.x), 960 - static_cast<int>(drink.y));
  EXPECT_GT(orange.r, 0.8f);
  EXPECT_LT(orange.b, 0.5f);
}

}  // namespace
TEST_F(RenderSystemTest, ADrawingTurnTurnsTheScreenButNotCameraPictures) {
  Camera* camera = MakeCamera("Camera", kWhite);
  Square("Right", {3, 0}, 2, kRed);
  Square("FarLeft", {-7, 0}, 2, kBlue);  // outside the upright view (4.5 units either side)
  camera->DrawTurn(90, {0, 0});          // clockwise: the right goes down, the left up

  const Image screen = system_->CaptureScreen();
  EXPECT_PIXEL(screen, Column(0), Row(-3), kRed);
  // The square's upright place is now empty, so it was moved and not drawn twice.
  EXPECT_PIXEL(screen, Column(3), Row(0), kWhite);
  EXPECT_PIXEL(screen, Column(0), Row(7), kBlue);  // culling follows the turned view

  // A camera's picture (the saved cup) stays upright, and so do the point conversions.
  const Image picture = system_->CaptureCamera(*camera, 90, 160, 3);
  // Column and Row still fit because this picture has the same 90 x 160 size as the screen.
  EXPECT_PIXEL(picture, Column(3), Row(0), kRed);
  EXPECT_PIXEL(picture, Column(0), Row(-3), kWhite);
  const Vec3 right = camera->WorldToScreenPoint({3, 0, 0});
  // 3 units right of the centre is 45 + 30 = 75, the same as with no turn set.
  EXPECT_NEAR(right.x, 75, 0.01);
  EXPECT_NEAR(right.y, 80, 0.01);

  // An angle of zero brings back the upright view, so the red square returns to the right.
  camera->DrawTurn(0, {});
  EXPECT_PIXEL(system_->CaptureScreen(), Column(3), Row(0), kRed);
}

}  // namespace platform
