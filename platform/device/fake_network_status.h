#pragma once
// Test double: reachability is whatever the test sets; counts the questions.
#include "platform/device/network_status.h"

namespace platform {

class FakeNetworkStatus final : public NetworkStatus {
 public:
  explicit FakeNetworkStatus(NetworkReachability start = NetworkReachability::ReachableViaLocalArea)
      : reachability_(start) {}

  NetworkReachability Reachability() const override {
    ++queries_;
    return reachability_;
  }
  void SetReachability(NetworkReachability reachability) override { reachability_ = reachability; }
  int Queries() const { return queries_; }

 private:
  NetworkReachability reachability_;
  mutable int queries_ = 0;
};

}  // namespace platform
