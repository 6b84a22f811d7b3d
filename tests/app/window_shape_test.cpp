#include <gtest/gtest.h>

#include <memory>

#include <SDL.h>

#include "app/desktop_play_area.h"
#include "app/pointer_bridge.h"
#include "content/ui_kit.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/input/input.h"
#include "platform/render/render_system.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_event_system.h"

using namespace platform;
namespace kit = content::ui_kit;

namespace {

constexpr SurfaceSize kReference{1080, 1920};

TEST(PortraitPlayArea, ThePortraitGameBetweenBarsInAWideWindow) {
  struct Case {
    const char* what;
    SurfaceSize drawable;
    RenderSystem::PixelArea expected;
  };
  const Case cases[] = {
      {"a phone-shaped window is all game", {540, 960}, {0, 0, 540, 960}},
      {"a tall narrow window too", {400, 1200}, {0, 0, 400, 1200}},
      {"exactly 3:4", {768, 1024}, {0, 0, 768, 1024}},
      {"a wide window: bars beside", {1600, 900}, {462, 0, 675, 900}},
      {"a flat strip", {1000, 100}, {462, 0, 75, 100}},
      {"nothing to draw on", {0, 0}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const RenderSystem::PixelArea got = app::PortraitPlayArea(c.drawable);
    EXPECT_EQ(got, c.expected) << got.x << "," << got.y << " " << got.width << "x" << got.height;
  }
}

// A button laid out for the reference phone, pressed with SDL mouse events
// through input and the pointer bridge, as a window does after a resize.
class ResizedWindowClickTest : public ::testing::Test {
 protected:
  ResizedWindowClickTest() {
    RenderSettings render;
    render.createDevice = false;
    renderSystem = &RenderSystem::Install(engine, render);
    input = engine.AddSystem(std::make_unique<Input>(engine));
    ui::UiEventSystem::Install(engine);
    input->SetPointerSink(&bridge);

    GameObject* canvas = kit::Canvas("Canvas", 0);
    // Bottom-right quarter of the screen, in reference units.
    button = kit::GlossyButton("btnCorner", canvas, {{0.75f, 0.25f}, {0.75f, 0.25f}}, {0, 0}, {300, 200},
                               kit::palette::kMint, "Go");
    button->OnClick().AddListener([this] { ++clicks; });
  }
  ~ResizedWindowClickTest() override { input->SetPointerSink(nullptr); }

  // The window is now `window` points and `pixels` pixels, as the app sets it.
  void Resize(SurfaceSize window, SurfaceSize pixels) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    e.window.data1 = window.width;
    e.window.data2 = window.height;
    input->HandleSdlEvent(e);
    // As the app does: the game's screen is the portrait play area.
    const RenderSystem::PixelArea area = app::PortraitPlayArea(pixels);
    input->SetScreenMetrics(
        {window.width, window.height, pixels.width, pixels.height, area.x, area.y, area.width, area.height});
    renderSystem->ScreenSize({area.width, area.height});
    engine.RunFrames(1);
  }
  void ClickAt(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    input->HandleSdlEvent(e);
    e.type = SDL_MOUSEBUTTONUP;
    input->HandleSdlEvent(e);
    engine.RunFrames(1);
  }

  app::PointerBridge bridge;  // outlives the engine's input
  Engine engine;
  RenderSystem* renderSystem = nullptr;
  Input* input = nullptr;
  ui::Button* button = nullptr;
  int clicks = 0;
};

TEST_F(ResizedWindowClickTest, ClicksLandOnTheButtonAtEveryWindowSize) {
  struct Case {
    SurfaceSize window, pixels;
  };
  const Case cases[] = {
      {{540, 960}, {540, 960}},     // the first window
      {{720, 1280}, {720, 1280}},   // made bigger
      {{270, 480}, {270, 480}},     // made small
      {{600, 1067}, {1200, 2134}},  // a high-density screen: two pixels a point
      {{1600, 900}, {1600, 900}},   // wide: the game between bars
      {{800, 450}, {1600, 900}},    // wide on a high-density screen
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.window.width);
    Resize(c.window, c.pixels);
    const int before = clicks;
    // The button's centre is three quarters across the game and a quarter
    // up; a wide window has the game between bars, in points.
    const RenderSystem::PixelArea area = app::PortraitPlayArea(c.pixels);
    const double points = double(c.window.width) / c.pixels.width;
    const int x = int((area.x + area.width * 0.75) * points);
    ClickAt(x, c.window.height * 3 / 4);
    EXPECT_EQ(clicks, before + 1);
    // And the same spot seen from the top-left corner (SDL's origin) misses.
    ClickAt(x, c.window.height / 4);
    EXPECT_EQ(clicks, before + 1);
  }
}

TEST_F(ResizedWindowClickTest, APressOnTheButtonNeverTurnsThePhone) {
  Resize({540, 960}, {540, 960});
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = 405;
  e.button.y = 720;
  input->HandleSdlEvent(e);
  e = {};
  e.type = SDL_MOUSEMOTION;
  e.motion.state = SDL_BUTTON_LMASK;
  e.motion.x = 100;
  e.motion.y = 720;
  input->HandleSdlEvent(e);
  engine.RunSeconds(1);
  EXPECT_FALSE(input->Motion().Engaged());
  EXPECT_NEAR(input->Acceleration().y, -1, 1e-4f);
}

}  // namespace
