#pragma once
// The one value an event carries: nothing, a 32-bit integer or a boolean.
// The receiver knows which kind its event carries and reads it with AsInt or
// AsBool; reading the other kind gives the fallback instead of failing.
#include <cstdint>
#include <variant>

class EventParam {
 public:
  EventParam() = default;
  EventParam(int32_t value) : value_(value) {}
  EventParam(bool value) : value_(value) {}
  // Anything else (unsigned, size_t, doubles, pointers that would turn into
  // bool) must be converted by the sender on purpose.
  template <class T>
  EventParam(T) = delete;

  bool IsNone() const { return std::holds_alternative<std::monostate>(value_); }
  bool IsInt() const { return std::holds_alternative<int32_t>(value_); }
  bool IsBool() const { return std::holds_alternative<bool>(value_); }

  int32_t AsInt(int32_t fallback = 0) const {
    const int32_t* v = std::get_if<int32_t>(&value_);
    return v ? *v : fallback;
  }
  bool AsBool(bool fallback = false) const {
    const bool* v = std::get_if<bool>(&value_);
    return v ? *v : fallback;
  }

  friend bool operator==(const EventParam&, const EventParam&) = default;

 private:
  std::variant<std::monostate, int32_t, bool> value_;
};
