#pragma once
// What every SDK interface shares: the frame pump through which a backend
// delivers its reports on the main thread.
namespace platform::sdk {

class SdkBackend {
 public:
  virtual ~SdkBackend() = default;
  // Called once per frame at the start of the frame (SdkServices' FrameBegin).
  // Simulated backends deliver due reports here; fakes deliver when a test says.
  virtual void Pump() {}
};

}  // namespace platform::sdk
