#pragma once
// The process's own memory in the state dump (`process`), so a long script
// can watch it grow or not, all in KiB: rss_kb (VmRSS now) and peak_rss_kb
// (VmHWM, the most it has been resident) from /proc/self/status, and heap_kb,
// the bytes the program holds allocated right now (the allocator's own
// count: AddressSanitizer's in a sanitized build, whose resident size is
// mostly the sanitizer's shadow, quarantine and records; the C library's
// otherwise). A figure that cannot be had is null.
#include <optional>
#include <string_view>

namespace platform::script {
class StateDump;
}

namespace app {

struct ProcessMemory {
  std::optional<long> rssKb;
  std::optional<long> peakRssKb;
  std::optional<long> heapKb;
};

// The two resident figures from the text of a /proc/<pid>/status file; a
// line that is missing or malformed leaves its figure empty.
ProcessMemory ParseProcessStatus(std::string_view status);
// All three figures of this process.
ProcessMemory ReadProcessMemory();

void AddProcessDumpSection(platform::script::StateDump& dump);

}  // namespace app
