#pragma once
// The reports of one full-screen mobile ad (the app-open ad). Order while it
// is shown: opened -> impression -> paid -> (clicked)* -> dismissed, or
// failedToShow instead of all of them.
#include "platform/sdk/ad_error.h"
#include "platform/sdk/ad_value.h"
#include "platform/sdk/report.h"

namespace platform::sdk {

struct FullScreenAdReports {
  Report<> opened;
  Report<const AdError&> failedToShow;
  Report<> dismissed;
  Report<> impression;
  Report<> clicked;
  Report<const AdValue&> paid;
};

}  // namespace platform::sdk
