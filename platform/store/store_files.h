#pragma once
// The store's files on disk beside its database: the write-ahead log
// ("-wal") and shared index ("-shm") that SQLite keeps next to it. Internal
// to the SQLite store.
//
// A damaged database is moved aside under the first free name of
//   prefs.db.corrupt, prefs.db.corrupt.1, prefs.db.corrupt.2, ...
// with its "-wal" and "-shm" beside it under the same name (so SQLite opens
// a copy whole, should anyone want to look at it). A copy moved aside
// earlier is never overwritten, not even by another process moving its own
// copy at the same moment.
#include <optional>
#include <string>

namespace platform::store_files {

inline constexpr const char* kCompanions[] = {"", "-wal", "-shm"};

// The first of the database's files (itself, "-wal", "-shm") that is a
// symbolic link: such a link may lead out of the data folder, so the store
// never opens the database through it.
std::optional<std::string> FirstLink(const std::string& database);

// Moves the database and its companions aside as above; the name moved to,
// or none when nothing could be moved (`why` says what went wrong).
std::optional<std::string> MoveAside(const std::string& database, std::string& why);

}  // namespace platform::store_files
