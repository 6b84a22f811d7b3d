/*
 * Shows and hides the panel and handles its retry button. Show stops game time, and only a
 * successful retry starts it again.
 */
#include "shell/ui_no_internet.h"

#include "ads/ads_manager.h"
#include "core/event_dispatcher.h"
#include "core/util.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"

void UINoInternet::Show() {
  if (uiNoInternet) uiNoInternet->SetActive(true);
  platform::Engine::Current().GetTime().TimeScale(0);
}

void UINoInternet::Hide() {
  if (uiNoInternet) uiNoInternet->SetActive(false);
}

// Also false when the panel itself is active but a parent is not.
bool UINoInternet::IsShowing() const { return uiNoInternet && uiNoInternet->ActiveInHierarchy(); }

void UINoInternet::Btn_NoInternte_Click() {
  if (!Util::isInternetConection()) {
    AdsManager::ShowMessageNOTCONFIG("Retry...");
    return;
  }
  // Time runs again before the event is posted, so listeners never start in a frozen game.
  platform::Engine::Current().GetTime().TimeScale(1);
  Hide();
  EventDispatcher::Instance().PostEvent(EventID::OnRetryCheckInternet);
  AdsManager::ShowMessageNOTCONFIG("Wait...");
}
