// What the browser knows about the phone, handed to the game's device layer:
// network reachability from navigator.onLine and its online/offline events.
#include <emscripten.h>

#include "platform/device/network_status.h"

extern "C" EMSCRIPTEN_KEEPALIVE void fizzmug_set_online(int online) {
  if (platform::NetworkStatus* network = platform::NetworkStatus::Find()) network->SetOnline(online != 0);
}

extern "C" EMSCRIPTEN_KEEPALIVE int fizzmug_is_online() {
  return platform::NetworkStatus::Current() != platform::NetworkReachability::NotReachable;
}
