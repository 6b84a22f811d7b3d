#pragma once
// Copies the store's write-ahead log back into the database on a worker
// thread. A checkpoint syncs the disk and can take tens of milliseconds;
// done on the main thread, as SQLite does by default, it would drop frames
// every few hundred writes. Internal to the SQLite store.
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

struct sqlite3;

namespace platform {

class WalCheckpointer {
 public:
  explicit WalCheckpointer(std::string path);
  ~WalCheckpointer();  // finishes a checkpoint in progress, then stops
  WalCheckpointer(const WalCheckpointer&) = delete;
  WalCheckpointer& operator=(const WalCheckpointer&) = delete;

  // Asks for a checkpoint soon; cheap, never blocks on the disk.
  void Request();
  // Checkpoints done so far (tests, benchmarks).
  int Completed() const;

 private:
  void Loop();

  std::string path_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  bool wanted_ = false, stopping_ = false;
  int completed_ = 0;
  sqlite3* db_ = nullptr;  // the worker's own connection, opened on first use
  std::thread worker_;
};

}  // namespace platform
