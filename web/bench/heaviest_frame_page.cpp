/*
 * Checks the two texts from the command line, sets up the scene, then tilts, advances and reads
 * back one frame after another, keeping each frame's wall time. The figures go out as one line of
 * JSON after the last frame; a bad size returns 2 and a scene that is not ready returns 1, both
 * before any frame is timed.
 */
#include "web/bench/heaviest_frame_page.h"

#include <cstdio>
#include <string>
#include <vector>

#include <GLES3/gl3.h>
#include <emscripten.h>

#include "bench/game/heaviest_moment.h"
#include "bench/support/bench_tools.h"
#include "gameplay/game_play.h"
#include "platform/core/game_object.h"
#include "platform/liquid/drop_spawner.h"
#include "platform/render/render_system.h"

namespace web {

int TimeHeaviestFrames(const char* size, const char* frames) {
  int width = 0, height = 0, count = 0;
  char rest = 0;
  // The third conversion catches trailing text: "800x600" converts two items and passes,
  // "800x600p" converts three and is refused.
  if (!size || std::sscanf(size, "%dx%d%c", &width, &height, &rest) != 2 || width < 1 || height < 1 || width > 4096 ||
      height > 4096) {
    std::fprintf(stderr, "heaviest frame: the size is WIDTHxHEIGHT, not %s\n", size ? size : "nothing");
    return 2;
  }
  // Unlike a bad size, a missing or bad count is no error: "60" gives 60, while "60x", "0" and
  // "6001" give 300.
  if (!frames || std::sscanf(frames, "%d%c", &count, &rest) != 1 || count < 1 || count > 6000) count = 300;

  bench_support::HeaviestMoment scene({width, height});
  if (const char* why = scene.NotReady()) {
    std::fprintf(stderr, "heaviest frame: %s\n", why);
    return 1;
  }
  std::vector<double> wall;
  wall.reserve(count);
  for (int frame = 0; frame < count; ++frame) {
    // Taken before the tilt, so the input's cost counts too.
    const double start = emscripten_get_now();
    scene.Tilt(frame);
    scene.game->AdvanceFrame();
    // The frame is over when its pixels are. WebGL's finish need not wait
    // (Chromium's does not); reading a pixel back does.
    unsigned char pixel[4];
    glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    wall.push_back(emscripten_get_now() - start);
  }
  // The last frame as a picture, to see what was timed.
  scene.render->Screenshot("/fizzmug-heaviest.png");
  platform::GameObject* cup = scene.play->TransToppingDrop();
  std::printf(
      "heaviest frame {\"width\": %d, \"height\": %d, \"frames\": %d, \"median_ms\": %.2f, \"p99_ms\": %.2f, "
      "\"max_ms\": %.2f, \"drops\": %d, \"toppings\": %d, \"toppings_shown\": %d}\n",
      width, height, count, bench_support::Percentile(wall, 0.5), bench_support::Percentile(wall, 0.99),
      bench_support::Percentile(wall, 1.0), scene.spawner->LiveDropCount(),
      cup ? static_cast<int>(cup->ChildCount()) : 0, scene.ToppingsOnScreen());
  std::fflush(stdout);
  return 0;
}

}  // namespace web
