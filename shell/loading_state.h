#pragma once
// Where the launch's logo overlay is in its sequence (state dumps, tests).
enum class LoadingState {
  Off,                   // never switched on in this process
  WaitingForPermission,  // started; the notification gate is still closed
  LogoDelay,             // Loading() ran; the short wait before the logo fades in
  LogoFade,              // the logo is fading in
  PreLoadDelay,          // the fade is done; the short wait before the loading bar
  OfflineHold,           // as PreLoadDelay, but the no-internet panel holds the game
  WaitingForAd,          // the loading bar runs; waiting for an app-open ad or the fallback
  ShowingAd,             // handed over to the app-open ad
  GoneHome,              // OnShowHomeScene posted; the home screen switches the overlay off
  Closed,                // switched off
};

const char* ToString(LoadingState state);
