#pragma once
// Build switches set in the scene (ads off, cheats) and two run-time flags of
// the home screen. The first GameConfig created is the registered one; a
// later one, while that one lives, destroys its own scene object. It does not
// survive scene loads by itself: that depends on the object carrying it.
//
// The static reads need a registered GameConfig, which the scene provides;
// without one they log and read as a default build (ads on, no cheats).
#include "core/one_instance.h"
#include "platform/core/component.h"
#include "platform/core/math_types.h"

class GameConfig
    : public Scrips::GameManagement::OneInstance<GameConfig, Scrips::GameManagement::InstanceRule::FirstStays> {
 public:
  static bool IsNoAds();
  static bool IsCheat();
  // colorShow when isShow, else colorHide (white without a GameConfig).
  static platform::Color GetColorHideOrShow(bool isShow);

  bool isNoAds = false;
  bool isCheat = false;
  bool isShowAdsFirstTime = false;
  platform::Color colorHide;
  platform::Color colorShow;
  bool isShowLevelPanel = false;     // the home screen's level panel is open
  bool isDrinkLevelShowing = false;  // the open level panel is a drink level
};
