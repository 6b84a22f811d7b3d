#pragma once
// Events of the event bus. The numbers are part of the game's vocabulary:
// only the named members are posted or listened to; every other number from
// 1 to 33 is reserved and has no sender or receiver.
#include <cstdint>

enum class EventID : int32_t {
  None = 0,
  OnCompliteLoad = 19,          // no payload
  OnShowUIWaitAds = 23,         // bool: true just before an interstitial's pause, false right after
  OnRetryCheckInternet = 26,    // no payload
  OnShowGDPR = 34,              // bool: the consent form is up
  OnShowHomeScene = 35,         // no payload
  RemoveEventPaid = 36,         // no payload
  OnLoadSuccessAOA = 37,        // bool: the app-open ad loaded
  WaterStep = 38,               // no payload
  ToppingAndStickerStep = 39,   // no payload
  OnChooseButton = 40,          // int: index of the panel now shown
  OnWaterPress = 41,            // bool: false when a tap is pressed, true when released
  OnChooseButtonTutorial = 42,  // int: index of the panel now shown
  ReturnHome = 43,              // no payload
};
