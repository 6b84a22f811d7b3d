// The web build's floating-point to_chars / from_chars, checked here on the
// desktop against the standard library's own, which has them.
#include "web/compat/float_charconv.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

using fizzmug_compat::FromChars;
using fizzmug_compat::ToChars;

// Hand-picked edge values (both zeros, the smallest subnormal 5e-324, the largest double, numbers
// near the switch between plain and exponent notation) followed by 2000 random ones. The list is
// built once and shared by the tests, and the fixed seed makes a failure repeatable.
const std::vector<double>& Samples() {
  static const std::vector<double> samples = [] {
    std::vector<double> v = {0.0,
                             -0.0,
                             1.0,
                             -1.0,
                             0.1,
                             0.5,
                             2.5,
                             100.0,
                             1e21,
                             1e22,
                             123456789012345680.0,
                             1e-5,
                             1e-7,
                             0.30000000000000004,
                             3.14159,
                             1e100,
                             5e-324,
                             2.2250738585072014e-308,
                             std::numeric_limits<double>::max(),
                             1234.5,
                             0.0001,
                             12345678.0,
                             0.000123};
    std::mt19937_64 rng(7);
    std::uniform_real_distribution<double> unit(-1, 1);
    std::uniform_int_distribution<int> exponent(-30, 30);
    // Scaling by a power of two from -30 to 30 spreads the magnitudes from tiny fractions up to
    // about 1.07e9, with both signs.
    for (int i = 0; i < 2000; ++i) v.push_back(std::ldexp(unit(rng), exponent(rng)));
    return v;
  }();
  return samples;
}

// Text from the web build's `ToChars`. A negative `fmt` selects the overload without a format,
// since `std::chars_format` has no value for that. The 512 bytes cover the longest sample: 5e-324
// in fixed notation takes 326 characters, and the largest double 309 digits.
std::string Ours(double value, bool isFloat, int fmt) {
  char buf[512];
  auto r = fmt < 0 ? ToChars(buf, buf + sizeof buf, value, isFloat)
                   : ToChars(buf, buf + sizeof buf, value, isFloat, static_cast<std::chars_format>(fmt));
  EXPECT_EQ(r.ec, std::errc());
  return std::string(buf, r.ptr);
}

// The standard library's text for the same request. A float has to go through the float overload
// because the shortest digits depend on the type: 0.1f prints as "0.1", while the same value held
// in a double needs "0.10000000149011612".
std::string Theirs(double value, bool isFloat, int fmt) {
  char buf[512];
  std::to_chars_result r;
  if (isFloat) {
    const float f = static_cast<float>(value);
    r = fmt < 0 ? std::to_chars(buf, buf + sizeof buf, f)
                : std::to_chars(buf, buf + sizeof buf, f, static_cast<std::chars_format>(fmt));
  } else {
    r = fmt < 0 ? std::to_chars(buf, buf + sizeof buf, value)
                : std::to_chars(buf, buf + sizeof buf, value, static_cast<std::chars_format>(fmt));
  }
  return std::string(buf, r.ptr);
}

TEST(FloatCharconv, ShortestFormsMatchTheStandardLibrary) {
  const int formats[] = {-1, static_cast<int>(std::chars_format::fixed),
                         static_cast<int>(std::chars_format::scientific), static_cast<int>(std::chars_format::general),
                         static_cast<int>(std::chars_format::hex)};
  for (bool isFloat : {false, true})
    for (int fmt : formats)
      for (double v : Samples()) {
        // Narrowed first, so both sides start from a value that a float holds exactly.
        const double value = isFloat ? static_cast<float>(v) : v;
        // Leaves 1e100 and the largest double out of the float pass, as they lie beyond a float's
        // range of about 3.4e38; 1e22 stays in.
        if (isFloat && std::fabs(value) > 1e30) continue;
        ASSERT_EQ(Ours(value, isFloat, fmt), Theirs(value, isFloat, fmt))
            << "value " << value << " float " << isFloat << " format " << fmt;
      }
}

