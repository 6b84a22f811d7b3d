#pragma once
// The running game: the engine with every service installed, the content
// registered, and the frame loop in a window or headless.
#include <cstdint>
#include <memory>
#include <string>

#include "app/app_options.h"
#include "platform/device/desktop_devices.h"

namespace platform {
class Engine;
}

namespace app {

class PointerBridge;

class GameApp {
 public:
  // The device layers (network, vibration, cameras) a platform installs into
  // the engine before the first scene; the desktop's by default.
  using DeviceInstaller = void (*)(platform::Engine&);

  explicit GameApp(AppOptions options, DeviceInstaller installDevices = platform::InstallDesktopDevices);
  ~GameApp();
  GameApp(const GameApp&) = delete;
  GameApp& operator=(const GameApp&) = delete;

  // Runs what the options ask for; returns the process exit code.
  int Run();

  // One frame: window events first, then the engine. Headless frames are on
  // the virtual clock; a window paces them in real time.
  void AdvanceFrame();
  platform::Engine& Engine() { return *engine_; }
  bool Headless() const { return options_.headless; }
  const AppOptions& Options() const { return options_; }

 private:
  void Start();
  // The scene the launch opens: the classic mode, --scene, or the setting,
  // falling back to the game's own start when that names no scene.
  std::string FirstScene();
  int RunScript(const std::string& text, const std::string& origin);
  int RunWindowed();
  void PumpWindowEvents();
  // A stop signal came: the engine is asked to quit (once) and no frame runs.
  bool StopRequested();
  // Said on stderr; 128 + the signal, as a shell reports a run a signal ended.
  int StoppedExitCode() const;
  // Tells input how window points map to the pixels the game draws in.
  void UpdateScreenMetrics();

  AppOptions options_;
  DeviceInstaller installDevices_;
  std::unique_ptr<platform::Engine> engine_;
  std::unique_ptr<PointerBridge> pointerBridge_;
  uint64_t lastCounter_ = 0;
};

}  // namespace app
