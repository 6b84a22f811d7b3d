#include "platform/log/log.h"

#include <cstdio>
#include <fstream>
#include <memory>

namespace platform {
namespace {

struct LogState {
  Log::Sink sink;
  std::unique_ptr<std::ofstream> file;
  LogLevel minimum = LogLevel::Info;
};

LogState& State() {
  static LogState state;
  return state;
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
  state.file.reset();
  if (path.empty()) return;
  state.file = std::make_unique<std::ofstream>(path, std::ios::app);
  if (!*state.file) {
    state.file.reset();
    Write(LogLevel::Warning, "log: cannot open log file " + path);
  }
}

void Log::SetSink(Sink sink) { State().sink = std::move(sink); }
void Log::SetMinimumLevel(LogLevel level) { State().minimum = level; }

}  // namespace platform
