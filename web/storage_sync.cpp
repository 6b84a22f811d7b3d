#include "web/storage_sync.h"

#include <filesystem>
#include <functional>

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>
#endif

namespace web {

StorageSync::StorageSync(std::string folder) : folder_(std::move(folder)), last_(Fingerprint(folder_)) {}

uint64_t StorageSync::Fingerprint(const std::string& folder) {
  // The folder is in memory in a browser: a few stats a frame cost nothing.
  uint64_t hash = 1469598103934665603ull;
  auto mix = [&hash](uint64_t value) { hash = (hash ^ value) * 1099511628211ull; };
  std::error_code ec;
  for (auto it = std::filesystem::directory_iterator(folder, ec); !ec && it != std::filesystem::directory_iterator();
       it.increment(ec)) {
    std::error_code fileEc;
    if (!it->is_regular_file(fileEc)) continue;
    // The log changes with every line and is copied with the next commit or
    // the page's timer; it alone is no reason for a copy.
    if (it->path().extension() == ".log") continue;
    mix(std::hash<std::string>{}(it->path().filename().string()));
    mix(it->file_size(fileEc));
    mix(static_cast<uint64_t>(it->last_write_time(fileEc).time_since_epoch().count()));
  }
  return hash;
}

void StorageSync::FrameEnd() {
  const uint64_t now = Fingerprint(folder_);
  if (now == last_) return;
  last_ = now;
  ++requests_;
#if defined(__EMSCRIPTEN__)
  // The block is JavaScript, which the C++ layout would break.
  // clang-format off
  EM_ASM({ if (typeof window !== 'undefined' && window.fizzmugSync) window.fizzmugSync(); });
  // clang-format on
#endif
}

}  // namespace web
