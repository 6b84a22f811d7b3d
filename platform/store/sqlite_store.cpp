#include "platform/store/sqlite_store.h"

#include <algorithm>
#include <cctype>
#include <cfloat>
#include <climits>
#include <filesystem>

#include <sqlite3.h>

#include "platform/log/log.h"
#include "platform/store/store_files.h"
#include "platform/store/wal_checkpointer.h"

namespace platform {

namespace {

// A log of this many pages (4 KiB each) is copied back by the worker.
constexpr int kCheckpointPages = 500;  // also in sqlite_store.h

// Only what SQLite itself reports as a damaged file is moved aside. A full
// disk, an I/O error, a busy or read-only file say nothing about the data in
// it: moving such a file aside would hide every saved cup for good, though
// the file is whole and readable once space is back.
bool FileIsDamaged(int rc) {
  switch (rc & 0xff) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT: return true;
    default: return false;
  }
}

}  // namespace

SqliteStore::SqliteStore(std::string path) : path_(std::move(path)) {}

std::unique_ptr<SqliteStore> SqliteStore::Open(const std::string& path, int busyMilliseconds) {
  std::unique_ptr<SqliteStore> store(new SqliteStore(path));
  store->busyMilliseconds_ = busyMilliseconds;
  std::error_code ec;
  if (auto dir = std::filesystem::path(path).parent_path(); !dir.empty()) std::filesystem::create_directories(dir, ec);
  if (const auto link = store_files::FirstLink(path)) {
    // Planted by someone sharing the folder: it may lead anywhere, so the
    // store neither reads nor writes through it and leaves it where it is.
    Log::Error("store: ", *link, " is a symbolic link, which the store does not follow; ",
               "settings will last for this run only");
    if (*link != path) store->LoadReadOnly(/*databaseFileOnly=*/true);  // the database itself is a file
    return store;
  }
  int rc = store->TryOpen();
  if (rc != SQLITE_OK && (FileIsDamaged(rc) || store->wrongShape_) && std::filesystem::exists(path, ec)) {
    // Moved while the connection is still open: closing it would delete a
    // "-wal" it cannot fold in, and that log may hold the latest values.
    std::string why;
    const auto movedTo = store_files::MoveAside(path, why);
    store->Close();
    store->values_.clear();
    if (movedTo) {
      const char* damage = store->wrongShape_ ? "its table has another shape" : sqlite3_errstr(rc);
      Log::Error("store: ", path, " is damaged (", damage, "); moved it aside as ", *movedTo, " and starting empty",
                 why.empty() ? "" : " (", why, why.empty() ? "" : ")");
      store->recovered_ = true;
      store->wrongShape_ = false;
      rc = store->TryOpen();
    } else {
      Log::Error("store: ", path, " is damaged (", sqlite3_errstr(rc), ") and cannot be moved aside: ", why);
    }
  }
  if (rc != SQLITE_OK) {
    store->Close();
    store->values_.clear();
    // Full, failing, busy or read-only: the file stays as it is, and what it
    // holds is read for this run, so no saved cup goes missing; the next
    // launch that can write it lists them all again.
    if (FileIsDamaged(rc)) {
      Log::Error("store: cannot open ", path, " (", sqlite3_errstr(rc), "); settings will last for this run only");
      return store;
    }
    Log::Error("store: cannot open ", path, " for writing (", sqlite3_errstr(rc), "); it is kept as it is, ",
               "and what is saved in it is used, but changes will last for this run only");
    store->LoadReadOnly(/*databaseFileOnly=*/false);
    return store;
  }
#if !(defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__))
  // A web build without threads keeps SQLite's own checkpoints: its folder is in memory, so they are cheap.
  store->checkpointer_ = std::make_unique<WalCheckpointer>(path);
  sqlite3_wal_hook(store->db_, &SqliteStore::OnWalCommit, store.get());  // replaces the built-in checkpoints
#endif
  return store;
}

SqliteStore::~SqliteStore() { Close(); }

