/*
 * Turns script text into commands in one pass, line by line. Each line is split into words, the
 * first word is looked up among the given verb shapes and the count of the rest is checked against
 * that shape. The first bad line ends the pass with its number and reason. Commands read before it
 * stay in the result, so a caller has to look at `error` first.
 */
#include "platform/script/script_parser.h"

#include <cstdlib>

namespace platform::script {
namespace {

// Quotes may open inside a word and join what they hold to it: a"b c"d is the one word ab cd.
// There is no escape for a quote character.
bool SplitWords(const std::string& line, std::vector<std::string>& words, std::string& error) {
  std::string word;
  bool inWord = false, quoted = false;
  for (size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (quoted) {
      if (c == '"')
        quoted = false;
      else
        word += c;
      continue;
    }
    // Tested after the quoted case, so a "#" within quotes is kept; elsewhere it ends the line
    // even in mid-word.
    if (c == '#') break;
    if (c == '"') {
      // Setting `inWord` here makes "" an empty argument instead of nothing.
      quoted = inWord = true;
    } else if (c == ' ' || c == '\t' || c == '\r') {
      // '\r' counts as a blank, so files with CRLF line ends read the same.
      if (inWord) words.push_back(word);
      word.clear();
      inWord = false;
    } else {
      word += c;
      inWord = true;
    }
  }
  if (quoted) {
    error = "unterminated quote";
    return false;
  }
  if (inWord) words.push_back(word);
  return true;
}

}  // namespace

bool IsNumber(const std::string& text) {
  if (text.empty()) return false;
  char* end = nullptr;
  std::strtod(text.c_str(), &end);
  return end && *end == '\0';
}

// Tells the form only: strtoll clamps a value too large for it and still consumes all the digits.
bool IsInteger(const std::string& text) {
  if (text.empty()) return false;
  char* end = nullptr;
  std::strtoll(text.c_str(), &end, 10);
  return end && *end == '\0';
}

ParseResult Parse(const std::string& text, const std::vector<VerbShape>& verbs) {
  ParseResult result;
  size_t start = 0;
  int lineNo = 0;
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(start, end - start);
    start = end + 1;
    // Counted before blank and comment lines are skipped, so messages match the line in the file.
    ++lineNo;

    std::vector<std::string> words;
    std::string error;
    if (!SplitWords(line, words, error)) {
      result.error = ParseError{lineNo, error};
      return result;
    }
    if (words.empty()) continue;

    const VerbShape* shape = nullptr;
    for (const auto& v : verbs)
      if (v.verb == words[0]) shape = &v;
    if (!shape) {
      result.error = ParseError{lineNo, "unknown command '" + words[0] + "'"};
      return result;
    }
    const int argc = static_cast<int>(words.size()) - 1;
    if (argc < shape->minArgs || (shape->maxArgs >= 0 && argc > shape->maxArgs)) {
      result.error = ParseError{lineNo, "bad arguments for '" + words[0] + "', expected: " + shape->usage};
      return result;
    }
    result.commands.push_back({lineNo, words[0], {words.begin() + 1, words.end()}});
    // The last line had no newline after it, so nothing is left to read.
    if (end == text.size()) break;
  }
  return result;
}

}  // namespace platform::script
