// Revenue text: plain decimal digits whatever the size, the fewest that read
// back as the same double, and no text for what is not a number.
#include "platform/sdk/revenue_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

using platform::sdk::RevenueText;

struct RevenueCase {
  double value;
  const char* text;
};

TEST(RevenueText, IsPlainDecimalWithTheFewestDigitsThatReadBack) {
  const RevenueCase cases[] = {
      {0.0008, "0.0008"},  // a banner's revenue; the shortest form would be "8e-04"
      {0.00008, "0.00008"},
      {1e-7, "0.0000001"},
      {0.012, "0.012"},
      {0.1 + 0.2, "0.30000000000000004"},
      {static_cast<double>(0.002f), "0.0020000000949949026"},
      {1234.5, "1234.5"},
      {25, "25"},
      {1e21, "1000000000000000000000"},
      {-0.5, "-0.5"},
      {0, "0"},
      {-0.0, "0"},
  };
  for (const RevenueCase& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(RevenueText(c.value), c.text);
  }
}

TEST(RevenueText, ExtremeValuesStillReadBackAndNeverUseAnExponent) {
  const double values[] = {std::numeric_limits<double>::max(),
                           std::numeric_limits<double>::denorm_min(),
                           std::numeric_limits<double>::min(),
                           5e-324,
                           1.7e-300,
                           3.3e250};
  for (double value : values) {
    const std::string text = RevenueText(value);
    SCOPED_TRACE(text.substr(0, 40));
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.find_first_of("eE"), std::string::npos);
    EXPECT_EQ(std::strtod(text.c_str(), nullptr), value);
  }
}

TEST(RevenueText, ANumberThatIsNotFiniteHasNoText) {
  EXPECT_EQ(RevenueText(std::nan("")), "");
  EXPECT_EQ(RevenueText(std::numeric_limits<double>::infinity()), "");
  EXPECT_EQ(RevenueText(-std::numeric_limits<double>::infinity()), "");
}

}  // namespace