int SqliteStore::OnWalCommit(void* self, sqlite3* /*db*/, const char* /*name*/, int pages) {
  // Once per kCheckpointPages of growth, not on every commit: waking the
  // worker costs a system call, and while it catches up the log keeps growing.
  auto* store = static_cast<SqliteStore*>(self);
  if (pages < store->walPages_) store->nextCheckpointAt_ = kCheckpointPages;  // the log started over
  store->walPages_ = pages;
  if (pages >= store->nextCheckpointAt_ && store->checkpointer_) {
    store->checkpointer_->Request();
    store->nextCheckpointAt_ = pages + kCheckpointPages;
  }
  return SQLITE_OK;
}

void SqliteStore::Close() {
  checkpointer_.reset();  // before the connection closes, which checkpoints once more itself
  sqlite3_finalize(upsert_);
  sqlite3_finalize(remove_);
  upsert_ = remove_ = nullptr;
  if (db_) sqlite3_close(db_);
  db_ = nullptr;
}

bool SqliteStore::Exec(const char* sql) {
  char* error = nullptr;
  if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) == SQLITE_OK) return true;
  Log::Warn("store: ", error ? error : "error", " in: ", sql);
  sqlite3_free(error);
  return false;
}

int SqliteStore::TryOpen() {
  int rc = sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) return rc;
  auto failed = [this] {
    const int code = sqlite3_extended_errcode(db_);
    return code == SQLITE_OK ? SQLITE_ERROR : code;
  };
  sqlite3_busy_timeout(db_, busyMilliseconds_);
  // NORMAL in WAL mode keeps every commit safe from an app crash without a
  // disk sync per write.
  if (!Exec("PRAGMA journal_mode=WAL;") || !Exec("PRAGMA synchronous=NORMAL;")) return failed();
  if (!Exec("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, value);")) return failed();

  rc = ReadValues(db_);
  // A plain error here is a "prefs" table that has no key or value column:
  // a file of another shape, which the game can neither read nor write.
  if (rc == SQLITE_ERROR) wrongShape_ = true;
  if (rc != SQLITE_OK) return rc;

  if (sqlite3_prepare_v2(db_,
                         "INSERT INTO prefs(key, value) VALUES(?1, ?2) "
                         "ON CONFLICT(key) DO UPDATE SET value = excluded.value;",
                         -1, &upsert_, nullptr) != SQLITE_OK ||
      sqlite3_prepare_v2(db_, "DELETE FROM prefs WHERE key = ?1;", -1, &remove_, nullptr) != SQLITE_OK)
    return failed();
  return SQLITE_OK;
}

int SqliteStore::ReadValues(sqlite3* db) {
  int rc = SQLITE_OK;
  sqlite3_stmt* read = nullptr;
  if ((rc = sqlite3_prepare_v2(db, "SELECT key, value FROM prefs;", -1, &read, nullptr)) != SQLITE_OK) return rc;
  while ((rc = sqlite3_step(read)) == SQLITE_ROW) {
    const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(read, 0));
    if (!keyText) continue;
    // With its length: a key may hold any byte, NUL included.
    const std::string key(keyText, static_cast<size_t>(sqlite3_column_bytes(read, 0)));
    switch (sqlite3_column_type(read, 1)) {
      case SQLITE_INTEGER: {
        // Clamped, not wrapped: another writer's 2^32 + 3 must not read as 3.
        const sqlite3_int64 i = sqlite3_column_int64(read, 1);
        values_[key] = static_cast<int>(std::clamp<sqlite3_int64>(i, INT_MIN, INT_MAX));
        break;
      }
      case SQLITE_FLOAT: {
        // Another writer may have stored a double beyond float range.
        const double d = sqlite3_column_double(read, 1);
        values_[key] = static_cast<float>(std::clamp(d, -double(FLT_MAX), double(FLT_MAX)));
        break;
      }
      case SQLITE_TEXT: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(read, 1));
        values_[key] = std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(read, 1)));
        break;
      }
      default: Log::Warn("store: ignoring value of unknown type under key ", key);
    }
  }
  sqlite3_finalize(read);
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

