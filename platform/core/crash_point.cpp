/*
 * Reads the crash target from the environment once, counts arrivals at the matching point and
 * kills the process on the chosen one.
 */
#include "platform/core/crash_point.h"

#include <atomic>
#include <cstdlib>
#include <string>

#include <signal.h>
#include <unistd.h>

namespace platform {
namespace {

struct CrashTarget {
  std::string name;
  long onHit = 1;
};

CrashTarget ReadCrashTarget() {
  CrashTarget target;
  const char* text = std::getenv("FIZZMUG_CRASH_AT");
  if (!text) return target;
  target.name = text;
  // Only a whole number from 1 up after the last colon is a count: "scene.build:3" gives 3, while
  // "scene.build:0" and "scene.build:x" stay whole as names.
  if (const size_t colon = target.name.rfind(':'); colon != std::string::npos) {
    char* end = nullptr;
    const long k = std::strtol(target.name.c_str() + colon + 1, &end, 10);
    if (end && *end == '\0' && k >= 1) {
      target.onHit = k;
      target.name.resize(colon);
    }
  }
  return target;
}

std::atomic<long> hits{0};

}  // namespace

void CrashPoint(const char* name) {
  static const CrashTarget target = ReadCrashTarget();
  if (target.name.empty() || target.name != name) return;
  if (hits.fetch_add(1) + 1 < target.onHit) return;
  kill(getpid(), SIGKILL);
  for (;;) pause();  // nothing after the point may run, not even on this thread
}

}  // namespace platform
