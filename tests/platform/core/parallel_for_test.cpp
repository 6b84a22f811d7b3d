#include "platform/core/parallel_for.h"

#include <gtest/gtest.h>

#include <atomic>
#include <vector>

namespace platform {
namespace {

struct ParallelForCase {
  size_t count;
  unsigned maxThreads;
};

class ParallelForTest : public ::testing::TestWithParam<ParallelForCase> {};

TEST_P(ParallelForTest, CallsEveryIndexExactlyOnceBeforeReturning) {
  const auto [count, maxThreads] = GetParam();
  std::vector<std::atomic<int>> calls(count);
  ParallelFor(count, maxThreads, [&](size_t i) { calls[i]++; });
  for (size_t i = 0; i < count; ++i) EXPECT_EQ(calls[i].load(), 1) << "index " << i;
}

// No work, fewer pieces than threads, more threads than the machine, and a
// zero thread count (the calling thread still works).
INSTANTIATE_TEST_SUITE_P(Counts, ParallelForTest,
                         ::testing::Values(ParallelForCase{0, 4}, ParallelForCase{1, 4}, ParallelForCase{3, 8},
                                           ParallelForCase{500, 4}, ParallelForCase{500, 1000}, ParallelForCase{7, 0}));

}  // namespace
}  // namespace platform
