#pragma once
// The live picture of one camera (RGBA8 rows, top row first), which the
// renderer uploads while it plays. Made by WebCamera::OpenPicture; owned by
// whoever opened it. Sizes are capped so a wrong screen size cannot ask for
// an absurd buffer.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform {

class LiveCameraPicture {
 public:
  static constexpr int kMaxSide = 4096;
  using Painter = std::function<void(std::vector<uint8_t>& rgba, int width, int height, int64_t frame)>;

  // `painter` fills the picture each time it is refreshed (a desktop has no
  // real camera to read from).
  LiveCameraPicture(std::string deviceName, int width, int height, Painter painter);

  const std::string& DeviceName() const { return deviceName_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  void Play();
  void Stop() { playing_ = false; }
  bool IsPlaying() const { return playing_; }
  // Repaints while playing; the owner calls it once a frame.
  void Refresh();
  const std::vector<uint8_t>& Pixels() const { return pixels_; }
  int64_t FrameCount() const { return frames_; }

 private:
  std::string deviceName_;
  int width_, height_;
  Painter painter_;
  std::vector<uint8_t> pixels_;
  bool playing_ = false;
  int64_t frames_ = 0;
};

}  // namespace platform
