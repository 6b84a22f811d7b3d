#include "platform/store/wal_checkpointer.h"

#include <sqlite3.h>

namespace platform {

WalCheckpointer::WalCheckpointer(std::string path) : path_(std::move(path)) {
  worker_ = std::thread([this] { Loop(); });
}

WalCheckpointer::~WalCheckpointer() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  worker_.join();
}

void WalCheckpointer::Request() {
  {
    std::lock_guard lock(mutex_);
    wanted_ = true;
  }
  wake_.notify_one();
}

int WalCheckpointer::Completed() const {
  std::lock_guard lock(mutex_);
  return completed_;
}

void WalCheckpointer::Loop() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [&] { return stopping_ || wanted_; });
    if (stopping_) break;
    wanted_ = false;
    lock.unlock();
    // No logging here: the log belongs to the main thread's flow, and a failed
    // checkpoint loses nothing (the log simply grows until the next one).
    if (!db_ && sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
      sqlite3_close(db_);
      db_ = nullptr;
    }
    if (db_) {
      sqlite3_busy_timeout(db_, 100);
      // PASSIVE never waits for the writer: the main thread keeps writing.
      sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    }
    lock.lock();
    ++completed_;
  }
  lock.unlock();
  if (db_) sqlite3_close(db_);
  db_ = nullptr;
}

}  // namespace platform
