/*
 * Gives each overlay state a fixed lowercase name as a string literal, so the caller never frees
 * the pointer.
 */
#include "shell/loading_state.h"

const char* ToString(LoadingState state) {
  switch (state) {
    case LoadingState::Off: return "off";
    case LoadingState::WaitingForPermission: return "waiting_for_permission";
    case LoadingState::LogoDelay: return "logo_delay";
    case LoadingState::LogoFade: return "logo_fade";
    case LoadingState::PreLoadDelay: return "pre_load_delay";
    case LoadingState::OfflineHold: return "offline_hold";
    case LoadingState::WaitingForAd: return "waiting_for_ad";
    case LoadingState::ShowingAd: return "showing_ad";
    case LoadingState::GoneHome: return "gone_home";
    case LoadingState::Closed: return "closed";
  }
  // Reached only by a value outside the enumerators, such as a bad cast.
  return "off";
}
