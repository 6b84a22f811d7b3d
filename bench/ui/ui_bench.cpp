// The UI's per-frame and per-press costs on a screen as busy as the game's
// biggest: a paged control of seven panels, each a scrolled grid of item
// buttons with an icon and a lock badge (the decorating step), plus a menu.
// The layout pass runs every frame and before every press, so it must stay
// well under a millisecond.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/log/log.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/content_size_fitter.h"
#include "platform/ui/grid_layout_group.h"
#include "platform/ui/image.h"
#include "platform/ui/paged_panel_control.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/ui_event_system.h"

namespace {

using namespace platform;
using namespace platform::ui;

constexpr int kPanels = 7;
constexpr int kItemsPerPanel = 24;

struct BusyScreen {
  BusyScreen() : ui(UiEventSystem::Install(engine)) {
    Log::SetMinimumLevel(LogLevel::Warning);
    engine.GetResources().Register("Bench/Panel", [](GameObject& root) {
      root.AddComponent<RectTransform>();
      root.AddComponent<ui::Image>();
      root.AddComponent<RectMask>();
      auto* scroll = root.AddComponent<ScrollRect>();
      scroll->Horizontal(false);
      GameObject* list = GameObject::Create("List", &root);
      auto* rt = list->AddComponent<RectTransform>();
      rt->Anchors({0, 1}, {1, 1});
      rt->Pivot({0.5f, 1});
      auto* grid = list->AddComponent<GridLayoutGroup>();
      grid->CellSize({240, 240});
      grid->Spacing({20, 20});
      grid->Constraint(GridConstraint::FixedColumnCount);
      grid->ConstraintCount(4);
      list->AddComponent<ContentSizeFitter>()->VerticalFit(FitMode::PreferredSize);
      scroll->Content(rt);
      for (int i = 0; i < kItemsPerPanel; ++i) {
        GameObject* item = GameObject::Create("Item" + std::to_string(i), list);
        item->AddComponent<RectTransform>();
        item->AddComponent<ui::Image>()->Shape(ImageShape::RoundedRect);
        item->AddComponent<Button>();
        for (const char* part : {"Icon", "Lock"}) {
          GameObject* child = GameObject::Create(part, item);
          child->AddComponent<RectTransform>()->SizeDelta({120, 120});
          child->AddComponent<ui::Image>()->RaycastTarget(false);
        }
      }
    });
    GameObject* root = GameObject::Create("Canvas");
    root->AddComponent<Canvas>();
    root->AddComponent<CanvasScaler>();
    GameObject* menu = GameObject::Create("Menu", root);
    auto* rt = menu->AddComponent<RectTransform>();
    rt->Anchors({0, 0}, {1, 0});
    rt->Pivot({0.5f, 0});
    rt->SizeDelta({0, 800});
    auto* pager = menu->AddComponent<PagedPanelControl>();
    for (int i = 0; i < kPanels; ++i) pager->AddPanel("Bench/Panel");
    engine.RunFrames(2);
  }
  Engine engine;
  UiEventSystem& ui;
};

void BM_LayoutPass(benchmark::State& state) {
  BusyScreen screen;
  for (auto _ : state) screen.ui.UpdateLayout();
}
BENCHMARK(BM_LayoutPass)->Unit(benchmark::kMicrosecond);

// A whole headless frame: the controls' updates plus the layout pass.
void BM_Frame(benchmark::State& state) {
  BusyScreen screen;
  for (auto _ : state) screen.engine.RunFrames(1);
}
BENCHMARK(BM_Frame)->Unit(benchmark::kMicrosecond);

void BM_TapOnItem(benchmark::State& state) {
  BusyScreen screen;
  const Vec2 item{140, 640};
  for (auto _ : state) {
    screen.ui.PointerDown(item);
    screen.ui.PointerUp(item);
  }
}
BENCHMARK(BM_TapOnItem)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
