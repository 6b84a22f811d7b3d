#pragma once
// Collects log lines for the lifetime of the object, then restores the console.
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/log/log.h"

namespace platform::testkit {

class LogCapture {
 public:
  struct Line {
    LogLevel level;
    std::string text;
  };

  LogCapture() {
    Log::SetSink([this](LogLevel level, std::string_view text) {
      std::lock_guard lock(mutex_);
      lines_.push_back({level, std::string(text)});
    });
  }
  ~LogCapture() { Log::SetSink(nullptr); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<Line> Lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
  }
  // True when some line at `level` or above contains `part`.
  bool Has(std::string_view part, LogLevel level = LogLevel::Warning) const {
    std::lock_guard lock(mutex_);
    for (const auto& l : lines_)
      if (l.level >= level && l.text.find(part) != std::string::npos) return true;
    return false;
  }
  // Lines at `level` or above; every line by default.
  size_t Count(LogLevel level = LogLevel::Info) const {
    std::lock_guard lock(mutex_);
    size_t n = 0;
    for (const auto& l : lines_)
      if (l.level >= level) ++n;
    return n;
  }

 private:
  mutable std::mutex mutex_;
  std::vector<Line> lines_;
};

}  // namespace platform::testkit
