// What the browser knows about the phone, handed to the game's device layer:
// network reachability from navigator.onLine and its online/offline events,
// and the vibration call.
#include "web/browser_devices.h"

#include <memory>

#include <emscripten.h>

#include "platform/core/engine.h"
#include "platform/device/desktop_android_bridge.h"
#include "platform/device/desktop_network_status.h"
#include "platform/device/desktop_web_camera.h"
#include "platform/device/network_status.h"
#include "web/browser_vibration.h"

namespace web {

void InstallBrowserDevices(platform::Engine& engine) {
  engine.AddSystem(std::make_unique<platform::DesktopNetworkStatus>(engine));
  engine.AddSystem(std::make_unique<BrowserVibration>(engine));
  engine.AddSystem(std::make_unique<platform::DesktopAndroidBridge>(engine));
  engine.AddSystem(std::make_unique<platform::DesktopWebCamera>(engine));
}

}  // namespace web

extern "C" EMSCRIPTEN_KEEPALIVE void fizzmug_set_online(int online) {
  if (platform::NetworkStatus* network = platform::NetworkStatus::Find()) network->SetOnline(online != 0);
}

extern "C" EMSCRIPTEN_KEEPALIVE int fizzmug_is_online() {
  return platform::NetworkStatus::Current() != platform::NetworkReachability::NotReachable;
}
