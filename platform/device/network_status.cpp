/*
 * Looks up the current engine's network service on each call. Current needs no null check from
 * callers, because it falls back to local area.
 */
#include "platform/device/network_status.h"

#include "platform/core/engine.h"

namespace platform {

NetworkStatus* NetworkStatus::Find() {
  Engine* engine = Engine::CurrentOrNull();
  return engine ? engine->GetSystem<NetworkStatus>() : nullptr;
}

NetworkReachability NetworkStatus::Current() {
  NetworkStatus* status = Find();
  return status ? status->Reachability() : NetworkReachability::ReachableViaLocalArea;
}

}  // namespace platform