void SqliteStore::LoadReadOnly(bool databaseFileOnly) {
  // A read-only connection still wants to make the "-shm" file beside a WAL
  // database, which a read-only folder or a full disk refuses; opened as
  // immutable it reads the database file alone (without what a crash left
  // in "-wal").
  std::string uri = "file:";
  for (const unsigned char c : path_) {
    if (std::isalnum(c) || c == '/' || c == '.' || c == '-' || c == '_' || c == '~') {
      uri += static_cast<char>(c);
    } else {
      static constexpr char kHex[] = "0123456789ABCDEF";
      uri += '%';
      uri += kHex[c >> 4];
      uri += kHex[c & 15];
    }
  }
  for (const char* query : {"?mode=ro", "?immutable=1"}) {
    if (databaseFileOnly && std::string(query) == "?mode=ro") continue;
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2((uri + query).c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    if (rc == SQLITE_OK) rc = ReadValues(db);
    sqlite3_close(db);
    if (rc == SQLITE_OK) {
      std::error_code ec;
      Log::Warn("store: read ", values_.size(), " saved values from ", path_, " read-only",
                std::filesystem::exists(path_ + "-wal", ec) && std::string(query) == "?immutable=1"
                    ? " (without its write-ahead log)"
                    : "");
      return;
    }
    values_.clear();
  }
  Log::Error("store: cannot read ", path_, " either; starting with no saved values");
}

bool SqliteStore::Put(const std::string& key) {
  auto it = values_.find(key);
  sqlite3_stmt* statement = it == values_.end() ? remove_ : upsert_;
  sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  if (it != values_.end()) {
    const StoredValue& value = it->second;
    if (const int* i = std::get_if<int>(&value))
      sqlite3_bind_int64(statement, 2, *i);
    else if (const float* f = std::get_if<float>(&value))
      sqlite3_bind_double(statement, 2, *f);
    else {
      const auto& s = std::get<std::string>(value);
      sqlite3_bind_text(statement, 2, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
    }
  }
  const bool done = sqlite3_step(statement) == SQLITE_DONE;
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
  return done;
}

bool SqliteStore::WriteUnsaved() {
  if (unsavedAll_) {
    char* error = nullptr;
    const bool cleared = sqlite3_exec(db_, "DELETE FROM prefs;", nullptr, nullptr, &error) == SQLITE_OK;
    sqlite3_free(error);
    if (!cleared) return false;
    unsavedAll_ = false;
  }
  while (!unsaved_.empty()) {
    if (!Put(unsaved_.front())) return false;
    unsaved_.erase(unsaved_.begin());
  }
  return true;
}

void SqliteStore::Persist(const std::string* key) {
  if (!db_) return;
  // What could not be written before goes first, in its order, so the file
  // never holds a later value without an earlier one (a cup counted but
  // not recorded).
  if (WriteUnsaved() && (!key || Put(*key))) {
    if (writeFailing_) Log::Info("store: writing to ", path_, " again; every value is saved");
    writeFailing_ = false;
    return;
  }
  if (key && std::find(unsaved_.begin(), unsaved_.end(), *key) == unsaved_.end()) unsaved_.push_back(*key);
  if (writeFailing_) return;  // said once, until writing works again
  writeFailing_ = true;
  Log::Error("store: cannot write ", key ? "'" + *key + "'" : std::string("the store"), " to ", path_, ": ",
             sqlite3_errmsg(db_), "; the game goes on with its values in memory and saves them once it can");
}

void SqliteStore::Write(const std::string& key, const StoredValue& value) {
  values_[key] = value;
  Persist(&key);
}

void SqliteStore::SetInt(const std::string& key, int value) { Write(key, value); }
void SqliteStore::SetFloat(const std::string& key, float value) { Write(key, value); }
void SqliteStore::SetString(const std::string& key, const std::string& value) { Write(key, value); }

void SqliteStore::DeleteKey(const std::string& key) {
  values_.erase(key);
  Persist(&key);
}

void SqliteStore::DeleteAll() {
  values_.clear();
  unsaved_.clear();
  unsavedAll_ = true;
  Persist(nullptr);
}

void SqliteStore::Save() {
  if (!db_) return;
  Persist(nullptr);
  sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
}

}  // namespace platform
