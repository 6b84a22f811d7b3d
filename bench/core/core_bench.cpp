// The event bus on its hot path: one post reaching ten handlers, the way a
// panel change reaches every option tab.
#include <benchmark/benchmark.h>

#include <vector>

#include "core/event_dispatcher.h"
#include "core/event_dispatcher_extension.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/log/log.h"

namespace {

class Tab : public platform::Component {
 public:
  void OnChoose(const EventParam& p) { benchmark::DoNotOptimize(shown += p.AsInt()); }
  int shown = 0;
};

std::vector<Tab*> MakeTabs(int count) {
  std::vector<Tab*> tabs;
  for (int i = 0; i < count; ++i) {
    Tab* tab = platform::GameObject::Create("Tab")->AddComponent<Tab>();
    EventDispatcher::Instance().RegisterListener(EventID::OnChooseButton, EventHandler::Of(tab, &Tab::OnChoose));
    tabs.push_back(tab);
  }
  return tabs;
}

void BM_PostToTenHandlers(benchmark::State& state) {
  platform::Log::SetMinimumLevel(platform::LogLevel::Warning);
  platform::Engine engine;
  MakeTabs(10);
  EventDispatcher& bus = EventDispatcher::Instance();
  int panel = 0;
  for (auto _ : state) bus.PostEvent(EventID::OnChooseButton, ++panel & 7);
  state.SetItemsProcessed(state.iterations() * 10);
}
BENCHMARK(BM_PostToTenHandlers);

// The same post through the shortcut, which looks the dispatcher up each time.
void BM_PostToTenHandlersViaShortcut(benchmark::State& state) {
  platform::Log::SetMinimumLevel(platform::LogLevel::Warning);
  platform::Engine engine;
  std::vector<Tab*> tabs = MakeTabs(10);
  int panel = 0;
  for (auto _ : state) EventDispatcherExtension::PostEvent(*tabs.front(), EventID::OnChooseButton, ++panel & 7);
  state.SetItemsProcessed(state.iterations() * 10);
}
BENCHMARK(BM_PostToTenHandlersViaShortcut);

}  // namespace

BENCHMARK_MAIN();
