/*
 * Owns a pixel buffer that is allocated on the first Play and repainted by the painter on each
 * Refresh while playing.
 */
#include "platform/device/live_camera_picture.h"

#include <algorithm>

#include "platform/log/log.h"

namespace platform {

LiveCameraPicture::LiveCameraPicture(std::string deviceName, int width, int height, Painter painter)
    : deviceName_(std::move(deviceName)),
      width_(std::clamp(width, 1, kMaxSide)),
      height_(std::clamp(height, 1, kMaxSide)),
      painter_(std::move(painter)) {
  if (width_ != width || height_ != height)
    Log::Warn("camera: picture size ", width, "x", height, " limited to ", width_, "x", height_);
}

void LiveCameraPicture::Play() {
  if (playing_) return;
  // The buffer survives Stop, so it is allocated only once; 640x480 takes 1,228,800 bytes.
  if (pixels_.empty()) pixels_.assign(static_cast<size_t>(width_) * height_ * 4, 0);
  playing_ = true;
  // Paints immediately, so the first frame is ready before the owner's next Refresh.
  Refresh();
}

void LiveCameraPicture::Refresh() {
  if (!playing_) return;
  if (painter_) painter_(pixels_, width_, height_, frames_);
  ++frames_;
}

}  // namespace platform
