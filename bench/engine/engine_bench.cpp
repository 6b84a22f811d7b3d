// Engine core costs: a frame of the loop, the SQLite store, the JSON records.
//
//   engine_bench --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/json/json_record.h"
#include "platform/log/log.h"
#include "platform/store/sqlite_store.h"

namespace {

using namespace platform;

// Does what an idle game component does each frame: almost nothing.
class Idle : public Component {
 public:
  void Update() override { ++ticks; }
  void LateUpdate() override { ++ticks; }
  long ticks = 0;
};

void BM_FrameWithIdleComponents(benchmark::State& state) {
  Log::SetMinimumLevel(LogLevel::Warning);
  Engine engine;
  const int count = static_cast<int>(state.range(0));
  // Spread like a real scene: a few roots with shallow trees under them.
  for (int r = 0; r < count / 20; ++r) {
    GameObject* root = GameObject::Create("Root");
    for (int i = 0; i < 20; ++i) GameObject::Create("Item", root)->AddComponent<Idle>();
  }
  engine.RunFrames(2);  // past the start phase
  for (auto _ : state) engine.Frame(1.0 / 60);
  state.counters["components"] = count;
}
BENCHMARK(BM_FrameWithIdleComponents)->Arg(2000)->Unit(benchmark::kMicrosecond);

class TempDir {
 public:
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "fizzmug-bench-XXXXXX").string();
    path_ = mkdtemp(pattern.data()) ? pattern : "fizzmug-bench";
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  std::string File(const char* name) const { return (std::filesystem::path(path_) / name).string(); }

 private:
  std::string path_;
};

// Each write is timed on its own as well: the median is the goal, and the
// worst case shows whether a write ever waits for the disk to sync.
void ReportLatencies(benchmark::State& state, std::vector<double>& micros) {
  if (micros.empty()) return;
  std::sort(micros.begin(), micros.end());
  state.counters["p50_us"] = micros[micros.size() / 2];
  state.counters["p99_us"] = micros[micros.size() * 99 / 100];
  state.counters["max_us"] = micros.back();
}

void BM_StoreWriteInt(benchmark::State& state) {
  Log::SetMinimumLevel(LogLevel::Warning);
  TempDir dir;
  auto store = SqliteStore::Open(dir.File("prefs.db"));
  std::vector<double> micros;
  int i = 0;
  for (auto _ : state) {
    const auto begin = std::chrono::steady_clock::now();
    store->SetInt(i % 2 ? "levelstart" : "interCount", i);  // a new value each time: a real write
    micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - begin).count());
    ++i;
  }
  ReportLatencies(state, micros);
}
BENCHMARK(BM_StoreWriteInt)->Unit(benchmark::kMicrosecond);

void BM_StoreWriteRecordText(benchmark::State& state) {
  Log::SetMinimumLevel(LogLevel::Warning);
  TempDir dir;
  auto store = SqliteStore::Open(dir.File("prefs.db"));
  std::string record(600, 'r');  // about the size of a saved cup's JSON
  std::vector<double> micros;
  int i = 0;
  for (auto _ : state) {
    record[i % record.size()] = static_cast<char>('a' + i % 26);  // SQLite skips rewriting identical rows
    const auto begin = std::chrono::steady_clock::now();
    store->SetString("InfoCupData_" + std::to_string(i % 50), record);
    micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - begin).count());
    ++i;
  }
  ReportLatencies(state, micros);
}
BENCHMARK(BM_StoreWriteRecordText)->Unit(benchmark::kMicrosecond);

void BM_StoreRead(benchmark::State& state) {
  Log::SetMinimumLevel(LogLevel::Warning);
  TempDir dir;
  auto store = SqliteStore::Open(dir.File("prefs.db"));
  for (int i = 0; i < 200; ++i) store->SetInt("key" + std::to_string(i), i);
  const std::string key = "key117";
  for (auto _ : state) benchmark::DoNotOptimize(store->GetInt(key));
}
BENCHMARK(BM_StoreRead)->Unit(benchmark::kNanosecond);

struct CupRecord {
  std::string nameCup;
  std::vector<Color> listWaterColors;
  std::vector<int> listDropUsed;
  std::vector<std::string> listToppings;
  std::vector<std::string> listStickers;
  std::string avatar;
  template <class V>
  void Fields(V& v) {
    v("nameCup", nameCup);
    v("listWaterColors", listWaterColors);
    v("listDropUsed", listDropUsed);
    v("listToppings", listToppings);
    v("listStickers", listStickers);
    v("avatar", avatar);
  }
};

void BM_JsonRecordRoundTrip(benchmark::State& state) {
  CupRecord cup;
  cup.nameCup = "Cup_Milk_Tea";
  for (int i = 0; i < 8; ++i) {
    cup.listWaterColors.push_back({0.1f * i, 0.57254905f, 1.f / (i + 2), 1});
    cup.listDropUsed.push_back(30 + i);
  }
  for (int i = 0; i < 6; ++i) cup.listToppings.push_back("UIPrefabs/Topping/Pearl_" + std::to_string(i));
  for (int i = 0; i < 5; ++i) cup.listStickers.push_back("sticker_" + std::to_string(i));
  cup.avatar = "avatar_12.png";
  size_t bytes = 0;
  for (auto _ : state) {
    const std::string text = json::Write(cup);
    CupRecord back;
    benchmark::DoNotOptimize(json::Read(text, back));
    bytes = text.size();
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_JsonRecordRoundTrip)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
