#pragma once
// The controls a press would reach now, each under a name the script driver
// resolves to it alone: the object's own name when no other active object
// has it, else the shortest `Parent/Child` tail of its path that is unique.
// Controls that no script name can single out are left out.
#include <string>
#include <vector>

namespace monkey {

struct Control {
  std::string name;  // as a script names it (quoted when it holds blanks)
  std::string path;  // the object's full path
};

std::vector<Control> PressableControls();

// A script word for `text`: quoted when it holds blanks or a '#'.
std::string ScriptWord(const std::string& text);

}  // namespace monkey
