// The reference cup's physics step, timed the same way natively and as
// WebAssembly under Node.js, so that the two figures stand side by side
// (scripts/web.sh --bench; docs/PERFORMANCE.md). Google Benchmark is not in
// the web build, and a browser has no thread CPU clock, so both sides time
// wall-clock steps on a steady clock and report the median of many.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "bench/physics/reference_cup.h"

namespace {

using Clock = std::chrono::steady_clock;

double MedianMicros(fizzmug::bench::ReferenceCup& cup, int steps) {
  std::vector<double> samples;
  samples.reserve(static_cast<size_t>(steps));
  for (int i = 0; i < steps; ++i) {
    const auto t0 = Clock::now();
    cup.Frame();
    samples.push_back(std::chrono::duration<double, std::micro>(Clock::now() - t0).count());
  }
  std::sort(samples.begin(), samples.end());
  return samples[samples.size() / 2];
}

}  // namespace

int main() {
  // The awake cup: nothing sleeps, every contact is solved on every step.
  auto cup = fizzmug::bench::ReferenceCup::Build(/*allowSleep=*/false);
  MedianMicros(*cup, 60);  // warm-up: caches, and the WebAssembly tiers
  constexpr int kRounds = 5, kSteps = 300;
  std::vector<double> medians;
  for (int r = 0; r < kRounds; ++r) medians.push_back(MedianMicros(*cup, kSteps));
  std::sort(medians.begin(), medians.end());
  std::printf("{\"awake_step_median_us\": %.1f, \"bodies\": %zu}\n", medians[kRounds / 2], cup->bodies.size());
  return 0;
}
