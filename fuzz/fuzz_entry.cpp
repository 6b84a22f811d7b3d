/*
 * Turns a check's non-empty answer into a message on stderr and an abort.
 */
#include "fuzz/fuzz_entry.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/log/log.h"

namespace fuzz {

int RunOne(Check check, const uint8_t* data, size_t size) {
  // A static initialiser runs once, so the sink is replaced before the first check and not again.
  static const bool quiet = [] {
    platform::Log::SetSink([](platform::LogLevel, std::string_view) {});
    return true;
  }();
  (void)quiet;
  const std::string problem = check(Bytes(data, size));
  if (!problem.empty()) {
    std::fprintf(stderr, "wrong result: %s\n", problem.c_str());
    std::abort();
  }
  return 0;
}

}  // namespace fuzz
