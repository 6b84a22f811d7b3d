// Drawing the reference cup's liquid on the headless GL ES device at the
// reference screen size (1080 x 1920), against a plain full-screen pass
// timed in the same run. Each timing ends with a one-pixel read-back so the
// GPU's work is counted, not just its queueing.
//   metaball_vs_fullscreen   metaball layer median / full-screen pass median  (<= 2.0)
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "bench/physics/reference_cup.h"
#include "platform/liquid/liquid_system.h"
#include "platform/liquid/metaball_renderer.h"
#include "platform/log/log.h"
#include "platform/render/graphics_device.h"
#include "platform/render/ortho_view.h"
#include "platform/render/render_target.h"
#include "platform/render/renderer2d.h"
#include "platform/render/texture.h"

using namespace platform;
using namespace fizzmug::bench;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int kWidth = 1080, kHeight = 1920;

template <class Fn>
double Micros(Fn&& fn) {
  const auto t0 = Clock::now();
  fn();
  return std::chrono::duration<double, std::micro>(Clock::now() - t0).count();
}

void BM_MetaballLayerVsFullScreenPass(benchmark::State& state) {
  std::vector<MetaballDrop> drops;
  float cutoff = 0.6f;
  {
    auto cup = ReferenceCup::Build(/*allowSleep=*/true);
    cutoff = LiquidSystem::Get().CollectDrops(drops);
  }
  for (MetaballDrop& d : drops) d.color = {0.9f, 0.3f, 0.4f, 1};

  auto device = GraphicsDevice::Create({.headless = true, .width = 64, .height = 64});
  if (!device) {
    state.SkipWithError("no OpenGL ES 3 context");
    return;
  }
  auto renderer = Renderer2D::Create();
  auto metaballs = MetaballRenderer::Create(*renderer);
  auto screen = RenderTarget::Create(kWidth, kHeight);
  auto field = RenderTarget::Create(kWidth / 2, kHeight / 2);
  // What a plain full-screen pass draws: a background picture over the screen.
  Image picture = Image::Blank(256, 256, 4, 200);
  auto background = Texture::FromImage(picture);
  if (!renderer || !metaballs || !screen || !field || !background) {
    state.SkipWithError("cannot make the render objects");
    return;
  }
  // The game's camera: the glass fills the lower middle of a portrait screen.
  const OrthoView view{{0, 1.5f}, 2.6f, kWidth, kHeight};
  const OrthoView fieldView{view.position, view.size, kWidth / 2, kHeight / 2};
  const Rect bounds = MetaballRenderer::Bounds(drops);

  auto metaballLayer = [&] {
    renderer->Begin({.target = field.get(), .viewProjection = fieldView.WorldToClip(), .clear = Color::Clear()});
    metaballs->DrawBlobs(*renderer, drops);
    renderer->End();
    renderer->Begin({.target = screen.get(), .viewProjection = view.WorldToClip()});
    metaballs->DrawFluid(*renderer, *field->ColorTexture(), fieldView, bounds, cutoff);
    renderer->End();
    benchmark::DoNotOptimize(screen->ReadPixels(0, 0, 1, 1));
  };
  auto fullScreen = [&] {
    renderer->Begin({.target = screen.get(), .viewProjection = view.WorldToClip()});
    QuadDraw quad;
    const Rect r = view.WorldRect();
    quad.transform = Affine2::Translate({r.x, r.y});
    quad.pivot = {0, 0};
    quad.size = {r.width, r.height};
    quad.texture = background.get();
    renderer->Draw(quad);
    renderer->End();
    benchmark::DoNotOptimize(screen->ReadPixels(0, 0, 1, 1));
  };
  metaballLayer();  // first use uploads textures and compiles
  fullScreen();

  std::vector<double> layer, plain;
  for (auto _ : state) {
    layer.push_back(Micros(metaballLayer));
    plain.push_back(Micros(fullScreen));
  }
  const StepStats l = Stats(layer), p = Stats(plain);
  state.counters["metaball_median_us"] = l.median;
  state.counters["fullscreen_median_us"] = p.median;
  state.counters["metaball_vs_fullscreen"] = l.median / p.median;
  state.counters["drops"] = static_cast<double>(drops.size());
  state.SetLabel(device->RendererName());
}
BENCHMARK(BM_MetaballLayerVsFullScreenPass)->Iterations(60)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