// Crosses three formats, five precisions and six values. Some are exact ties, which show how
// halves are rounded: 1.5 with no decimals gives "2", and -2.25 with one decimal gives "-2.2",
// both going to the even digit.
TEST(FloatCharconv, PrecisionFormsMatchTheStandardLibrary) {
  for (auto fmt : {std::chars_format::fixed, std::chars_format::scientific, std::chars_format::general})
    for (int precision : {0, 1, 3, 6, 17})
      for (double value : {0.0, 1.5, -2.25, 1234.5678, 1e-9, 6.02e23}) {
        char a[512], b[512];
        auto ours = ToChars(a, a + sizeof a, value, fmt, precision);
        auto theirs = std::to_chars(b, b + sizeof b, value, fmt, precision);
        ASSERT_EQ(std::string(a, ours.ptr), std::string(b, theirs.ptr)) << value << " " << precision;
      }
}

TEST(FloatCharconv, NonFiniteAndTooSmallBuffers) {
  char buf[4];
  EXPECT_EQ(Ours(std::numeric_limits<double>::infinity(), false, -1), "inf");
  EXPECT_EQ(Ours(-std::numeric_limits<double>::infinity(), false, -1), "-inf");
  // Compared with the library's own text instead of a literal, so the test does not fix a spelling
  // for NaN.
  EXPECT_EQ(Ours(std::nan(""), false, -1), Theirs(std::nan(""), false, -1));
  // "12345" needs five characters and `buf` has four. The standard's contract for this case is
  // `value_too_large` with the pointer at the end of the buffer.
  auto r = ToChars(buf, buf + sizeof buf, 12345.0, false);
  EXPECT_EQ(r.ec, std::errc::value_too_large);
  EXPECT_EQ(r.ptr, buf + sizeof buf);
}

// A shortest form must still identify its double: 0.30000000000000004 needs all its 17 digits,
// because "0.3" reads back as a neighbouring value. The reader must also consume the whole text,
// not just a valid beginning.
TEST(FloatCharconv, ReadsBackEveryShortestForm) {
  for (double value : Samples()) {
    const std::string text = Ours(value, false, -1);
    double back = 0;
    auto r = FromChars(text.data(), text.data() + text.size(), back, false, std::chars_format::general);
    ASSERT_EQ(r.ec, std::errc()) << text;
    ASSERT_EQ(r.ptr, text.data() + text.size());
    ASSERT_EQ(back, value) << text;
  }
}

// The table holds inputs only; the standard library's `from_chars` supplies the expected error,
// stopping point and value. The inputs probe where the grammar stops or refuses: a leading space
// or plus sign is rejected, "0x10" reads as 0 and stops at the x, "1e" reads as 1 and stops before
// the e, and "12" is refused in scientific format because the exponent is missing.
TEST(FloatCharconv, FromCharsFollowsTheStandardGrammar) {
  struct Case {
    std::string text;
    std::chars_format fmt;
  };
  const Case cases[] = {
      {"1.5", std::chars_format::general},      {"-2e3", std::chars_format::general},
      {" 1", std::chars_format::general},       {"+1", std::chars_format::general},
      {"0x10", std::chars_format::general},     {"1e", std::chars_format::general},
      {"1e+", std::chars_format::general},      {".5", std::chars_format::general},
      {"5.", std::chars_format::general},       {".", std::chars_format::general},
      {"", std::chars_format::general},         {"-", std::chars_format::general},
      {"inf", std::chars_format::general},      {"-Infinity", std::chars_format::general},
      {"nan(abc)", std::chars_format::general}, {"nanx", std::chars_format::general},
      {"1e400", std::chars_format::general},    {"1e-400", std::chars_format::general},
      {"12e3", std::chars_format::fixed},       {"12", std::chars_format::scientific},
      {"1.5e2", std::chars_format::scientific}, {"1.8p1", std::chars_format::hex},
      {"ff", std::chars_format::hex},           {"3.25x", std::chars_format::general},
  };
  for (const Case& c : cases) {
    const char* begin = c.text.data();
    const char* end = begin + c.text.size();
    // No input here stands for -7, so a reader that reports success without storing a result is
    // noticed.
    double ours = -7, theirs = -7;
    auto a = FromChars(begin, end, ours, false, c.fmt);
    auto b = std::from_chars(begin, end, theirs, c.fmt);
    EXPECT_EQ(a.ec, b.ec) << "'" << c.text << "'";
    // Compared as offsets, so a failure prints how many characters each side consumed.
    EXPECT_EQ(a.ptr - begin, b.ptr - begin) << "'" << c.text << "'";
    // The value is compared only after a successful read. NaN is left out because it never equals
    // itself.
    if (b.ec == std::errc() && !std::isnan(theirs)) {
      EXPECT_EQ(ours, theirs) << "'" << c.text << "'";
    }
  }
}

}  // namespace
