/*
 * Tests one condition, made of a path, an operator and a value given as text, against a JSON
 * document. Check finds the value with Lookup, then either searches it for "contains" or orders it
 * with Compare, and returns the outcome with the text of what was seen.
 */
#include "platform/script/expectation.h"

#include <cstdlib>

#include "platform/script/script_parser.h"

namespace platform::script {
namespace {

bool EndsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Strings come without the quotes dump() would add, so they compare equal to plain script text.
std::string AsText(const Json& j) { return j.is_string() ? j.get<std::string>() : j.dump(); }

// An object stands for its "path" member and never matches without one. Text matches whole or by
// its last path segments: "Lid" matches "Cup/Lid" but not "Cup/BigLid".
bool ElementMatches(const Json& element, const std::string& value) {
  const Json* subject = &element;
  if (element.is_object()) {
    auto it = element.find("path");
    if (it == element.end()) return false;
    subject = &*it;
  }
  if (subject->is_number() && IsNumber(value)) return subject->get<double>() == std::strtod(value.c_str(), nullptr);
  const std::string text = AsText(*subject);
  return text == value || EndsWith(text, "/" + value);
}

// The seen value's type picks the comparison, with false below true. A JSON string is ordered as
// text even if it holds digits, so "10" sorts before "9".
int Compare(const Json& seen, const std::string& value, bool& comparable) {
  comparable = true;
  if (seen.is_boolean() && (value == "true" || value == "false")) {
    const bool a = seen.get<bool>(), b = value == "true";
    return a == b ? 0 : (a ? 1 : -1);
  }
  if (seen.is_number() && IsNumber(value)) {
    const double a = seen.get<double>(), b = std::strtod(value.c_str(), nullptr);
    return a < b ? -1 : (a > b ? 1 : 0);
  }
  if (seen.is_null()) {
    comparable = value == "null";
    return comparable ? 0 : 1;
  }
  const std::string a = AsText(seen);
  return a < value ? -1 : (a > value ? 1 : 0);
}

}  // namespace

// Numeric keys index arrays but name members in objects. An empty path looks up an empty key, not
// the root. The result is a copy.
std::optional<Json> Lookup(const Json& root, const std::string& path) {
  const Json* at = &root;
  size_t start = 0;
  while (start <= path.size()) {
    size_t dot = path.find('.', start);
    if (dot == std::string::npos) dot = path.size();
    const std::string key = path.substr(start, dot - start);
    if (at->is_object()) {
      auto it = at->find(key);
      if (it == at->end()) return std::nullopt;
      at = &*it;
    } else if (at->is_array() && IsInteger(key)) {
      const long index = std::strtol(key.c_str(), nullptr, 10);
      if (index < 0 || static_cast<size_t>(index) >= at->size()) return std::nullopt;
      at = &(*at)[static_cast<size_t>(index)];
    } else {
      return std::nullopt;
    }
    if (dot == path.size()) break;
    start = dot + 1;
  }
  return *at;
}

bool IsKnownOperator(const std::string& op) {
  return op == "==" || op == "!=" || op == "<" || op == "<=" || op == ">" || op == ">=" || op == "contains";
}

Verdict Check(const Json& root, const std::string& path, const std::string& op, const std::string& value) {
  auto seen = Lookup(root, path);
  // A missing value satisfies only "!=", so any other check on a mistyped path fails.
  if (!seen) return {op == "!=" ? true : false, "(missing)"};
  Verdict v{false, seen->dump()};
  // Shortens only the reported text; the comparison below uses the full value.
  if (v.seen.size() > 400) v.seen = v.seen.substr(0, 400) + "...";
  if (op == "contains") {
    if (seen->is_array()) {
      for (const auto& e : *seen)
        if (ElementMatches(e, value)) v.holds = true;
    } else if (seen->is_object()) {
      v.holds = seen->contains(value);
    } else {
      v.holds = AsText(*seen).find(value) != std::string::npos;
    }
    return v;
  }
  bool comparable = true;
  // Null against anything but "null" is not comparable: "!=" then holds and every other operator
  // fails, whatever sign c has.
  const int c = Compare(*seen, value, comparable);
  if (op == "==")
    v.holds = comparable && c == 0;
  else if (op == "!=")
    v.holds = !comparable || c != 0;
  else if (!comparable)
    v.holds = false;
  else if (op == "<")
    v.holds = c < 0;
  else if (op == "<=")
    v.holds = c <= 0;
  else if (op == ">")
    v.holds = c > 0;
  else if (op == ">=")
    v.holds = c >= 0;
  return v;
}

}  // namespace platform::script
