#pragma once
// Installs the desktop behaviour of every device layer (network, vibration,
// Android bridge, cameras) into the engine. Tests install fakes instead.
namespace platform {

class Engine;

void InstallDesktopDevices(Engine& engine);

}  // namespace platform
