/*
 * Gives the engine one desktop system for each device layer and hands over its ownership. The
 * network, vibration and camera constructors read Settings straight away, so the engine's settings
 * must be usable before this runs.
 */
#include "platform/device/desktop_devices.h"

#include <memory>

#include "platform/core/engine.h"
#include "platform/device/desktop_android_bridge.h"
#include "platform/device/desktop_network_status.h"
#include "platform/device/desktop_vibration.h"
#include "platform/device/desktop_web_camera.h"

namespace platform {

void InstallDesktopDevices(Engine& engine) {
  engine.AddSystem(std::make_unique<DesktopNetworkStatus>(engine));
  engine.AddSystem(std::make_unique<DesktopVibration>(engine));
  engine.AddSystem(std::make_unique<DesktopAndroidBridge>(engine));
  engine.AddSystem(std::make_unique<DesktopWebCamera>(engine));
}

}  // namespace platform
