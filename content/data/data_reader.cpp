/*
 * Parses a data file once and hands out its parts, collecting problems instead of throwing. The
 * constructor leaves root_ as an object only when the text is a valid JSON object; the list and
 * record readers reach it through Member, and whatever goes wrong ends in Problem, which both logs
 * and keeps the line.
 */
#include "content/data/data_reader.h"

#include "platform/log/log.h"

namespace content::data {

using platform::json::Json;

DataReader::DataReader(std::string file, std::string_view text) : file_(std::move(file)) {
  if (text.empty()) {
    Problem("the file", "missing or empty");
    return;
  }
  Json parsed = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
  if (parsed.is_discarded())
    Problem("the file", "not valid JSON");
  else if (!parsed.is_object())
    Problem("the file", "not a JSON object");
  else
    root_ = std::move(parsed);
}

const Json* DataReader::Member(const char* key, bool wantList) {
  // The constructor has already reported an unreadable file, so this adds no second problem.
  if (!Readable()) return nullptr;
  // An empty key means the whole file, which is how Fields reuses Object. The pointers returned
  // here point into root_ and live no longer than the reader.
  if (*key == '\0') return &root_;
  const auto it = root_.find(key);
  if (it == root_.end()) {
    Problem(std::string("\"") + key + "\"", "missing");
    return nullptr;
  }
  if (wantList ? !it->is_array() : !it->is_object()) {
    Problem(std::string("\"") + key + "\"", wantList ? "not a list" : "not an object");
    return nullptr;
  }
  return &*it;
}

std::vector<std::string> DataReader::Strings(const char* key) {
  std::vector<std::string> out;
  const Json* list = Member(key, true);
  if (!list) return out;
  for (size_t i = 0; i < list->size(); ++i) {
    // Problems count by place in the file: ["a", 5, "b"] gives "a" and "b" and reports entry [1].
    if ((*list)[i].is_string())
      out.push_back((*list)[i].get<std::string>());
    else
      Problem(EntryName(key, i), "not a string; left out");
  }
  return out;
}

std::string DataReader::EntryName(const char* key, size_t index) const {
  std::string name = std::string(key) + "[" + std::to_string(index) + "]";
  const auto list = root_.is_object() ? root_.find(key) : root_.end();
  if (list == root_.end() || !list->is_array() || index >= list->size()) return name;
  const Json& entry = (*list)[index];
  if (entry.is_string()) return name + " " + platform::json::Dump(entry);
  if (!entry.is_object()) return name;
  // "name" wins over "label"; an entry with neither is known by its place alone.
  for (const char* field : {"name", "label"}) {
    const auto it = entry.find(field);
    if (it != entry.end() && it->is_string()) return name + " " + platform::json::Dump(*it);
  }
  return name;
}

void DataReader::Problem(const std::string& entry, const std::string& what) {
  // Fields passes an empty entry, which is reported as "the file".
  std::string line = "data/" + file_ + ": " + (entry.empty() ? std::string("the file") : entry) + ": " + what;
  platform::Log::Warn(line);
  problems_.push_back(std::move(line));
}

}  // namespace content::data
