#pragma once
// The engine log: three levels, to the console and (in the game) to a file.
//
// Usage: platform::Log::Warn("store: cannot open ", path, ": ", reason);
// Arguments are streamed, so any type with operator<< works. Nothing in the
// game depends on what is logged; tests may install a sink to look at it.
// Info goes to stdout, warnings and errors to stderr. Safe to call from any
// thread (lines never interleave). The game's Engine opens the log file in
// the data folder (EngineConfig::logFileName); a file past 1 MiB when opened
// is kept as "<name>.1" and a fresh one begun.
#include <functional>
#include <sstream>
#include <string>
#include <string_view>

namespace platform {

enum class LogLevel { Info, Warning, Error };

class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  template <class... Args>
  static void Info(const Args&... args) {
    Write(LogLevel::Info, Join(args...));
  }
  template <class... Args>
  static void Warn(const Args&... args) {
    Write(LogLevel::Warning, Join(args...));
  }
  template <class... Args>
  static void Error(const Args&... args) {
    Write(LogLevel::Error, Join(args...));
  }

  static void Write(LogLevel level, std::string_view message);

  // Appends every line to this file as well (empty path: console only).
  static void SetFile(const std::string& path);
  // Replaces the console output, e.g. to capture lines in a test; nullptr restores it.
  static void SetSink(Sink sink);
  // Lines below this level are dropped (headless benchmarks keep the console quiet).
  static void SetMinimumLevel(LogLevel level);

 private:
  template <class... Args>
  static std::string Join(const Args&... args) {
    std::ostringstream out;
    (out << ... << args);
    return out.str();
  }
};

}  // namespace platform
