/*
 * Holds a simulated connection state that starts from the setting and afterwards changes only
 * through SetReachability. SetOnline and the F9 toggle both end there, and it remembers the last
 * reachable kind, so going offline and back restores that kind.
 */
#include "platform/device/desktop_network_status.h"

#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/log/log.h"
#include "platform/settings/settings.h"

namespace platform {

DesktopNetworkStatus::DesktopNetworkStatus(Engine& engine) {
  Settings& settings = Settings::Of(engine);
  settings.RegisterDefaults("network", {{"reachability", "local_area"}});
  const std::string configured = settings.GetString("network.reachability", "local_area");
  if (auto parsed = ParseReachability(configured)) {
    reachability_ = *parsed;
  } else {
    Log::Warn("network: unknown reachability '", configured, "' in the settings; using local_area");
  }
  // Starting from "none" leaves online_ at its local-area default, so the first F9 goes to local
  // area. Starting from "carrier" makes F9 alternate between none and carrier.
  if (reachability_ != NetworkReachability::NotReachable) online_ = reachability_;
}

void DesktopNetworkStatus::SetReachability(NetworkReachability reachability) {
  if (reachability == reachability_) return;
  reachability_ = reachability;
  if (reachability != NetworkReachability::NotReachable) online_ = reachability;
  Log::Info("network: ", ToString(reachability_));
}

void DesktopNetworkStatus::SetOnline(bool online) {
  SetReachability(online ? online_ : NetworkReachability::NotReachable);
}

void DesktopNetworkStatus::FrameEnd() {
  Input* input = Input::Find();
  if (input && input->GetKeyDown(Key::F9)) Toggle();
}

}  // namespace platform
