/*
 * Turns a game's data folder into a `SavedState` that tests can query. `ReadSavedState` lists and
 * sorts the file names, decodes the avatar pictures and then has `ReadStore` check `prefs.db` and
 * copy its rows. Each value is stored as text with a type prefix, which `Int` and `Text` test
 * before they return anything. Problems with the store are recorded in the state instead of being
 * thrown.
 */
#include "tests/support/saved_state.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <sqlite3.h>

#include "platform/render/png_codec.h"

namespace robustness {
namespace {

void ReadStore(const std::string& path, SavedState& state) {
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) {
    state.storeOpened = true;  // a game killed before it opened the store left none: that is sound
    return;
  }
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    // SQLite usually hands back a handle even when opening fails; it carries the error message and
    // still has to be closed.
    state.storeProblem = std::string("cannot open: ") + sqlite3_errmsg(db);
    sqlite3_close(db);
    return;
  }
  sqlite3_stmt* check = nullptr;
  // A sound database answers with the single row "ok". Otherwise the first row describes the
  // damage and becomes `storeProblem`, which keeps `storeOpened` false.
  if (sqlite3_prepare_v2(db, "PRAGMA integrity_check;", -1, &check, nullptr) == SQLITE_OK &&
      sqlite3_step(check) == SQLITE_ROW) {
    const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
    if (!verdict || std::string(verdict) != "ok")
      state.storeProblem = std::string("integrity: ") + (verdict ? verdict : "?");
  } else {
    state.storeProblem = std::string("integrity check failed: ") + sqlite3_errmsg(db);
  }
  sqlite3_finalize(check);

  sqlite3_stmt* rows = nullptr;
  // Preparing fails when there is no `prefs` table; the loop is then skipped, `rows` stays null,
  // and finalizing null does nothing.
  const bool hasTable = sqlite3_prepare_v2(db, "SELECT key, value FROM prefs;", -1, &rows, nullptr) == SQLITE_OK;
  while (hasTable && sqlite3_step(rows) == SQLITE_ROW) {
    const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(rows, 0));
    if (!key) continue;
    std::string value;
    switch (sqlite3_column_type(rows, 1)) {
      case SQLITE_INTEGER: value = "int:" + std::to_string(sqlite3_column_int64(rows, 1)); break;
      // `std::to_string` writes six decimals, so 2.5 is kept as "float:2.500000".
      case SQLITE_FLOAT: value = "float:" + std::to_string(sqlite3_column_double(rows, 1)); break;
      case SQLITE_TEXT:
        value = std::string("text:") + reinterpret_cast<const char*>(sqlite3_column_text(rows, 1));
        break;
      default: value = "other"; break;
    }
    state.prefs[key] = value;
  }
  sqlite3_finalize(rows);
  sqlite3_close(db);
  // A store killed before its table was made is an empty store.
  if (state.storeProblem.empty()) state.storeOpened = true;
}

}  // namespace

// "int:3" gives 3. A missing key or a value of another type gives nothing, so the text "3" is not
// taken for a number.
std::optional<int> SavedState::Int(const std::string& key) const {
  auto it = prefs.find(key);
  if (it == prefs.end() || !it->second.starts_with("int:")) return std::nullopt;
  return std::stoi(it->second.substr(4));
}

std::optional<std::string> SavedState::Text(const std::string& key) const {
  auto it = prefs.find(key);
  if (it == prefs.end() || !it->second.starts_with("text:")) return std::nullopt;
  return it->second.substr(5);
}

bool SavedState::HasFileEnding(const std::string& suffix) const {
  return std::any_of(files.begin(), files.end(), [&](const std::string& f) { return f.ends_with(suffix); });
}

bool SavedState::HasFileContaining(const std::string& part) const {
  return std::any_of(files.begin(), files.end(),
                     [&](const std::string& f) { return f.find(part) != std::string::npos; });
}

SavedState ReadSavedState(const std::string& folder) {
  SavedState state;
  std::error_code ec;
  // The error-code forms keep a missing or unreadable folder from throwing; the loop ends and the
  // names gathered so far stay.
  for (auto it = std::filesystem::directory_iterator(folder, ec); !ec && it != std::filesystem::directory_iterator();
       it.increment(ec)) {
    const std::string name = it->path().filename().string();
    state.files.push_back(name);
    if (!name.starts_with("avatar_") || !name.ends_with(".png")) continue;
    std::ifstream in(it->path(), std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    state.pictures[name] = platform::DecodePng(bytes).Valid();
  }
  // Directory order is unspecified, so sorting makes the list comparable between runs.
  std::sort(state.files.begin(), state.files.end());
  // Runs after the listing, so `files` holds the names found before SQLite opens anything in the
  // folder.
  ReadStore((std::filesystem::path(folder) / "prefs.db").string(), state);
  return state;
}

}  // namespace robustness
