#pragma once
// What a game left in its data folder, read from outside the game: the
// store's rows straight from the SQLite file (read-only, before the game
// opens it again) and the files, with every picture decoded.
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace robustness {

struct SavedState {
  bool storeOpened = false;                  // the SQLite file opened and passed its integrity check
  std::string storeProblem;                  // why not
  std::map<std::string, std::string> prefs;  // key -> "int:3", "float:2.5", "text:..."
  std::vector<std::string> files;            // every file name in the folder
  std::map<std::string, bool> pictures;      // "avatar_*.png" -> decodes as a picture

  // The value under `key` when it is an int / text.
  std::optional<int> Int(const std::string& key) const;
  std::optional<std::string> Text(const std::string& key) const;
  // The stored cup count; 0 when absent.
  int Cups() const { return Int("cupIndex").value_or(0); }
  bool HasFileEnding(const std::string& suffix) const;
  bool HasFileContaining(const std::string& part) const;
};

SavedState ReadSavedState(const std::string& folder);

}  // namespace robustness
