#pragma once
// The promises a life's end must leave in the data folder, read from
// outside the game (the store through SQLite, read-only; the files, with
// every picture decoded) before the next life opens it:
// - the store opens whole and nothing was moved aside;
// - no saved cup is lost or changed, and every cup a life saw saved is in
//   the store as it was saved;
// - every record is a whole cup that names a picture that decodes;
// - nothing was written outside the folder: the life's home, temporary
//   and working folders stay empty, the data folder holds no link and no
//   file of a kind the game does not write.
#include <map>
#include <string>
#include <vector>

#include "tests/support/saved_state.h"

namespace monkey {

struct SavedCup {
  std::string record, avatar;
};

struct Problem {
  std::string kind, message;
};

std::vector<Problem> CheckFolderAfterLife(const robustness::SavedState& before, const robustness::SavedState& after,
                                          const std::map<int, SavedCup>& saved, const std::string& outsideFolder);

// The data folder's own entries that the game does not write, and links.
std::vector<Problem> StrayEntries(const std::string& dataFolder);

}  // namespace monkey
