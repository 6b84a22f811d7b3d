#pragma once
// The store on disk: one SQLite table of typed values in WAL mode, mirrored
// in memory for reads. Each write is its own committed transaction, so a
// crash loses nothing that was written. Keys and values only ever travel as
// bound parameters.
//
// A database that SQLite reports as damaged (not a database, or corrupt) is
// logged, moved aside under a numbered name (store_files.h) and replaced by
// an empty store; opening never fails. Any other failure to open it (a full
// disk, an I/O error, another process holding it, a read-only folder)
// leaves the file as it is: its values are read and live in memory for this
// run, and the next launch that can write it has them all. A write that
// fails once the store is open (the disk filled up) keeps its value in
// memory and is written again, before any later one, as soon as a write
// succeeds; the failure is logged once. The store never opens a database
// whose file, "-wal" or "-shm" is a symbolic link.
// Checkpoints of the write-ahead log run on a worker thread, so a write never
// waits for the disk to sync.
#include <memory>
#include <string>
#include <vector>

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
  int TryOpen();                // an SQLite result code
  int ReadValues(sqlite3* db);  // into the mirror; an SQLite result code
  void LoadReadOnly(bool databaseFileOnly);
  void Close();
  bool Exec(const char* sql);
  static int OnWalCommit(void* self, sqlite3* db, const char* name, int pages);
  void Write(const std::string& key, const StoredValue& value);
  // Writes the key's value from memory, or deletes it when memory has none.
  bool Put(const std::string& key);
  bool WriteUnsaved();
  // Writes what is unsaved, then `key` (null: only what is unsaved).
  void Persist(const std::string* key);

  std::string path_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* remove_ = nullptr;
  std::unique_ptr<WalCheckpointer> checkpointer_;
  int busyMilliseconds_ = 2000;
  int walPages_ = 0, nextCheckpointAt_ = 500;  // pages in the write-ahead log
  bool recovered_ = false;
  bool wrongShape_ = false;  // the file's "prefs" table is not the store's
  // Writes that failed, in order, to be written again from memory.
  std::vector<std::string> unsaved_;
  bool unsavedAll_ = false;  // a DeleteAll that failed
  bool writeFailing_ = false;
};

}  // namespace platform
