// Drawing costs on the headless software renderer (what CI has).
//
// Every measured frame ends by reading one pixel back, which waits for the
// GL queue: otherwise only the submission would be timed.
//   BM_FullScreenPass     clear + one full-screen textured quad, 1080 x 1920
//   BM_SceneFrame/N       the same screen with 150 sprites and 20 text labels
//                         drawn through the scene (goal: at most 2x the pass);
//                         N is the sprite size in hundredths of a world unit
//                         (40: topping-sized, 77 px; 60: 115 px, together
//                         covering about one whole screen)
//   BM_ReadBack           a 512 x 512 target read back (goal: under 0.5 ms)
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/log/log.h"
#include "platform/render/camera.h"
#include "platform/render/font_atlas.h"
#include "platform/render/ortho_view.h"
#include "platform/render/png_codec.h"
#include "platform/render/render_system.h"
#include "platform/render/render_target.h"
#include "platform/render/renderer2d.h"
#include "platform/render/sprite_registry.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_layout.h"
#include "platform/render/text_renderer.h"
#include "platform/render/texture.h"

namespace platform {
namespace {

// With the camera's half height of 5, the 1920 rows cover 10 world units, or 192 pixels a unit,
// and the width comes to 5.625 units.
constexpr int kWidth = 1080, kHeight = 1920;

// One engine and device for the whole run; made on first use.
struct Bench {
  // Declared first, so destroyed last: the shared pointers below let go of their target and
  // texture while the engine still exists.
  Engine engine;
  RenderSystem* system = nullptr;
  std::shared_ptr<RenderTarget> screen;
  std::shared_ptr<Texture> background;
  Camera* camera = nullptr;
  std::vector<GameObject*> sprites;

