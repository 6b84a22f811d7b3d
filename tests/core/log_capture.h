/*
 * Installs itself as the log sink and keeps the lines, so that a test can check what was reported.
 */
#pragma once
// Collects the warnings and errors logged while it lives.
#include <string>
#include <string_view>
#include <vector>

#include "platform/log/log.h"

class LogCapture {
 public:
  LogCapture() {
    // The sink holds this pointer, so the object must not be copied and has to remove the sink
    // when it ends.
    platform::Log::SetSink([this](platform::LogLevel level, std::string_view line) {
      if (level != platform::LogLevel::Info) lines.emplace_back(line);
    });
  }
  ~LogCapture() { platform::Log::SetSink(nullptr); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  bool Contains(std::string_view part) const {
    for (const auto& l : lines)
      if (l.find(part) != std::string::npos) return true;
    return false;
  }

  std::vector<std::string> lines;
};
