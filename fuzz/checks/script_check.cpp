#include <string>
#include <vector>

#include "fuzz/checks/reader_checks.h"
#include "platform/script/expectation.h"
#include "platform/script/script_numbers.h"
#include "platform/script/script_parser.h"

namespace fuzz {
namespace {

using platform::script::Command;
using platform::script::VerbShape;

// The shapes of the runner's own verbs and of those the game adds.
const std::vector<VerbShape>& Verbs() {
  static const std::vector<VerbShape> verbs = {
      {"wait", 1, 1, ""},    {"frames", 1, 1, ""},     {"expect", 3, 3, ""},      {"until", 3, 4, ""},
      {"load", 1, 1, ""},    {"pref", 3, 3, ""},       {"pref-delete", 1, 1, ""}, {"press", 1, 1, ""},
      {"release", 1, 1, ""}, {"click", 1, 1, ""},      {"hold", 2, 2, ""},        {"accel", 3, 3, ""},
      {"shake", 0, 0, ""},   {"date", 1, 1, ""},       {"network", 1, 1, ""},     {"pause", 0, 0, ""},
      {"resume", 0, 0, ""},  {"screenshot", 1, 1, ""}, {"dump", 1, 1, ""},        {"quit", 0, 0, ""},
      {"sdk", 2, 4, ""},     {"ad", 1, 2, ""},         {"sdk-startup", 1, 2, ""},
  };
  return verbs;
}

// A state dump with a value of every kind for expectations to look at.
const platform::script::Json& Dump() {
  static const platform::script::Json dump = platform::script::Json::parse(R"({
    "gameplay": {"IsStep1": true, "currentCup": "CupClassic", "score": 12.5, "drops": 3,
                 "panels": ["UIPrefabs/GroupButtonSticker", {"path": "UIPrefabs/Candy"}, 7],
                 "buttons": {"btnFinish": false}, "none": null}
  })");
  return dump;
}

// Every word quoted, each command on its own line number again.
std::string Written(const std::vector<Command>& commands) {
  std::string text;
  int line = 1;
  for (const Command& c : commands) {
    for (; line < c.line; ++line) text += '\n';
    text += '"' + c.verb + '"';
    for (const std::string& a : c.args) text += " \"" + a + '"';
  }
  return text;
}

bool SameCommands(const std::vector<Command>& a, const std::vector<Command>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i].line != b[i].line || a[i].verb != b[i].verb || a[i].args != b[i].args) return false;
  return true;
}

}  // namespace

std::string CheckScript(Bytes bytes) {
  const std::string text(bytes.begin(), bytes.end());
  const auto parsed = platform::script::Parse(text, Verbs());
  if (parsed.error) {
    if (parsed.error->line < 1) return "an error names line " + std::to_string(parsed.error->line);
    if (parsed.error->reason.empty()) return "an error gives no reason";
  }

  int lastLine = 0;
  for (const Command& c : parsed.commands) {
    if (c.line <= lastLine) return "line numbers do not rise";
    lastLine = c.line;
    const VerbShape* shape = nullptr;
    for (const VerbShape& v : Verbs())
      if (v.verb == c.verb) shape = &v;
    const int argc = static_cast<int>(c.args.size());
    if (!shape || argc < shape->minArgs || (shape->maxArgs >= 0 && argc > shape->maxArgs))
      return "line " + std::to_string(c.line) + " was read though its verb or arguments are wrong";

    // A number the checked reader takes is finite and inside its limits.
    for (const std::string& a : c.args) {
      using namespace platform::script;
      if (auto v = ReadNumber(a, kSeconds); v && !(*v >= 0 && *v <= kMaxScriptSeconds))
        return "'" + a + "' read as a number out of its range on line " + std::to_string(c.line);
      if (auto n = ReadWhole(a, kStoreInt); n && (*n < INT_MIN || *n > INT_MAX))
        return "'" + a + "' read as a whole number out of its range on line " + std::to_string(c.line);
    }

    if ((c.verb == "expect" || c.verb == "until") && platform::script::IsKnownOperator(c.args[1])) {
      const auto same = platform::script::Check(Dump(), c.args[0], "==", c.args[2]);
      const auto differs = platform::script::Check(Dump(), c.args[0], "!=", c.args[2]);
      if (same.holds == differs.holds) return "'==' and '!=' agree on line " + std::to_string(c.line);
      // The line's own operator too, for what the sanitizers see on the way.
      platform::script::Check(Dump(), c.args[0], c.args[1], c.args[2]);
    }
  }

  // Commands read before an error ran in no script, so only a whole script
  // must survive being written out and read again.
  if (parsed.error) return "";
  const auto again = platform::script::Parse(Written(parsed.commands), Verbs());
  if (again.error) return "the written commands do not read: line " + std::to_string(again.error->line);
  if (!SameCommands(parsed.commands, again.commands)) return "the commands changed across a write and a read";
  return "";
}

}  // namespace fuzz
