#include "platform/log/log.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <mutex>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

// A log file this big at start-up is kept as "<name>.1" and a fresh one is
// begun, so a phone's storage never fills with years of lines.
constexpr std::uintmax_t kRotateBytes = 1u << 20;

struct LogState {
  // Recursive: a sink may log while reporting.
  std::recursive_mutex mutex;
  Log::Sink sink;
  int file = -1;  // appended to; a descriptor, so that a link in its place is refused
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
  if (state.file >= 0) {
    // One write per line: with O_APPEND, lines of two processes never mix.
    std::string line = Prefix(level);
    line.append(message).push_back('\n');
    for (size_t at = 0; at < line.size();) {
      const ssize_t put = ::write(state.file, line.data() + at, line.size() - at);
      if (put < 0 && errno == EINTR) continue;
      if (put <= 0) break;  // a full disk: the line is lost, the console has it
      at += static_cast<size_t>(put);
    }
  }
}

void Log::SetFile(const std::string& path) {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  if (state.file >= 0) ::close(state.file);
  state.file = -1;
  if (path.empty()) return;
  // The log lives in the data folder, where a planted symbolic link could
  // lead the lines into any file outside it: a link is neither followed nor
  // rotated, and only a regular file is appended to.
  struct stat info {};
  if (lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
      static_cast<std::uintmax_t>(info.st_size) >= kRotateBytes) {
    std::error_code ec;
    std::filesystem::rename(path, path + ".1", ec);
  }
  const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0644);
  const int error = errno;
  if (fd >= 0 && fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
    state.file = fd;
    return;
  }
  if (fd >= 0) ::close(fd);
  Write(LogLevel::Warning, "log: cannot open log file " + path + ": " +
                               (fd >= 0          ? "not a regular file"
                                : error == ELOOP ? "a symbolic link, not followed"
                                                 : std::strerror(error)));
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
