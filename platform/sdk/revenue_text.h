#pragma once
// Revenue as the text the services take: plain decimal digits, never an
// exponent ("0.0008", not "8e-04"), and the fewest digits that read back as
// the same double. Dashboards parse these texts as plain numbers, and some
// of them read "8e-04" as 8.
//
// A revenue that is not a finite number has no text: "".
#include <string>

namespace platform::sdk {

std::string RevenueText(double value);

}  // namespace platform::sdk
