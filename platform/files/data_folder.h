#pragma once
// The app's persistent data folder: synchronous file access by name and
// asynchronous reads whose results arrive on the main thread.
//
// A missing folder is created (at construction, and again before a write if
// it has gone). Reads, writes and other jobs can run on one worker thread,
// in the order they were asked for; their results come back on the main
// thread. Names are plain file names inside the folder; a name with a path separator
// or ".." is refused, so stored data can never point a read or write outside
// the folder. Nor is a file read or written through a symbolic link put in
// its place (folder_file.h): a link is never followed. Writes go to a temporary file first (the name + ".tmp") and are
// renamed into place, so a crash never leaves half a file; temporary files
// that a crash left behind are removed when the folder is opened.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace platform {

using Bytes = std::vector<uint8_t>;

struct FileInfo {
  std::string name;
  uint64_t size = 0;
};

class DataFolder {
 public:
  // Creates the folder when missing (logged when that fails).
  explicit DataFolder(std::string path);
  ~DataFolder();
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;

  const std::string& Path() const { return path_; }
  static bool IsSafeName(const std::string& name);
  // The whole file at a full path, or none; logs nothing, so any thread may call it.
  static std::optional<Bytes> ReadWholeFile(const std::string& fullPath) { return ReadQuietly(fullPath); }
  std::string FullPath(const std::string& name) const;

  bool Exists(const std::string& name) const;
  std::optional<Bytes> Read(const std::string& name) const;
  bool Write(const std::string& name, const Bytes& data);
  bool WriteText(const std::string& name, const std::string& text);
  std::optional<std::string> ReadText(const std::string& name) const;
  bool Remove(const std::string& name);
  std::vector<FileInfo> List() const;

  // Reads on a worker thread; `done` runs on the main thread during a later
  // Pump() with the bytes, or nullopt when the file is missing or unreadable
  // or the name is unsafe (refused and logged at once). Reads finish in the
  // order they were asked for.
  void ReadAsync(const std::string& name, std::function<void(std::optional<Bytes>)> done);
  // Makes the bytes with `produce` on the worker thread (encoding belongs
  // there, not in a frame), then writes them as Write does; `done` runs on the
  // main thread during a later Pump with the outcome (failures are logged).
  // Jobs keep their order with reads, so a read asked for after a write sees
  // the new file.
  void WriteAsync(const std::string& name, std::function<Bytes()> produce, std::function<void(bool)> done = {});
  // Runs `work` on the worker thread in order with the reads and writes, then
  // `done` on the main thread during a later Pump. `work` must not touch the
  // folder object or anything the main thread changes meanwhile.
  void RunAsync(std::function<void()> work, std::function<void()> done);
  // Delivers finished reads; the frame loop calls it once per frame.
  void Pump();
  // Blocks until every queued read has finished and been delivered (tests, shutdown).
  void Drain();
  size_t PendingReads() const;

 private:
  struct Job {
    std::function<void()> work;  // worker thread
    std::function<void()> done;  // main thread
  };
  static constexpr std::string_view kTempSuffix = ".tmp";

  void WorkerLoop();
  void RemoveUnfinishedWrites();
  // `problem` (when given) says why a file that is there could not be read.
  static std::optional<Bytes> ReadQuietly(const std::string& fullPath, std::string* problem = nullptr);
  // Empty on success, else what went wrong; safe on the worker thread.
  // `crashPoint` names the moment between the whole temporary file and its
  // rename (platform/core/crash_point.h).
  static std::string WriteQuietly(const std::string& folder, const std::string& target, const Bytes& data,
                                  const char* crashPoint);

  std::string path_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Job> queued_, finished_;
  size_t inFlight_ = 0;
  bool stopping_ = false;
  std::thread worker_;
};

}  // namespace platform
