#pragma once
// Lists and arrays of records to JSON and back. The record serializer only
// takes objects at the top level, so a list travels wrapped in one object:
//
//   {"Items":[...],"ArrItem":[]}     a list:  ToJson(list)   / FromJsonList
//   {"Items":[],"ArrItem":[...]}     an array: ToJson(&array) / FromJsonArray
//
// A list is a std::vector<T>; an array that may be absent is a pointer to
// one. Records list their fields with `template <class V> void Fields(V&)`.
// Text that is not JSON, or not of this shape, reads as an empty list and
// is logged; nothing here throws.
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/json/json_record.h"
#include "platform/log/log.h"

class JsonHelper {
 public:
  template <class T>
  struct Wrapper {
    std::vector<T> Items;
    std::vector<T> ArrItem;
    template <class V>
    void Fields(V& v) {
      v("Items", Items);
      v("ArrItem", ArrItem);
    }
  };

  // One record; malformed text gives a default record (logged).
  template <class T>
  static T FromJson(std::string_view json) {
    T out{};
    platform::json::Read(json, out, "JsonHelper");
    return out;
  }

  template <class T>
  requires(!platform::json::IsVector<T>::value && !std::is_pointer_v<T>) static std::string ToJson(const T& obj) {
    return platform::json::Write(obj);
  }
  // An absent record gives an empty string.
  template <class T>
  requires(!platform::json::IsVector<T>::value) static std::string ToJson(const T* obj) {
    return obj ? platform::json::Write(*obj) : std::string();
  }

  // No text at all for an empty list.
  template <class T>
  static std::optional<std::string> ToJson(const std::vector<T>& list) {
    if (list.empty()) return std::nullopt;
    Wrapper<T> wrapper;
    wrapper.Items = list;
    return platform::json::Write(wrapper);
  }
  // No text at all for an absent array; an empty one is written.
  template <class T>
  static std::optional<std::string> ToJson(const std::vector<T>* array) {
    if (!array) return std::nullopt;
    Wrapper<T> wrapper;
    wrapper.ArrItem = *array;
    return platform::json::Write(wrapper);
  }

  // Empty text (what an empty list is stored as) gives an empty list.
  template <class T>
  static std::vector<T> FromJsonList(std::string_view json) {
    return ReadMember<T>(json, "Items");
  }
  template <class T>
  static std::vector<T> FromJsonArray(std::string_view json) {
    return ReadMember<T>(json, "ArrItem");
  }

 private:
  template <class T>
  static std::vector<T> ReadMember(std::string_view json, const char* member) {
    if (json.empty()) return {};
    platform::json::Json parsed;
    if (!platform::json::Parse(json, parsed, "JsonHelper")) return {};
    auto it = parsed.is_object() ? parsed.find(member) : parsed.end();
    if (!parsed.is_object() || it == parsed.end() || !it->is_array()) {
      platform::Log::Warn("JsonHelper: text has no '", member, "' array, read as an empty list");
      return {};
    }
    std::vector<T> out;
    platform::json::FromValue(*it, out);
    if (out.size() != it->size())
      platform::Log::Warn("JsonHelper: ", it->size() - out.size(), " element(s) of '", member,
                          "' have the wrong shape and were left out");
    return out;
  }
};
