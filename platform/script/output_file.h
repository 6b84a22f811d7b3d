#pragma once
// Where a script's `dump` and `screenshot` land. A script may name any path,
// and the game may run with more rights than the script's author, so only a
// regular file is ever written: a new one, or an existing regular file
// replaced through a temporary file in the same folder and one rename (the
// old content stays whole until the new one is complete). A folder, a
// device, a fifo, a socket or a symbolic link is refused and left as it was.
#include <functional>
#include <string>

namespace platform::script {

// Writes `path` through `write`, which fills the temporary file it is given
// (a fresh, private name beside `path`) and says whether it managed. Returns
// empty, or why nothing was written.
std::string WriteOutputFile(const std::string& path, const std::function<bool(const std::string& temp)>& write);
std::string WriteOutputFile(const std::string& path, const std::string& text);

}  // namespace platform::script
