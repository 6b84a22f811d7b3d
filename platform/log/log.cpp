#include "platform/log/log.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>

namespace platform {
namespace {

// A log file this big at start-up is kept as "<name>.1" and a fresh one is
// begun, so a phone's storage never fills with years of lines.
constexpr std::uintmax_t kRotateBytes = 1u << 20;

struct LogState {
  // Recursive: a sink may log while reporting.
  std::recursive_mutex mutex;
  Log::Sink sink;
  std::unique_ptr<std::ofstream> file;
  LogLevel minimum = LogLevel::Info;
};

// Never freed: objects in static storage may log while the program exits.
LogState& State() {
  static auto* state = new LogState();
  return *state;
}

const char* Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "[info] ";
    case LogLevel::Warning: return "[warn] ";
    case LogLevel::Error: return "[error] ";
  }
  return "";
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
  auto& state = State();
  std::lock_guard lock(state.mutex);  // worker threads log too
  if (level < state.minimum) return;
  if (state.sink) {
    state.sink(level, message);
  } else {
    std::FILE* out = level == LogLevel::Info ? stdout : stderr;
    std::fprintf(out, "%s%.*s\n", Prefix(level), static_cast<int>(message.size()), message.data());
  }
  if (state.file && *state.file) {
    *state.file << Prefix(level) << message << '\n';
    state.file->flush();
  }
}

void Log::SetFile(const std::string& path) {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  state.file.reset();
  if (path.empty()) return;
  std::error_code ec;
  if (std::filesystem::file_size(path, ec) >= kRotateBytes && !ec) std::filesystem::rename(path, path + ".1", ec);
  state.file = std::make_unique<std::ofstream>(path, std::ios::app);
  if (!*state.file) {
    state.file.reset();
    Write(LogLevel::Warning, "log: cannot open log file " + path);
  }
}

void Log::SetSink(Sink sink) {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  state.sink = std::move(sink);
}

void Log::SetMinimumLevel(LogLevel level) {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  state.minimum = level;
}

}  // namespace platform
