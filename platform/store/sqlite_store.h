#pragma once
// The store on disk: one SQLite table of typed values in WAL mode, mirrored
// in memory for reads. Each write is its own committed transaction, so a
// crash loses nothing that was written. Keys and values only ever travel as
// bound parameters.
//
// A database that cannot be opened or read is logged, moved aside with a
// ".corrupt" suffix and replaced by an empty store; opening never fails.
#include <memory>
#include <string>

#include "platform/store/memory_store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

class SqliteStore final : public MemoryStore {
 public:
  static std::unique_ptr<SqliteStore> Open(const std::string& path);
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

 private:
  explicit SqliteStore(std::string path) : path_(std::move(path)) {}
  bool TryOpen();
  void Close();
  bool Exec(const char* sql);
  void Write(const std::string& key, const StoredValue& value);

  std::string path_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* remove_ = nullptr;
  bool recovered_ = false;
};

}  // namespace platform
