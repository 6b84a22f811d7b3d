#pragma once
// The store on disk: one SQLite table of typed values in WAL mode, mirrored
// in memory for reads. Each write is its own committed transaction, so a
// crash loses nothing that was written. Keys and values only ever travel as
// bound parameters.
//
// A database that is unreadable or corrupt is logged, moved aside with a
// ".corrupt" suffix and replaced by an empty store; opening never fails. A
// database that is only busy (another process holds it) is left alone: the
// store then lives in memory for this run, and says so in the log. One that
// can be read but not written (a read-only folder) is read, and its values
// live in memory for this run.
// Checkpoints of the write-ahead log run on a worker thread, so a write never
// waits for the disk to sync.
#include <memory>
#include <string>

#include "platform/store/memory_store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

class WalCheckpointer;

class SqliteStore final : public MemoryStore {
 public:
  // `busyMilliseconds`: how long to wait for another process that holds the
  // database before giving up on it for this run.
  static std::unique_ptr<SqliteStore> Open(const std::string& path, int busyMilliseconds = 2000);
  ~SqliteStore() override;

  void SetInt(const std::string& key, int value) override;
  void SetFloat(const std::string& key, float value) override;
  void SetString(const std::string& key, const std::string& value) override;
  void DeleteKey(const std::string& key) override;
  void DeleteAll() override;
  void Save() override;

  const std::string& Path() const { return path_; }
  // True when the file found at Open was unreadable and was moved aside.
  bool RecoveredFromCorruption() const { return recovered_; }
  // False when the store could not open any database and keeps values in
  // memory only for this run.
  bool Persistent() const { return db_ != nullptr; }

 private:
  explicit SqliteStore(std::string path);
  int TryOpen();  // an SQLite result code
  int ReadValues(sqlite3* db);  // into the mirror; an SQLite result code
  void LoadReadOnly();
  void Close();
  bool Exec(const char* sql);
  static int OnWalCommit(void* self, sqlite3* db, const char* name, int pages);
  void Write(const std::string& key, const StoredValue& value);

  std::string path_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* remove_ = nullptr;
  std::unique_ptr<WalCheckpointer> checkpointer_;
  int busyMilliseconds_ = 2000;
  int walPages_ = 0, nextCheckpointAt_ = 500;  // pages in the write-ahead log
  bool recovered_ = false;
};

}  // namespace platform
