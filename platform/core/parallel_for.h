#pragma once
// Runs job(0) .. job(count - 1) on up to `maxThreads` threads (never more
// than the machine has, the calling thread one of them) and returns when
// every call has finished. For CPU work at start whose pieces share nothing
// they write: each call fills its own slot of a result the caller made.
//
//   std::vector<Image> pictures(jobs.size());
//   ParallelFor(jobs.size(), 4, [&](size_t i) { pictures[i] = jobs[i](); });
//
// Calls are handed out one at a time, so uneven pieces still spread; a call
// must not throw.
#include <cstddef>
#include <functional>

namespace platform {

void ParallelFor(size_t count, unsigned maxThreads, const std::function<void(size_t)>& job);

}  // namespace platform
