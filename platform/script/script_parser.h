#pragma once
// Reads the script language: one command a line, words separated by blanks,
// "#" starts a comment, blank lines ignored. Arguments may be quoted with
// double quotes to hold blanks.
#include <optional>
#include <string>
#include <vector>

#include "platform/script/script_command.h"

namespace platform::script {

struct ParseError {
  int line = 0;
  std::string reason;
};

struct ParseResult {
  std::vector<Command> commands;
  std::optional<ParseError> error;
};

ParseResult Parse(const std::string& text, const std::vector<VerbShape>& verbs);

// Argument checks shared by the parser and the runner.
bool IsNumber(const std::string& text);
bool IsInteger(const std::string& text);

}  // namespace platform::script