  Bench() {
    Log::SetMinimumLevel(LogLevel::Warning);
    system = &RenderSystem::Install(engine, {.device = {.headless = true, .width = kWidth, .height = kHeight}});
    // Leaves screen null, which is what the drawing benchmarks test before they skip.
    if (!system->CanDraw()) return;
    screen = RenderTarget::Create(kWidth, kHeight);
    background = Texture::FromImage(Gradient(256, 256));
  }
  // Red grows with x and green with y, so neighbouring pixels differ; a flat picture would give
  // the PNG encoder almost nothing to do. Static, so it can be used without making the shared
  // device.
  static Image Gradient(int w, int h) {
    Image image = Image::Blank(w, h, 4, 255);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) image.SetPixel(x, y, {x / float(w), y / float(h), 0.6f, 1});
    return image;
  }
  // Needs a screen, so callers check for one first. DoNotOptimize keeps the compiler from
  // discarding the result.
  void Sync() const { benchmark::DoNotOptimize(screen->ReadPixels(0, 0, 1, 1)); }
};

Bench& Shared() {
  static Bench bench;
  return bench;
}

void BM_FullScreenPass(benchmark::State& state) {
  Bench& b = Shared();
  if (!b.screen) return state.SkipWithError("no GL ES device");
  Renderer2D& r = *b.system->Renderer();
  const OrthoView view{{0, 0}, 5, kWidth, kHeight};
  for (auto _ : state) {
    r.Begin({.target = b.screen.get(), .viewProjection = view.WorldToClip(), .clear = Color::Black()});
    // The quad is exactly the view's size: 2 x 2.8125 wide and 2 x 5 high.
    r.Draw(QuadDraw{.size = {2 * view.HalfWidth(), 10}, .texture = b.background.get()});
    r.End();
    b.Sync();
  }
}
BENCHMARK(BM_FullScreenPass)->Unit(benchmark::kMillisecond);

void BuildScene(Bench& b) {
  // The library may call a benchmark function several times to settle its iteration count, and
  // again for each argument. Without this check every call would add another 150 sprites and 20
  // labels to the shared scene.
  if (b.camera) return;
  GameObject* cameraObject = GameObject::Create("Main Camera");
  cameraObject->Tag("MainCamera");
  b.camera = cameraObject->AddComponent<Camera>();
  b.camera->TargetTexture(b.screen);
  b.camera->OrthographicSize(5);

  GameObject* backdrop = GameObject::Create("Backdrop");
  auto* back = backdrop->AddComponent<SpriteRenderer>(Sprite::Make("bg", b.background));
  // Slightly wider than the 5.625 units in view, so no edge shows. Order -1 puts it behind the
  // sprites (0 to 2) and the labels (5).
  back->Size(Vec2{5.7f, 10});
  back->SortingOrder(-1);

  auto sprite = SpriteRegistry::Current()->Register("topping", Bench::Gradient(128, 128), 128);
  for (int i = 0; i < 150; ++i) {
    GameObject* o = GameObject::Create("Topping");
    // A grid of 15 columns and 10 rows: sprite 0 sits at (-2.5, -4.5) and sprite 149, column 14 of
    // row 9, at (2.5, 4.5).
    o->GetTransform().Position({-2.5f + 5.f * float(i % 15) / 14, -4.5f + 9.f * float(i / 15) / 9, 0});
    o->GetTransform().LocalRotation(float(i * 37 % 360));
    auto* r = o->AddComponent<SpriteRenderer>(sprite);
    b.sprites.push_back(o);
    // Neighbours in a row get different orders, so the renderer has to sort sprites that were
    // created one after another.
    r->SortingOrder(i % 3);
  }
  for (int i = 0; i < 20; ++i) {
    GameObject* o = GameObject::Create("Label");
    // Labels climb from y = -4.5 to 4.05 in steps of 0.45, a little more than the 0.4 height of
    // their boxes, so they don't overlap.
    o->GetTransform().Position({0, -4.5f + 0.45f * i, 0});
    o->AddComponent<TextRenderer>("Label " + std::to_string(i) + ": <color=#ff3377>Bubble</color> tea",
                                  TextStyle{.fontSize = 0.3f, .horizontal = HorizontalAlign::Center}, Vec2{5, 0.4f})
        ->SortingOrder(5);
  }
}

void BM_SceneFrame(benchmark::State& state) {
  Bench& b = Shared();
  if (!b.screen) return state.SkipWithError("no GL ES device");
  BuildScene(b);
  const float size = static_cast<float>(state.range(0)) / 100.f;
  // The sprites are shared between the runs for 40 and 60, so the scale is set again on each call,
  // before timing starts.
  for (GameObject* o : b.sprites) o->GetTransform().LocalScale({size, size, 1});
  for (auto _ : state) {
    b.system->RenderCamera(*b.camera);
    b.Sync();
  }
  // One extra frame, outside the timed loop, is counted from zero, so the counters hold the
  // figures of a single frame and not a sum over all iterations.
  b.system->Renderer()->ResetStats();
  b.system->RenderCamera(*b.camera);
  state.counters["draw_calls"] = b.system->Renderer()->Stats().drawCalls;
  state.counters["quads"] = b.system->Renderer()->Stats().quads;
}
BENCHMARK(BM_SceneFrame)->Arg(40)->Arg(60)->Unit(benchmark::kMillisecond);

void BM_ReadBack(benchmark::State& state) {
  Bench& b = Shared();
  if (!b.screen) return state.SkipWithError("no GL ES device");
  // The argument is the channel count handed to the read: 4 in one run, 3 in the other, on the
  // same target size.
  const int channels = static_cast<int>(state.range(0));
  auto target = RenderTarget::Create(512, 512);
  Renderer2D& r = *b.system->Renderer();
  r.Begin({.target = target.get(), .clear = Color{0.2f, 0.4f, 0.6f, 1}});
  r.End();
  benchmark::DoNotOptimize(target->ReadPixels(0, 0, 1, 1));  // drawing finished before timing
  for (auto _ : state) benchmark::DoNotOptimize(target->ReadPixels(channels));
}
BENCHMARK(BM_ReadBack)->Arg(4)->Arg(3)->Unit(benchmark::kMicrosecond);

// Encodes from memory alone and never touches Shared(), so it also runs where no GL device can be
// made.
void BM_EncodePng512(benchmark::State& state) {
  const Image picture = Bench::Gradient(512, 512);
  for (auto _ : state) benchmark::DoNotOptimize(EncodePng(picture));
}
BENCHMARK(BM_EncodePng512)->Unit(benchmark::kMillisecond);

void BM_LayoutLabel(benchmark::State& state) {
  auto font = FontAtlas::Default();
  // The font is fetched once, before the loop, so building its atlas is not part of the layout
  // time.
  if (!font) return state.SkipWithError("no font");
  const TextStyle style{.fontSize = 40, .horizontal = HorizontalAlign::Center, .wrap = true};
  for (auto _ : state)
    benchmark::DoNotOptimize(
        TextLayout::Build(*font, "Pour the <color=#ff3377>tea</color> up to the line!", style, {0, 0, 600, 200}));
}
BENCHMARK(BM_LayoutLabel)->Unit(benchmark::kMicrosecond);

void BM_FontAtlasBuild(benchmark::State& state) {
  // Calls Build and not Default, so each iteration pays for a new atlas. The count is fixed at 3,
  // which keeps the library from choosing a longer run itself.
  for (auto _ : state) benchmark::DoNotOptimize(FontAtlas::Build());
}
BENCHMARK(BM_FontAtlasBuild)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace platform

BENCHMARK_MAIN();
