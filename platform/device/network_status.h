#pragma once
// Network reachability: the one question the game asks about the network.
// Desktop: DesktopNetworkStatus; tests: FakeNetworkStatus.
#include "platform/core/system.h"
#include "platform/device/network_reachability.h"

namespace platform {

class NetworkStatus : public System {
 public:
  // The current engine's service, or nullptr.
  static NetworkStatus* Find();
  // What the current engine reports; reachable via local area when no service is installed.
  static NetworkReachability Current();

  virtual NetworkReachability Reachability() const = 0;
  virtual void SetReachability(NetworkReachability reachability) = 0;
  // Scripts' "network on|off".
  virtual void SetOnline(bool online) {
    SetReachability(online ? NetworkReachability::ReachableViaLocalArea : NetworkReachability::NotReachable);
  }
  bool IsReachable() const { return Reachability() != NetworkReachability::NotReachable; }
};

}  // namespace platform
