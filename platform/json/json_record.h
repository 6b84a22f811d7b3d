#pragma once
// JSON for plain records. A record lists its fields, in the order they are
// written, with a member template:
//
//   struct InfoCup {
//     std::string nameCup;
//     std::vector<Color> colors;
//     template <class V> void Fields(V& v) { v("nameCup", nameCup); v("colors", colors); }
//   };
//   std::string text = platform::json::Write(cup);       // {"nameCup":"...","colors":[...]}
//   InfoCup back; bool ok = platform::json::Read(text, back);
//
// Writing keeps field order and no spaces; floats are written with the
// shortest text that reads back to the same 32-bit float. Reading accepts any
// JSON number for any numeric field, leaves missing or mistyped fields as they
// were, and never throws: malformed text is logged and Read returns false.
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/math_types.h"

namespace platform::json {

using Json = nlohmann::ordered_json;

// Float as the double whose shortest text is the float's own shortest text.
double FloatToJsonNumber(float value);

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
Json ToValue(const T& value);
template <class T>
bool FromValue(const Json& json, T& out);

namespace detail {
struct Writer {
  Json& out;
  template <class T>
  void operator()(const char* name, const T& field) {
    out[name] = ToValue(field);
  }
};
struct Reader {
  const Json& in;
  template <class T>
  void operator()(const char* name, T& field) {
    auto it = in.find(name);
    if (it != in.end()) {
      T parsed = field;
      if (FromValue(*it, parsed)) field = std::move(parsed);
    }
  }
};
}  // namespace detail

template <class T>
Json ToValue(const T& value) {
  if constexpr (std::is_same_v<T, bool>)
    return Json(value);
  else if constexpr (std::is_same_v<T, float>)
    return Json(FloatToJsonNumber(value));
  else if constexpr (std::is_arithmetic_v<T>)
    return Json(value);
  else if constexpr (std::is_same_v<T, std::string>)
    return Json(value);
  else if constexpr (std::is_same_v<T, Color>) {
    Json j = Json::object();
    j["r"] = FloatToJsonNumber(value.r);
    j["g"] = FloatToJsonNumber(value.g);
    j["b"] = FloatToJsonNumber(value.b);
    j["a"] = FloatToJsonNumber(value.a);
    return j;
  } else if constexpr (std::is_same_v<T, Vec2>) {
    Json j = Json::object();
    j["x"] = FloatToJsonNumber(value.x);
    j["y"] = FloatToJsonNumber(value.y);
    return j;
  } else if constexpr (std::is_same_v<T, Vec3>) {
    Json j = Json::object();
    j["x"] = FloatToJsonNumber(value.x);
    j["y"] = FloatToJsonNumber(value.y);
    j["z"] = FloatToJsonNumber(value.z);
    return j;
  } else if constexpr (IsVector<T>::value) {
    Json j = Json::array();
    for (const auto& e : value) j.push_back(ToValue(e));
    return j;
  } else {
    Json j = Json::object();
    detail::Writer w{j};
    const_cast<T&>(value).Fields(w);  // Fields only reads through a Writer
    return j;
  }
}

template <class T>
bool FromValue(const Json& json, T& out) {
  if constexpr (std::is_same_v<T, bool>) {
    if (json.is_boolean())
      out = json.get<bool>();
    else if (json.is_number())
      out = json.get<double>() != 0;
    else
      return false;
    return true;
  } else if constexpr (std::is_integral_v<T>) {
    // Any JSON number: fractions round to the nearest integer, values beyond
    // the field's range clamp to it.
    if (!json.is_number()) return false;
    using Limits = std::numeric_limits<T>;
    if (json.is_number_unsigned()) {
      const auto u = json.get<uint64_t>();
      out = u > static_cast<uint64_t>(Limits::max()) ? Limits::max() : static_cast<T>(u);
    } else if (json.is_number_integer()) {
      const auto i = json.get<int64_t>();
      if constexpr (std::is_signed_v<T>)
        out = static_cast<T>(std::clamp<int64_t>(i, Limits::min(), Limits::max()));
      else
        out = i < 0 ? T(0)
                    : (static_cast<uint64_t>(i) > static_cast<uint64_t>(Limits::max()) ? Limits::max()
                                                                                       : static_cast<T>(i));
    } else {
      const double d = json.get<double>();
      if (std::isnan(d)) return false;
      const double r = std::round(d);
      if (r <= static_cast<double>(Limits::min()))
        out = Limits::min();
      else if (r >= static_cast<double>(Limits::max()))
        out = Limits::max();
      else
        out = static_cast<T>(r);
    }
    return true;
  } else if constexpr (std::is_floating_point_v<T>) {
    if (!json.is_number()) return false;
    const double d = json.get<double>();
    if constexpr (std::is_same_v<T, float>)
      out = std::isfinite(d) ? static_cast<float>(std::clamp(d, -double(FLT_MAX), double(FLT_MAX)))
                             : static_cast<float>(d);
    else
      out = static_cast<T>(d);
    return true;
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!json.is_string()) return false;
    out = json.get<std::string>();
    return true;
  } else if constexpr (std::is_same_v<T, Color> || std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3>) {
    if (!json.is_object()) return false;
    auto num = [&](const char* k, float& f) {
      auto it = json.find(k);
      if (it != json.end()) FromValue(*it, f);
    };
    if constexpr (std::is_same_v<T, Color>) {
      num("r", out.r), num("g", out.g), num("b", out.b), num("a", out.a);
    } else if constexpr (std::is_same_v<T, Vec2>) {
      num("x", out.x), num("y", out.y);
    } else {
      num("x", out.x), num("y", out.y), num("z", out.z);
    }
    return true;
  } else if constexpr (IsVector<T>::value) {
    if (!json.is_array()) return false;
    T result;
    for (const auto& e : json) {
      typename T::value_type item{};
      if (FromValue(e, item)) result.push_back(std::move(item));
    }
    out = std::move(result);
    return true;
  } else {
    if (!json.is_object()) return false;
    detail::Reader r{json};
    out.Fields(r);
    return true;
  }
}

// Parses text; false on malformed input (logged, naming `what`).
bool Parse(std::string_view text, Json& out, std::string_view what = "json");
void LogWrongShape(std::string_view what);

// Text that is not valid UTF-8 is written with replacement characters
// rather than failing: Write never throws.
std::string Dump(const Json& json);

template <class T>
std::string Write(const T& record) {
  return Dump(ToValue(record));
}

template <class T>
bool Read(std::string_view text, T& out, std::string_view what = "record") {
  Json j;
  if (!Parse(text, j, what)) return false;
  if (FromValue(j, out)) return true;
  LogWrongShape(what);
  return false;
}

}  // namespace platform::json
