#pragma once
// The promises a killed game must keep, checked on what it left behind:
// after the kill (before the game runs again) and after the restart that
// made one more cup. Each broken promise is one line in `failures`.
#include <string>
#include <vector>

#include "tests/support/saved_state.h"

namespace robustness {

using Failures = std::vector<std::string>;

// `before`: the folder when the killed run started; `atKill`: after the
// kill. Records saved before stay as they were, every saved record is whole,
// every picture decodes, the store opens, nothing was moved aside; the count
// lies in [minCups, maxCups].
void CheckAfterKill(const SavedState& before, const SavedState& atKill, int minCups, int maxCups, Failures& failures);

// `atKill` against the folder after the restart: every record and picture
// still there and unchanged, one more record with a picture of its own, no
// temporary file left.
void CheckAfterRestart(const SavedState& atKill, const SavedState& after, Failures& failures);

}  // namespace robustness
