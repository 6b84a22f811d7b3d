/*
 * Turns pause reports into paired exit and entry calls, and on entry passes a row of conditions
 * before asking for the ad.
 */
#include "ads/resume_ads.h"

#include <exception>

#include "ads/ads_control.h"
#include "ads/ads_manager.h"
#include "analytics/attribution_helper.h"
#include "analytics/remote_config_control.h"
#include "core/game_config.h"
#include "platform/core/game_object.h"
#include "platform/log/log.h"

void ResumeAds::OnApplicationPause(bool paused) {
  if (paused) {
    if (isApplicationPaused) return;
    isApplicationPaused = true;
    OnAppExited();
    return;
  }
  // A resume without a pause before it, such as one reported at launch, is ignored.
  if (!isApplicationPaused) return;
  isApplicationPaused = false;
  OnAppEntered();
}

void ResumeAds::OnAppExited() { platform::Log::Info("resume ads: the app went to the background"); }

void ResumeAds::OnAppEntered() {
  // Nothing here may stop the app from coming back.
  try {
    if (GameConfig::IsNoAds()) return;
    // The banner mark is used up by one return, so the next one counts as a resume again.
    if (AdsManager::IsPressBanner()) {
      // The player left through a banner; that return is not a resume.
      AdsManager::IsPressBanner(false);
      return;
    }
    const RemoteConfigControl* remote = RemoteConfigControl::Instance();
    // Missing or switched-off config ends here, before the eligible event is logged.
    if (!remote || !remote->resume_ads) return;
    AttributionHelper::LogEvent("af_inters_ad_eligible");
    AdsControl::Instance().ShowInterstitialResume([] { platform::Log::Info("resume ads: done"); });
  } catch (const std::exception& e) {
    platform::Log::Info("resume ads: ", e.what());
  } catch (...) {
    platform::Log::Info("resume ads: failed");
  }
}
