#pragma once
// The desktop's network: whatever the setting "network.reachability" says
// ("local_area", "carrier" or "none"); F9 toggles offline and back, and
// scripts set it directly. The real connection of the machine plays no part,
// so runs are reproducible.
#include "platform/device/network_status.h"

namespace platform {

class Engine;

class DesktopNetworkStatus final : public NetworkStatus {
 public:
  explicit DesktopNetworkStatus(Engine& engine);

  NetworkReachability Reachability() const override { return reachability_; }
  void SetReachability(NetworkReachability reachability) override;
  // Online means the configured kind of connection (local area if that is "none").
  void SetOnline(bool online) override;
  void Toggle() { SetOnline(!IsReachable()); }

  // Reads F9 after the frame's input has been applied, whatever the system order.
  void FrameEnd() override;

 private:
  NetworkReachability online_ = NetworkReachability::ReachableViaLocalArea;
  NetworkReachability reachability_ = NetworkReachability::ReachableViaLocalArea;
};

}  // namespace platform
