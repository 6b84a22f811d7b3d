#pragma once
// One line of a script: the verb and its arguments, with the line number for messages.
#include <string>
#include <vector>

namespace platform::script {

struct Command {
  int line = 0;
  std::string verb;
  std::vector<std::string> args;
};

// What a verb accepts; checked when the script is read, so a bad script
// fails before it has done anything.
struct VerbShape {
  std::string verb;
  int minArgs = 0;
  int maxArgs = 0;  // -1: no upper bound
  std::string usage;
};

}  // namespace platform::script
