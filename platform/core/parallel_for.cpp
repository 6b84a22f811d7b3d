#include "platform/core/parallel_for.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace platform {

void ParallelFor(size_t count, unsigned maxThreads, const std::function<void(size_t)>& job) {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
  // A web page without WebAssembly threads: every piece here, in order.
  (void)maxThreads;
  for (size_t i = 0; i < count; ++i) job(i);
#else
  std::atomic<size_t> next{0};
  auto work = [&] {
    for (size_t i = next++; i < count; i = next++) job(i);
  };
  const unsigned machine = std::max(1u, std::thread::hardware_concurrency());
  const size_t threads = std::min<size_t>({std::max(1u, maxThreads), machine, std::max<size_t>(count, 1)});
  std::vector<std::jthread> helpers;  // joined when they go out of scope
  for (size_t t = 1; t < threads; ++t) helpers.emplace_back(work);
  work();
#endif
}

}  // namespace platform
