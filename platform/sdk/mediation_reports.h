#pragma once
// Every report the ad-mediation SDK sends, in its current form (with the
// ad's info) and its legacy form (without). A backend sends both forms of
// each report, current first, so old and new handlers can live side by side.
//
// Orders a backend keeps:
//   interstitial: ready | loadFailed ... opened -> showSucceeded -> (clicked)* -> closed,
//                 or showFailed instead of opened
//   rewarded:     available | unavailable ... opened -> started -> (clicked)*
//                 -> ended -> rewarded -> closed, or showFailed instead of opened
//   banner:       loaded | loadFailed ... (clicked -> leftApplication)*
// impressionDataReady (and legacy impressionSuccess) follows showSucceeded /
// started / loaded for the impression that just began.
#include "platform/sdk/mediation_ad_info.h"
#include "platform/sdk/mediation_error.h"
#include "platform/sdk/mediation_impression.h"
#include "platform/sdk/mediation_placement.h"
#include "platform/sdk/report.h"

namespace platform::sdk {

struct MediationReports {
  Report<> initializationCompleted;
  Report<const MediationImpression&> impressionDataReady;

  struct Interstitial {
    Report<const MediationAdInfo&> ready;
    Report<const MediationError&> loadFailed;
    Report<const MediationAdInfo&> opened;
    Report<const MediationAdInfo&> showSucceeded;
    Report<const MediationError&, const MediationAdInfo&> showFailed;
    Report<const MediationAdInfo&> clicked;
    Report<const MediationAdInfo&> closed;
  } interstitial;

  struct RewardedVideo {
    Report<const MediationAdInfo&> available;
    Report<> unavailable;  // a load found nothing to show
    Report<const MediationAdInfo&> opened;
    Report<> started;
    Report<> ended;
    Report<const MediationPlacement&, const MediationAdInfo&> rewarded;
    Report<const MediationError&, const MediationAdInfo&> showFailed;
    Report<const MediationPlacement&, const MediationAdInfo&> clicked;
    Report<const MediationAdInfo&> closed;
  } rewarded;

  struct Banner {
    Report<const MediationAdInfo&> loaded;
    Report<const MediationError&> loadFailed;
    Report<const MediationAdInfo&> clicked;
    Report<const MediationAdInfo&> screenPresented;
    Report<const MediationAdInfo&> screenDismissed;
    Report<const MediationAdInfo&> leftApplication;
  } banner;

  struct Legacy {
    struct Interstitial {
      Report<> ready;
      Report<const MediationError&> loadFailed;
      Report<> opened;
      Report<> showSucceeded;
      Report<const MediationError&> showFailed;
      Report<> clicked;
      Report<> closed;
    } interstitial;
    struct RewardedVideo {
      Report<bool> availabilityChanged;  // also false when a shown video is used up
      Report<> opened;
      Report<> started;
      Report<> ended;
      Report<const MediationPlacement&> rewarded;
      Report<const MediationError&> showFailed;
      Report<const MediationPlacement&> clicked;
      Report<> closed;
    } rewarded;
    struct Banner {
      Report<> loaded;
      Report<const MediationError&> loadFailed;
      Report<> clicked;
      Report<> screenPresented;
      Report<> screenDismissed;
      Report<> leftApplication;
    } banner;
    struct Offerwall {
      Report<bool> availabilityChanged;
      Report<> opened;
      Report<const MediationError&> showFailed;
      Report<int, int> credited;  // credits of this grant, total credits
      Report<const MediationError&> getCreditsFailed;
      Report<> closed;
    } offerwall;
    Report<const MediationImpression&> impressionSuccess;
  } legacy;
};

}  // namespace platform::sdk
