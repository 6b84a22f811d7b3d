#pragma once
// Small helpers the game-level benchmarks share: finding an object of the
// running game by name, and a percentile of collected frame times.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"

namespace bench_support {

// The first object named `name`, depth first over every root; with
// `activeOnly`, only objects active in the hierarchy count.
inline platform::GameObject* FindObject(platform::Engine& engine, const std::string& name, bool activeOnly = false) {
  platform::GameObject* found = nullptr;
  std::function<void(platform::GameObject&)> walk = [&](platform::GameObject& o) {
    if (!found && o.Name() == name && (!activeOnly || o.ActiveInHierarchy())) found = &o;
    for (size_t i = 0; i < o.ChildCount() && !found; ++i) walk(*o.Child(i));
  };
  engine.ForEachRoot([&](platform::GameObject& root) { walk(root); });
  return found;
}

// The value at share `p` (0..1) of the sorted values, nearest rank; 0 for none.
inline double Percentile(std::vector<double> values, double p) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const size_t i = std::min(values.size() - 1, static_cast<size_t>(p * static_cast<double>(values.size() - 1) + 0.5));
  return values[i];
}

}  // namespace bench_support
