#include "ads/ads_control.h"

void AdsControl::ShowInterstitial(std::function<void()> callback) {
  if (callback) callback();
}
void AdsControl::ShowInterstitialResume(std::function<void()> callback) {
  if (callback) callback();
}
void AdsControl::ShowRewarded(std::function<void()> callback) {
  if (callback) callback();
}
void AdsControl::Banner(bool) {}
