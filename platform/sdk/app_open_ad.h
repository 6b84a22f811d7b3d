#pragma once
// A loaded app-open ad. The game and the SDK share it (std::shared_ptr): the
// SDK keeps it alive while it is on screen, so a report handler may drop the
// ad it is being told about.
//
// An ad is shown at most once; Show on a shown or destroyed ad reports
// failedToShow. Destroy releases it; it sends nothing afterwards.
#include "platform/sdk/full_screen_ad_reports.h"
#include "platform/sdk/response_info.h"

namespace platform::sdk {

class AppOpenAd {
 public:
  virtual ~AppOpenAd() = default;
  virtual void Show() = 0;
  virtual void Destroy() = 0;
  virtual bool IsDestroyed() const = 0;
  virtual ResponseInfo GetResponseInfo() const = 0;
  FullScreenAdReports& Reports() { return reports_; }

 protected:
  FullScreenAdReports reports_;
};

}  // namespace platform::sdk
