#pragma once
// Where the mixer's sound goes: the SDL audio device, or nowhere (headless).
namespace platform {

class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  virtual int SampleRate() const = 0;
  virtual bool IsSilent() const = 0;
  // Called once a frame with the real time that passed (unpaused frames only).
  virtual void Pump(double /*realSeconds*/) {}
  // The app went to the background (true) or came back.
  virtual void SetPaused(bool /*paused*/) {}
};

}  // namespace platform
