#pragma once
// Tests that draw need an offscreen OpenGL ES 3 context (SDL's offscreen
// driver over EGL). Where the machine cannot make one they are skipped, so a
// developer without a GL driver still runs everything else. The project's
// test command (scripts/test.sh) sets FIZZMUG_TESTS_NEED_GL=1, and there the
// same test fails instead: a machine that lost its GL driver must not pass
// by leaving out everything that draws.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string_view>

namespace test_support {

inline bool GlIsRequired() {
  const char* value = std::getenv("FIZZMUG_TESTS_NEED_GL");
  return value && !std::string_view(value).empty() && std::string_view(value) != "0";
}

}  // namespace test_support

// In a test body or SetUp: skips (or, where GL is required, fails) the test
// when `has_gl` is false.
#define FIZZMUG_SKIP_WITHOUT_GL(has_gl)                                                                      \
  do {                                                                                                       \
    if (!(has_gl)) {                                                                                         \
      if (!::test_support::GlIsRequired())                                                                   \
        GTEST_SKIP() << "no OpenGL ES 3 context: SDL's offscreen (EGL) driver is not available here";        \
      GTEST_FAIL() << "no OpenGL ES 3 context, and FIZZMUG_TESTS_NEED_GL is set: a test that draws may not " \
                      "be skipped here (SDL's offscreen (EGL) driver is not available)";                     \
    }                                                                                                        \
  } while (0)
