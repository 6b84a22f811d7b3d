#pragma once
// The one reader of the game's data files (the catalogues in data/ at the
// root of the project). A file is a JSON object; its lists are read entry by
// entry, and an entry must carry every field of its record with the right
// type. A bad entry is left out and reported as a problem that names the
// file and the entry ("data/cups.json: cups[2] \"CupTall\": no \"lock\""),
// so whoever edited the file finds the line; the caller decides whether what
// is left is enough to play.
//
//   DataReader reader("cups.json", text);
//   reader.Each<CupRecord>("cups", [&](size_t i, const CupRecord& cup) {
//     if (badLock) reader.Problem(reader.EntryName("cups", i), "unknown lock; left out");
//   });
//
// Records list their fields with the Fields member template of
// platform/json/json_record.h; a field that is itself a record, or a list of
// records, is read by the same strict rules. Nothing here throws.
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/json/json_record.h"

namespace content::data {

class DataReader {
 public:
  // `file` is the name in data/ ("cups.json"); text that is not a JSON
  // object is one problem, and every read after it finds nothing.
  DataReader(std::string file, std::string_view text);

  bool Readable() const { return root_.is_object(); }
  const std::string& File() const { return file_; }

  // Calls use(index, record) for each entry of the list under `key` that
  // reads, in file order; a missing key, a value that is no list and every
  // entry that does not read are problems.
  template <class Record, class Use>
  void Each(const char* key, Use&& use);

  // The list under `key` where entries are known by their place (the
  // classic screen's component 0 is the ice cube): every entry is kept, in
  // place, and one that does not read whole is a problem and keeps the
  // built-in values of what it lacks.
  template <class Record>
  void InPlace(const char* key, std::vector<Record>& out);

  // The record under `key`, field by field: a field that is missing or of
  // the wrong type is a problem and keeps the value `out` had.
  template <class Record>
  void Object(const char* key, Record& out);
  // The same over the whole file.
  template <class Record>
  void Fields(Record& out);

  // The list under `key` as strings; entries that are no string are problems.
  std::vector<std::string> Strings(const char* key);

  // "cups[2] \"CupTall\"": the entry's place and, when it has one, its name.
  std::string EntryName(const char* key, size_t index) const;
  // Logs and keeps "data/<file>: <entry>: <what>".
  void Problem(const std::string& entry, const std::string& what);
  const std::vector<std::string>& Problems() const { return problems_; }

 private:
  // Reads every field of `out` from `in`; the first field that fails is
  // returned as the problem ("" when all read).
  template <class Record>
  static std::string ReadStrict(const platform::json::Json& in, Record& out);
  const platform::json::Json* Member(const char* key, bool wantList);

  std::string file_;
  platform::json::Json root_;
  std::vector<std::string> problems_;
};

namespace detail {

template <class T, class = void>
struct HasFields : std::false_type {};
template <class T>
struct HasFields<T, std::void_t<decltype(&T::template Fields<platform::json::detail::Reader>)>> : std::true_type {};

template <class T>
struct IsRecordList : std::false_type {};
template <class T, class A>
struct IsRecordList<std::vector<T, A>> : HasFields<T> {};

template <class T>
const char* KindOf() {
  if constexpr (std::is_same_v<T, bool>)
    return "true or false";
  else if constexpr (std::is_arithmetic_v<T>)
    return "a number";
  else if constexpr (std::is_same_v<T, std::string>)
    return "a string";
  else if constexpr (platform::json::IsVector<T>::value)
    return "a list";
  else
    return "an object";
}

}  // namespace detail

template <class Record>
std::string DataReader::ReadStrict(const platform::json::Json& in, Record& out) {
  if (!in.is_object()) return "not an object";
  std::string problem;
  auto field = [&in, &problem](const char* name, auto& value) {
    using T = std::decay_t<decltype(value)>;
    if (!problem.empty()) return;
    const auto it = in.find(name);
    if (it == in.end()) {
      problem = std::string("no \"") + name + "\"";
      return;
    }
    T parsed = value;
    if constexpr (detail::HasFields<T>::value) {
      const std::string inner = ReadStrict(*it, parsed);
      if (!inner.empty()) {
        problem = std::string("\"") + name + "\": " + inner;
        return;
      }
    } else if constexpr (detail::IsRecordList<T>::value) {
      if (!it->is_array()) {
        problem = std::string("\"") + name + "\" is not a list";
        return;
      }
      parsed.clear();
      for (size_t i = 0; i < it->size(); ++i) {
        typename T::value_type element{};
        const std::string inner = ReadStrict((*it)[i], element);
        if (!inner.empty()) {
          problem = std::string("\"") + name + "\"[" + std::to_string(i) + "]: " + inner;
          return;
        }
        parsed.push_back(std::move(element));
      }
    } else if (!platform::json::FromValue(*it, parsed)) {
      problem = std::string("\"") + name + "\" is not " + detail::KindOf<T>();
      return;
    }
    value = std::move(parsed);
  };
  out.Fields(field);
  return problem;
}

template <class Record, class Use>
void DataReader::Each(const char* key, Use&& use) {
  const platform::json::Json* list = Member(key, true);
  if (!list) return;
  for (size_t i = 0; i < list->size(); ++i) {
    Record record{};
    const std::string problem = ReadStrict((*list)[i], record);
    if (problem.empty())
      use(i, record);
    else
      Problem(EntryName(key, i), problem + "; left out");
  }
}

template <class Record>
void DataReader::InPlace(const char* key, std::vector<Record>& out) {
  const platform::json::Json* list = Member(key, true);
  if (!list) return;
  out.clear();
  for (size_t i = 0; i < list->size(); ++i) {
    Record record{}, strict{};
    platform::json::FromValue((*list)[i], record);
    const std::string problem = ReadStrict((*list)[i], strict);
    if (!problem.empty()) Problem(EntryName(key, i), problem + "; read with the built-in values");
    out.push_back(std::move(record));
  }
}

template <class Record>
void DataReader::Object(const char* key, Record& out) {
  const platform::json::Json* object = Member(key, false);
  if (!object) return;
  auto field = [this, object, key](const char* name, auto& value) {
    using T = std::decay_t<decltype(value)>;
    const auto it = object->find(name);
    T parsed = value;
    if (it == object->end())
      Problem(key, std::string("no \"") + name + "\"; kept the built-in one");
    else if (!platform::json::FromValue(*it, parsed))
      Problem(key, std::string("\"") + name + "\" is not " + detail::KindOf<T>() + "; kept the built-in one");
    else
      value = std::move(parsed);
  };
  out.Fields(field);
}

template <class Record>
void DataReader::Fields(Record& out) {
  Object("", out);
}

}  // namespace content::data
