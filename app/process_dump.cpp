/*
 * Measures the memory of this process and offers it to the state dump as a "process" section. The
 * resident figures are parsed from the text of the status file, while the heap figure comes from
 * whichever allocator count the build provides. Each figure is optional all the way through, so
 * one that cannot be read becomes null in the dump and leaves the others intact.
 */
#include "app/process_dump.h"

#include <cctype>
#include <charconv>
#include <cstddef>
#include <fstream>
#include <sstream>
#include <string>

// Under AddressSanitizer or ThreadSanitizer the sanitizer's allocator serves
// every malloc, and the C library's own count stays at nothing.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define FIZZMUG_HEAP_FROM_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
// The __has_feature test sits in a nested #if because a preprocessor without it could not parse
// the call on the #elif line.
#define FIZZMUG_HEAP_FROM_SANITIZER 1
#endif
#endif
#if defined(FIZZMUG_HEAP_FROM_SANITIZER)
// The sanitizer runtime's count of bytes allocated and not yet freed (not
// every compiler ships the header that declares it).
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#elif defined(__GLIBC__)
#include <malloc.h>
#endif

#include "platform/log/log.h"
#include "platform/script/state_dump.h"

namespace app {
namespace {

constexpr const char* kStatusFile = "/proc/self/status";

// "VmRSS:\t  12345 kB" -> 12345; anything else -> empty.
std::optional<long> KilobytesAfter(std::string_view line, std::string_view key) {
  if (line.substr(0, key.size()) != key) return std::nullopt;
  line.remove_prefix(key.size());
  while (!line.empty() && std::isspace(static_cast<unsigned char>(line.front()))) line.remove_prefix(1);
  long value = 0;
  const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), value);
  // from_chars takes a minus sign, so a negative number has to be refused separately.
  if (error != std::errc() || end == line.data() || value < 0) return std::nullopt;
  std::string_view unit(end, static_cast<size_t>(line.data() + line.size() - end));
  while (!unit.empty() && std::isspace(static_cast<unsigned char>(unit.front()))) unit.remove_prefix(1);
  while (!unit.empty() && std::isspace(static_cast<unsigned char>(unit.back()))) unit.remove_suffix(1);
  // The unit must be exactly "kB" once trimmed, so "12345 MB" or a bare number gives empty instead
  // of a figure in the wrong scale.
  if (unit != "kB") return std::nullopt;
  return value;
}

std::optional<long> HeapKilobytes() {
#if defined(FIZZMUG_HEAP_FROM_SANITIZER)
  return static_cast<long>(__sanitizer_get_current_allocated_bytes() / 1024);
#elif defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 33))
  const struct mallinfo2 info = mallinfo2();
  // uordblks counts bytes in use in the arenas and hblkhd those in blocks mapped separately, so
  // large allocations need the second term. The division rounds down: 2047 bytes give 1.
  return static_cast<long>((info.uordblks + info.hblkhd) / 1024);
#else
  return std::nullopt;
#endif
}

platform::script::Json OrNull(const std::optional<long>& value) {
  return value ? platform::script::Json(*value) : platform::script::Json(nullptr);
}

}  // namespace

ProcessMemory ParseProcessStatus(std::string_view status) {
  ProcessMemory memory;
  while (!status.empty()) {
    const size_t end = status.find('\n');
    const std::string_view line = status.substr(0, end);
    // A last line without a newline takes all that remains, so the loop still ends. For "a\nb" the
    // first pass removes two characters and the second removes the rest.
    status.remove_prefix(end == std::string_view::npos ? status.size() : end + 1);
    if (auto rss = KilobytesAfter(line, "VmRSS:")) memory.rssKb = rss;
    if (auto peak = KilobytesAfter(line, "VmHWM:")) memory.peakRssKb = peak;
  }
  return memory;
}

ProcessMemory ReadProcessMemory() {
  std::ifstream in(kStatusFile);
  std::ostringstream text;
  // If the file does not open, the text stays empty and both resident figures come out empty.
  if (in) text << in.rdbuf();
  ProcessMemory memory = ParseProcessStatus(text.str());
  memory.heapKb = HeapKilobytes();
  // Static, so repeated dumps warn once per process; a missing heap figure alone does not warn.
  static bool warned = false;
  if ((!memory.rssKb || !memory.peakRssKb) && !warned) {
    warned = true;
    platform::Log::Warn("process: no resident-memory figures in ", kStatusFile, "; the dump shows null");
  }
  return memory;
}

void AddProcessDumpSection(platform::script::StateDump& dump) {
  // The reading is taken inside the callback, so the figures date from when the section is
  // produced and not from its registration.
  dump.AddSection("process", [] {
    const ProcessMemory memory = ReadProcessMemory();
    return platform::script::Json{{"rss_kb", OrNull(memory.rssKb)},
                                  {"peak_rss_kb", OrNull(memory.peakRssKb)},
                                  {"heap_kb", OrNull(memory.heapKb)}};
  });
}

}  // namespace app
