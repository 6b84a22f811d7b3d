#pragma once
// Included before every C++ file of the web build (-include): the pieces of
// C++20 that the web toolchain's standard library lacks, in the names the
// game uses. Nothing here is compiled into the desktop build.
#if defined(__EMSCRIPTEN__)
#include <charconv>
#include <thread>
#include <utility>

#include "float_charconv.h"

namespace std {

#if !defined(__cpp_lib_jthread)
// Enough of jthread for the game: a thread that joins when it goes out of
// scope. No stop token: no caller asks for one.
class jthread {
 public:
  jthread() noexcept = default;
  template <class F, class... Args>
  explicit jthread(F&& f, Args&&... args) : thread_(std::forward<F>(f), std::forward<Args>(args)...) {}
  jthread(jthread&&) noexcept = default;
  jthread& operator=(jthread&& other) noexcept {
    if (this != &other) {
      if (thread_.joinable()) thread_.join();
      thread_ = std::move(other.thread_);
    }
    return *this;
  }
  ~jthread() {
    if (thread_.joinable()) thread_.join();
  }
  bool joinable() const noexcept { return thread_.joinable(); }
  void join() { thread_.join(); }
  void detach() { thread_.detach(); }
  std::thread::id get_id() const noexcept { return thread_.get_id(); }
  static unsigned hardware_concurrency() noexcept { return std::thread::hardware_concurrency(); }

 private:
  std::thread thread_;
};
#endif

inline to_chars_result to_chars(char* first, char* last, double value) {
  return fizzmug_compat::ToChars(first, last, value, false);
}
inline to_chars_result to_chars(char* first, char* last, float value) {
  return fizzmug_compat::ToChars(first, last, value, true);
}
inline to_chars_result to_chars(char* first, char* last, double value, chars_format fmt) {
  return fizzmug_compat::ToChars(first, last, value, false, fmt);
}
inline to_chars_result to_chars(char* first, char* last, float value, chars_format fmt) {
  return fizzmug_compat::ToChars(first, last, value, true, fmt);
}
inline to_chars_result to_chars(char* first, char* last, double value, chars_format fmt, int precision) {
  return fizzmug_compat::ToChars(first, last, value, fmt, precision);
}
inline to_chars_result to_chars(char* first, char* last, float value, chars_format fmt, int precision) {
  return fizzmug_compat::ToChars(first, last, value, fmt, precision);
}
inline from_chars_result from_chars(const char* first, const char* last, double& value,
                                    chars_format fmt = chars_format::general) {
  return fizzmug_compat::FromChars(first, last, value, false, fmt);
}
inline from_chars_result from_chars(const char* first, const char* last, float& value,
                                    chars_format fmt = chars_format::general) {
  double wide = 0;
  const from_chars_result result = fizzmug_compat::FromChars(first, last, wide, true, fmt);
  if (result.ec == errc()) value = static_cast<float>(wide);
  return result;
}

}  // namespace std
#endif
